/*
 * Stores a whole number in the preferences and publishes its text, its step commands and whether
 * each can still move it. Every change runs through SetValue, then SaveValue, which refreshes the
 * bindings before it stores.
 */
#include "foundation/options/SettingsIntOption.h"

#include <algorithm>

#include "foundation/binding/LiveBindingManager.h"
#include "platform/system/Preferences.h"

namespace rz {

SettingsIntOption::SettingsIntOption(const char* optionName, int defaultValue, int minValue, int maxValue,
                                     Display valueDisplay, Callback updateCallback)
    : SettingsOption(optionName, defaultValue, std::move(updateCallback)),
      MinValue(minValue),
      MaxValue(maxValue),
      ValueDisplay(std::move(valueDisplay)) {}

SettingsIntOption::SettingsIntOption(const char* optionName, std::function<int()> lazyDefaultValue, int minValue,
                                     int maxValue, Display valueDisplay, Callback updateCallback)
    : SettingsIntOption(optionName, 0, minValue, maxValue, std::move(valueDisplay), std::move(updateCallback)) {
    // The 0 passed on above only fills DefaultValue until the base Init replaces it with this
    // function's result.
    LazyDefaultValue = std::move(lazyDefaultValue);
}

void SettingsIntOption::UpdateLiveBindings() {
    LiveBindingManager::T(OptionCategory, OptionName)
        .UpdateString(ValueDisplay ? ValueDisplay(Value()) : std::to_string(Value()), "Value")
        .UpdateBool(Value() > MinValue, "CanDec")
        .UpdateEvent([this] { Step(-1); }, "OnDec")
        .UpdateBool(Value() < MaxValue, "CanInc")
        .UpdateEvent([this] { Step(1); }, "OnInc");
}

void SettingsIntOption::SaveValue() {
    UpdateLiveBindings();
    Preferences::SetInt(PreferenceKey(), Value());
}

void SettingsIntOption::Init() {
    SettingsOption::Init();
    // The callback sees the stored value before it is clamped: with a range of 0 to 10, a stored
    // 12 reports (12, 0) and then (10, 12).
    SetValue(Preferences::GetInt(PreferenceKey(), DefaultValue));
    Step(0);  // Brings a stored value back into the range.
}

void SettingsIntOption::Step(int step) {
    // The 64-bit sum cannot overflow. At the maximum, a step up assigns the same value again, and
    // the callback still runs.
    const std::int64_t atLeastMin = std::max<std::int64_t>(MinValue, std::int64_t{Value()} + step);
    SetValue(static_cast<int>(std::min<std::int64_t>(MaxValue, atLeastMin)));
}

}  // namespace rz
