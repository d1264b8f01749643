#pragma once

#include "platform/base/Geometry.h"

namespace rz {

class DrawList;
class Element;

/// The interface as the frame loop and the game see it: all canvases that are switched on and on the screen. Screen
/// points are pixels from the bottom left. To draw one canvas into a picture, use `Canvas::Draw`.
namespace Controls {

/// Hands this frame's pointer and keys to the controls; call it before the frame steps. An exception from a control's
/// command is logged.
void HandleInput();
/// Call after the frame steps.
void Layout();
void Draw(DrawList& list);

/// Whether the interface covers the point, or holds a press that began on it.
bool IsOverControl(Vec2 screenPoint);
/// Whether this frame's keys belong to an input field.
bool HasTextFocus();

/// The frontmost element that blocks the pointer there.
Element* ElementAt(Vec2 screenPoint);
/// Whether a press there would go to the control of this element.
bool IsReachableAt(const Element& element, Vec2 screenPoint);
Rect ScreenRect(const Element& element);
/// Scrolls every view around the element so that it can be seen.
void ScrollIntoView(const Element& element);

}  // namespace Controls
}  // namespace rz
