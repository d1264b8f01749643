#include "platform/controls/ScrollView.h"

#include <cmath>

#include "platform/controls/Element.h"
#include "platform/controls/Painter.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr float WHEEL_STEP = 190;
/// Rates per second of exponential approaches.
constexpr float WHEEL_RATE = 22, FRICTION = 3.2f, VELOCITY_RATE = 18;
/// Speeds in canvas units per second.
constexpr float RESTING_SPEED = 12, COASTING_SPEED = 250;
constexpr float BAR_THICKNESS = 8, BAR_INSET = 6, BAR_GRIP = 26, SHORTEST_BAR = 70;
constexpr float BAR_ALPHA = 0.3f;

float Approach(float rate) {
    return 1 - std::exp(-rate * Time::Delta());
}

/// The start and end of a bar along a view of `view` units.
std::pair<float, float> BarSpan(float view, float range, float offset) {
    const float track = view - 2 * BAR_INSET;
    const float length = std::max(SHORTEST_BAR, track * view / (view + range));
    const float start = BAR_INSET + (track - length) * offset / range;
    return {start, start + length};
}

/// How far a view must move to show a stretch; its start wins when both ends cannot be shown.
float DistanceToShow(float start, float end, float viewStart, float viewEnd) {
    return std::min(start - viewStart, std::max(0.0f, end - viewEnd));
}

}  // namespace

void ScrollView::OnCreate() {
    Control::OnCreate();
    Element()._Scroll = this;
}

void ScrollView::OnDisable() {
    _Velocity = _WheelDistance = {};
}

void ScrollView::OnDestroy() {
    if (auto* element = Object().Find<rz::Element>()) element->_Scroll = nullptr;
    Control::OnDestroy();
}

Vec2 ScrollView::Range() const {
    const Vec2 range = Element().ContentSize() - Element().Size();
    return {range.x < 1 ? 0 : range.x, range.y < 1 ? 0 : range.y};
}

Vec2 ScrollView::Limited(Vec2 offset) const {
    const Vec2 range = Range();
    return {std::clamp(offset.x, 0.0f, range.x), std::clamp(offset.y, 0.0f, range.y)};
}

Vec2 ScrollView::Offset() const {
    return Limited(_Pinned ? Vec2{_Pinned->x * Range().x, _Pinned->y * Range().y} : _Offset);
}

void ScrollView::ScrollBy(Vec2 distance) {
    _Offset = Limited(Offset() + distance);
    _Pinned.reset();
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    _Pinned = Vec2{position.x, 1 - position.y};
    _Velocity = _WheelDistance = {};
}

void ScrollView::Reveal(const Box& canvasBox) {
    const Box view = Element().CanvasBox();
    ScrollBy({DistanceToShow(canvasBox.Left, canvasBox.Right, view.Left, view.Right),
              DistanceToShow(canvasBox.Top, canvasBox.Bottom, view.Top, view.Bottom)});
    _Velocity = _WheelDistance = {};
}

bool ScrollView::IsOnBar(Vec2 point) const {
    return Range().y > 0 && point.x >= Element().Size().x - BAR_GRIP;
}

bool ScrollView::IsCoasting() const {
    return !_IsDragged && _Velocity.Length() > COASTING_SPEED;
}

void ScrollView::OnPress(Vec2 /*point*/) {
    _Velocity = _WheelDistance = {};
}

bool ScrollView::WantsDrag(Vec2 /*start*/, Vec2 travel) const {
    const Vec2 range = Range();
    if (Horizontal && Vertical) return range.x > 0 || range.y > 0;
    return std::abs(travel.x) > std::abs(travel.y) ? range.x > 0 : range.y > 0;
}

void ScrollView::OnDragBegin(Vec2 start) {
    _IsDragged = true;
    _IsBarDragged = IsOnBar(start);
    _Velocity = _WheelDistance = {};
}

void ScrollView::OnDrag(Vec2 /*point*/, Vec2 moved) {
    if (_IsBarDragged) return ScrollBy({0, moved.y * Element().ContentSize().y / Element().Size().y});
    ScrollBy(-moved);
    if (Time::Delta() > 0) _Velocity += (-moved / Time::Delta() - _Velocity) * Approach(VELOCITY_RATE);
}

bool ScrollView::OnWheel(float notches) {
    const Vec2 range = Range();
    if (range.x <= 0 && range.y <= 0) return false;
    const Vec2 step = range.y > 0 ? Vec2{0, WHEEL_STEP} : Vec2{WHEEL_STEP, 0};
    _WheelDistance = Limited(Offset() + _WheelDistance - step * notches) - Offset();
    _Velocity = {};
    return true;
}

void ScrollView::OnFrame() {
    if (_IsDragged || (_Velocity == Vec2{} && _WheelDistance == Vec2{})) return;
    const bool isWheelNearlyDone = _WheelDistance.Length() < 1;
    const Vec2 wheeled = isWheelNearlyDone ? _WheelDistance : _WheelDistance * Approach(WHEEL_RATE);
    const Vec2 before = Offset();
    ScrollBy(wheeled + _Velocity * Time::Delta());
    _WheelDistance -= wheeled;
    _Velocity -= _Velocity * Approach(FRICTION);
    if (_Offset == before || _Velocity.Length() < RESTING_SPEED) _Velocity = {};
}

void ScrollView::PaintOverlay(Painter& painter, const Box& box) {
    const Vec2 size = Element().Size(), range = Range(), offset = Offset();
    const Color color = Colors.Ink.Faded(BAR_ALPHA);
    const auto draw = [&](const Box& bar) {
        painter.DrawPanel(bar.Scaled(painter.Scale()).Moved(box.Corner()), color, PanelLook::Round());
    };
    if (range.y > 0) {
        const auto [top, bottom] = BarSpan(size.y, range.y, offset.y);
        draw({size.x - BAR_INSET - BAR_THICKNESS, top, size.x - BAR_INSET, bottom});
    }
    if (range.x > 0) {
        const auto [left, right] = BarSpan(size.x, range.x, offset.x);
        draw({left, size.y - BAR_THICKNESS, right, size.y});
    }
}

}  // namespace rz
