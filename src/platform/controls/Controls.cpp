/*
 * Connects the frame loop to the canvases, the pointer router and the focused input field.
 * HandleInput lays the canvases out, then passes on the keys and lastly the pointer; Draw paints
 * from back to front. The queries search from front to back and use the latest layout.
 */
#include "platform/controls/Controls.h"

#include <optional>

#include "platform/controls/Canvas.h"
#include "platform/controls/Element.h"
#include "platform/controls/GlyphAtlas.h"
#include "platform/controls/InputField.h"
#include "platform/controls/PointerRouter.h"
#include "platform/controls/ScrollView.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Display.h"
#include "platform/system/Log.h"

namespace rz::Controls {
namespace {

/// Stays set for the frame in which Escape or Return ends the editing, so that the game does not act on that key too.
bool hadTextFocus = false;
/// The mouse leaves a stale position behind while the player uses a finger.
std::optional<Vec2> mouseLeftAt;

// While there are touches the first one is the pointer and the mouse is not reported, so Hovers
// and Wheel keep their defaults.
PointerState ReadPointer() {
    const Input& input = Input::Current();
    if (!input.Touches().empty()) {
        const Touch& finger = input.Touches().front();
        // Once the finger is gone, the mouse does not hover until it has moved away from this
        // position. Before the first touch the optional is empty, which differs from every
        // position.
        mouseLeftAt = input.MousePosition();
        return {.Position = finger.Position,
                .WentDown = finger.Phase == TouchPhase::Began,
                .IsDown = !finger.IsOver(),
                .WasCancelled = finger.Phase == TouchPhase::Canceled};
    }
    return {.Position = input.MousePosition(),
            .WentDown = input.WasMousePressed(0),
            .IsDown = input.IsMouseHeld(0),
            .Hovers = mouseLeftAt != input.MousePosition(),
            .Wheel = input.Scroll()};
}

}  // namespace

void HandleInput() {
    // Picking needs boxes that match the current display size and the latest changes.
    Layout();
    // Read before the keys are handled, since HandleKeys may end the focus.
    hadTextFocus = InputField::Focused() != nullptr;
    if (hadTextFocus) Log::Guard([] { InputField::Focused()->HandleKeys(); });
    // Guarded separately, so that an exception from the keys does not cost the pointer its update.
    Log::Guard([] { PointerRouter::Instance().Update(ReadPointer()); });
}

void Layout() {
    for (Canvas* canvas : Canvas::Active()) {
        if (canvas->IsOnScreen) canvas->Layout(Display::Current().Size);
    }
}

void Draw(DrawList& list) {
    GlyphAtlas::Instance().Tidy();
    for (Canvas* canvas : Canvas::Active()) {
        if (canvas->IsOnScreen) canvas->Draw(list, Display::Current().Size);
    }
}

bool IsOverControl(Vec2 screenPoint) {
    return PointerRouter::Instance().IsHeld() || ElementAt(screenPoint);
}

bool HasTextFocus() {
    return hadTextFocus || InputField::Focused();
}

Element* ElementAt(Vec2 screenPoint) {
    const std::vector<Canvas*>& canvases = Canvas::Active();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!(*canvas)->IsOnScreen) continue;
        if (Element* element = (*canvas)->Root().Pick((*canvas)->ScreenToCanvas(screenPoint))) return element;
    }
    return nullptr;
}

// A hit on a label inside a button counts for the button, because the search climbs to the nearest
// element with a control.
bool IsReachableAt(const Element& element, Vec2 screenPoint) {
    const Element* hit = ElementAt(screenPoint);
    while (hit && !hit->Control()) hit = hit->Parent();
    return hit == &element;
}

Rect ScreenRect(const Element& element) {
    const Canvas& canvas = Required(element.Canvas(), "canvas");
    const Box box = element.CanvasBox();
    // Canvas y runs down and screen y up, so the bottom left of the box becomes the low corner of
    // the rectangle.
    return Rect::Between(canvas.CanvasToScreen({box.Left, box.Bottom}), canvas.CanvasToScreen({box.Right, box.Top}));
}

void ScrollIntoView(const Element& element) {
    // Goes from the innermost view outwards and takes the box anew for each, so that the scrolling
    // of an inner view is counted.
    for (const Element* around = element.Parent(); around; around = around->Parent()) {
        if (auto* view = around->Object().Find<ScrollView>()) view->Reveal(element.CanvasBox());
    }
}

}  // namespace rz::Controls
