/*
 * Picks the look from the button's state and raises `Clicked` from a click or repeatedly from a
 * hold. The repeat count, reset by each press, ties the handlers together.
 */
#include "platform/controls/Button.h"

#include "platform/controls/Painter.h"

namespace rz {
namespace {

constexpr float PRESSED_LIGHT = -0.16f;
constexpr float HOVERED_LIGHT = 0.08f;
constexpr Vec2 PRESSED_SHIFT{0, 3};
constexpr float REPEAT_DELAY = 0.45f;
constexpr float REPEAT_INTERVAL = 0.09f;

}  // namespace

Vec2 Button::ApplyLook(Painter& painter) const {
    if (IsPlain) return {};
    if (!Interactable) return Control::ApplyLook(painter);
    if (IsPressed()) {
        painter.SetPanelLight(PRESSED_LIGHT);
        return PRESSED_SHIFT;
    }
    if (IsHovered()) painter.SetPanelLight(HOVERED_LIGHT);
    return {};
}

void Button::OnPress(Vec2 /*point*/) {
    _RepeatsSoFar = 0;
}

void Button::OnHold(float seconds) {
    // The thresholds are 0.45, 0.54, 0.63 and so on; one call raises at most once, however late it
    // comes.
    if (!Repeats || seconds < REPEAT_DELAY + REPEAT_INTERVAL * static_cast<float>(_RepeatsSoFar)) return;
    ++_RepeatsSoFar;
    Clicked.Raise();
}

void Button::OnClick(Vec2 /*point*/) {
    // A hold that has repeated already raised `Clicked`, so its click adds none.
    if (_RepeatsSoFar == 0) Clicked.Raise();
}

}  // namespace rz
