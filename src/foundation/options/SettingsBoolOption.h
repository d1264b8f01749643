#pragma once

#include "foundation/options/SettingsOption.h"

namespace rz {

/// An on/off setting. Its node holds the flag, and the command "OnToggle" below it.
class SettingsBoolOption final : public SettingsOption<bool> {
public:
    explicit SettingsBoolOption(const char* optionName, bool defaultValue = false, Callback updateCallback = {});
    SettingsBoolOption(const char* optionCategory, const char* optionName, bool defaultValue = false,
                       Callback updateCallback = {});

    void Toggle() { SetValue(!Value()); }
    void SaveValue() override;
    void Init() override;
};

}  // namespace rz
