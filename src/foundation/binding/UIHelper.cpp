/*
 * Turns plain values into what buttons, tabs and sliders read from a node. A slider refresh writes
 * the range, the value, and a flag and a command for each button. The commands carry targets
 * computed during that refresh, so the node has to be updated again after the value changes.
 */
#include "foundation/binding/UIHelper.h"

namespace rz::UIHelper {
namespace {

struct SliderButton {
    int Step;
    std::string_view Flag;
    std::string_view Command;
};

constexpr SliderButton SLIDER_BUTTONS[] = {{-25, "CanSetMinus25", "OnSetMinus25"}, {-5, "CanSetMinus5", "OnSetMinus5"},
                                           {-1, "CanSetMinus1", "OnSetMinus1"},    {25, "CanSetPlus25", "OnSetPlus25"},
                                           {5, "CanSetPlus5", "OnSetPlus5"},       {1, "CanSetPlus1", "OnSetPlus1"}};

}  // namespace

EnumButtonState ButtonStateFromBool(bool isDown, bool isDisabled, bool isClickable) {
    // `isClickable` counts only for a button that is disabled and not down.
    if (isDown) return isDisabled ? EnumButtonState::DisabledDown : EnumButtonState::Down;
    if (!isDisabled) return EnumButtonState::Normal;
    return isClickable ? EnumButtonState::DisabledClickable : EnumButtonState::Disabled;
}

int TabState(bool selected, bool disabled, int index, int count) {
    constexpr int PLACE_STEP = 10;
    // A disabled tab gives 0 even when selected. The selected last tab of three gives 2 + 10 + 10
    // = 22, and a selected tab that stands alone gives 2 + 10 = 12.
    const int state = disabled ? 0 : ToInt(ButtonStateFromBool(selected));
    return state + (index > 0 ? PLACE_STEP : 0) + (index + 1 == count ? PLACE_STEP : 0);
}

LiveBindingNode& UpdateSlider(LiveBindingNode& node, int max, int value, std::function<void(int)> onValueChanged,
                              int min) {
    // The inner lambda copies the callback and the target, because the commands run after this
    // call has returned.
    const auto report = [&](int target) { return [onValueChanged, target] { onValueChanged(target); }; };
    node.UpdateEventWithIntParameter(onValueChanged, "OnValueChanged")
        .UpdateInt(max, "Max")
        .UpdateInt(min, "Min")
        .UpdateInt(value, "Value")
        .UpdateBool(max > 0 && value < max, "CanSetToMax")
        .UpdateEvent(report(max), "OnSetToMax");
    for (const SliderButton& button : SLIDER_BUTTONS) {
        const bool lowers = button.Step < 0;
        // The sum is taken in 64 bits, so a value near the limits of int cannot overflow before it
        // is saturated.
        const int target = Saturate(std::int64_t{value} + button.Step);
        // A button is enabled while there is any room in its direction, not just for a full step:
        // with value 3 and min 0, the button for -5 computes -2 and reports 0.
        node.UpdateBool(lowers ? min < value : value < max, button.Flag)
            .UpdateEvent(report(lowers ? std::max(min, target) : std::min(max, target)), button.Command);
    }
    return node;
}

LiveBindingNode& UpdateSlider(LiveBindingNode& node, int max, int value, std::function<void(int)> onValueChanged,
                              std::string_view path, int min) {
    UpdateSlider(node.T(path), max, value, std::move(onValueChanged), min);
    return node;
}

}  // namespace rz::UIHelper
