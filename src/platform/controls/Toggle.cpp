/*
 * Draws a two-state switch: a click changes only the state, and each painting then moves the knob
 * a little nearer to it.
 */
#include "platform/controls/Toggle.h"

#include "platform/controls/Painter.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr float SLIDE_SECONDS = 0.12f;
constexpr float KNOB_SHARE = 0.76f;

}  // namespace

void Toggle::OnClick(Vec2 point) {
    if (FlipsOnClick) IsOn = !IsOn;
    Button::OnClick(point);
}

void Toggle::Paint(Painter& painter, const Box& box) {
    const float target = IsOn ? 1 : 0;
    const float step = Time::Delta() / SLIDE_SECONDS;
    // Without an earlier position the knob starts at its target; otherwise it moves by one step at
    // most, so a full slide takes 0.12 seconds.
    _Knob = _Knob ? std::clamp(target, *_Knob - step, *_Knob + step) : target;

    const float height = box.Height();
    painter.DrawPanel(box, Color::Mix(Colors.Track, Colors.Accent, *_Knob), PanelLook::Round());
    const Vec2 center{box.Left + height / 2 + (box.Width() - height) * *_Knob, box.Center().y};
    painter.DrawPanel(Box::Around(center, Vec2{height, height} * KNOB_SHARE), Colors.Ink, PanelLook::Round());
}

}  // namespace rz
