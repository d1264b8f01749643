#include "platform/controls/Slider.h"

#include <cmath>

#include "platform/controls/Element.h"
#include "platform/controls/Painter.h"

namespace rz {
namespace {

constexpr float KNOB_SIZE = 60;
constexpr float TRACK_HEIGHT = 18;

}  // namespace

float Slider::ShownValue() const {
    return std::max(Min, std::min(_Dragged.value_or(Value), Max));
}

void Slider::OnClick(Vec2 point) {
    OnDrag(point, {});
    OnDragEnd();
}

bool Slider::WantsDrag(Vec2 /*start*/, Vec2 travel) const {
    return std::abs(travel.x) >= std::abs(travel.y);
}

void Slider::OnDrag(Vec2 point, Vec2 /*moved*/) {
    const float length = std::max(1.0f, Element().Size().x - KNOB_SIZE);
    float value = Min + std::max(0.0f, Max - Min) * std::clamp((point.x - KNOB_SIZE / 2) / length, 0.0f, 1.0f);
    if (WholeNumbers) value = std::nearbyint(value);
    if (value == ShownValue()) return;
    _Dragged = value;
    if (KeepsMoves) Value = value;
    ValueChanged.Raise(value);
}

void Slider::Paint(Painter& painter, const Box& box) {
    const float knob = KNOB_SIZE * painter.Scale();
    const float thickness = TRACK_HEIGHT * painter.Scale();
    const float share = Max > Min ? (ShownValue() - Min) / (Max - Min) : 0;
    const Vec2 center{box.Left + knob / 2 + (box.Width() - knob) * share, box.Center().y};

    Box track = Box::Around(box.Center(), {box.Width() - knob + thickness, thickness});
    painter.DrawPanel(track, Colors.Track, PanelLook::Round());
    track.Right = center.x;
    painter.DrawPanel(track, Colors.Accent, PanelLook::Round());
    PanelLook look = PanelLook::Round();
    look.Shadow = TRACK_HEIGHT / 2;
    painter.DrawPanel(Box::Around(center, {knob, knob}), Colors.Ink, look);
}

}  // namespace rz
