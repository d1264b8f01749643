#pragma once

#include <optional>

#include "platform/base/Geometry.h"
#include "platform/base/Handle.h"

namespace rz {

class Control;
class Element;

/// The mouse or the first finger in one frame. The position is in pixels from the bottom left.
struct PointerState {
    Vec2 Position;
    bool WentDown = false;
    bool IsDown = false;
    /// The press was taken away, and must not count as a click.
    bool WasCancelled = false;
    /// A mouse hovers; a finger does not.
    bool Hovers = false;
    float Wheel = 0;
};

/// Turns what the pointer does into presses, clicks and drags of the controls under it.
class PointerRouter {
public:
    static PointerRouter& Instance();

    void Update(const PointerState& pointer);

    /// The control that would be clicked if the pointer were released now.
    [[nodiscard]] Control* Pressed() const { return _IsOverPressed ? _Pressed.Get() : nullptr; }
    [[nodiscard]] Control* Hovered() const { return _Hovered; }
    /// Whether a press that began on the interface is still held.
    [[nodiscard]] bool IsHeld() const { return _Origin != nullptr; }

private:
    void Press(Element* hit, Vec2 position);
    void Move(Element* hit, Vec2 position);
    void TryBeginDrag(Vec2 position);
    void Release(Vec2 position, bool mayClick);

    Handle<Element> _Origin;
    Handle<Control> _Pressed, _Dragged, _Hovered;
    bool _IsOverPressed = false;
    Vec2 _PressPosition, _LastPosition;
    double _PressTime = 0;
};

}  // namespace rz
