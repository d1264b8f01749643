#pragma once

#include "foundation/options/SettingsOption.h"

namespace rz {

/// A whole-number setting that the player steps through a range. Only `Init` and the step commands clamp it.
class SettingsIntOption final : public SettingsOption<int> {
public:
    using Display = std::function<std::string(int)>;

    int MinValue;
    int MaxValue;
    /// The text shown for a value; without it, the decimal number.
    Display ValueDisplay;

    explicit SettingsIntOption(const char* optionName, int defaultValue = 0, int minValue = 0, int maxValue = 0,
                               Display valueDisplay = {}, Callback updateCallback = {});
    SettingsIntOption(const char* optionName, std::function<int()> lazyDefaultValue, int minValue, int maxValue,
                      Display valueDisplay, Callback updateCallback);

    void SetToMin() { SetValue(MinValue); }
    void SetToMax() { SetValue(MaxValue); }
    void SetToDefault() { SetValue(DefaultValue); }
    void UpdateLiveBindings();
    void SaveValue() override;
    void Init() override;

private:
    void Step(int step);
};

}  // namespace rz
