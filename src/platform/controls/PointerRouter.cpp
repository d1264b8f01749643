#include "platform/controls/PointerRouter.h"

#include <utility>

#include "platform/controls/Canvas.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Element.h"
#include "platform/controls/InputField.h"
#include "platform/controls/ScrollView.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

/// How far, in canvas units, a press may wander and still be a click.
constexpr float DRAG_THRESHOLD = 20;

template <class Test>
Control* ControlAround(const Element* element, Test test) {
    for (; element; element = element->Parent()) {
        if (element->Control() && test(*element->Control())) return element->Control();
    }
    return nullptr;
}

Control* NearestControl(const Element* element) {
    return ControlAround(element, [](const Control&) { return true; });
}

bool IsUsable(const Control* control) {
    return control && control->Interactable && control->Element().IsShown();
}

bool IsCoasting(const Control& control) {
    const auto* view = dynamic_cast<const ScrollView*>(&control);
    return view && view->IsCoasting();
}

Vec2 LocalPoint(const Control& control, Vec2 screenPoint) {
    return control.Element().Canvas()->ScreenToCanvas(screenPoint) - control.Element().CanvasBox().Corner();
}

Vec2 Travel(const Element& element, Vec2 from, Vec2 to) {
    const Canvas& canvas = *element.Canvas();
    return canvas.ScreenToCanvas(to) - canvas.ScreenToCanvas(from);
}

}  // namespace

PointerRouter& PointerRouter::Instance() {
    static PointerRouter router;
    return router;
}

void PointerRouter::Update(const PointerState& pointer) {
    Element* hit = Controls::ElementAt(pointer.Position);
    _Hovered = pointer.Hovers && !pointer.IsDown ? NearestControl(hit) : nullptr;
    if (pointer.Wheel != 0) ControlAround(hit, [&](Control& control) { return control.OnWheel(pointer.Wheel); });
    if (pointer.WentDown) {
        Release(pointer.Position, false);
        Press(hit, pointer.Position);
    } else if (_Origin) {
        Move(hit, pointer.Position);
    }
    if (!pointer.IsDown) Release(pointer.Position, !pointer.WasCancelled);
    _LastPosition = pointer.Position;
}

void PointerRouter::Press(Element* hit, Vec2 position) {
    // A press on a list that is still moving only stops it.
    Control* control = ControlAround(hit, IsCoasting);
    if (!control) control = NearestControl(hit);
    _Origin = hit;
    _Pressed = control;
    _IsOverPressed = true;
    _PressPosition = position;
    _PressTime = Time::RealTime();
    if (InputField* focused = InputField::Focused(); focused && focused != control) focused->EndEditing();
    if (IsUsable(_Pressed)) _Pressed->OnPress(LocalPoint(*_Pressed, position));
}

void PointerRouter::Move(Element* hit, Vec2 position) {
    if (!_Dragged) TryBeginDrag(position);
    if (IsUsable(_Dragged)) {
        _Dragged->OnDrag(LocalPoint(*_Dragged, position), Travel(_Dragged->Element(), _LastPosition, position));
    } else if (IsUsable(_Pressed)) {
        _IsOverPressed = NearestControl(hit) == _Pressed;
        if (_IsOverPressed) _Pressed->OnHold(static_cast<float>(Time::RealTime() - _PressTime));
    } else {
        _Pressed = nullptr;
    }
}

void PointerRouter::TryBeginDrag(Vec2 position) {
    const Vec2 travel = Travel(*_Origin, _PressPosition, position);
    if (travel.Length() < DRAG_THRESHOLD) return;
    _Dragged = ControlAround(_Origin, [&](const Control& control) {
        return IsUsable(&control) && control.WantsDrag(LocalPoint(control, _PressPosition), travel);
    });
    if (!_Dragged) return;
    _Pressed = nullptr;
    _Dragged->OnDragBegin(LocalPoint(*_Dragged, _PressPosition));
}

void PointerRouter::Release(Vec2 position, bool mayClick) {
    // The click comes last: its command may throw, or take the whole interface down.
    Control* clicked = mayClick ? Pressed() : nullptr;
    _Origin = nullptr;
    _Pressed = nullptr;
    if (Control* dragged = std::exchange(_Dragged, nullptr)) dragged->OnDragEnd();
    if (IsUsable(clicked)) clicked->OnClick(LocalPoint(*clicked, position));
}

}  // namespace rz
