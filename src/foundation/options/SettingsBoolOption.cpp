/*
 * Keeps an on/off setting as 1 or 0 in the preferences and mirrors it in the binding tree. Each
 * SetValue, including the one in Init, ends in SaveValue, which writes both.
 */
#include "foundation/options/SettingsBoolOption.h"

#include "foundation/binding/LiveBindingManager.h"
#include "platform/system/Preferences.h"

namespace rz {

SettingsBoolOption::SettingsBoolOption(const char* optionName, bool defaultValue, Callback updateCallback)
    : SettingsOption(optionName, defaultValue, std::move(updateCallback)) {}

SettingsBoolOption::SettingsBoolOption(const char* optionCategory, const char* optionName, bool defaultValue,
                                       Callback updateCallback)
    : SettingsOption(optionName, defaultValue, std::move(updateCallback)) {
    OptionCategory = optionCategory;
}

void SettingsBoolOption::SaveValue() {
    LiveBindingManager::T(OptionCategory, OptionName).UpdateBool(Value());
    Preferences::SetInt(PreferenceKey(), Value() ? 1 : 0);
}

void SettingsBoolOption::Init() {
    // Comes first because it may replace DefaultValue, which the next line reads.
    SettingsOption::Init();
    // Only a stored 1 counts as on.
    SetValue(Preferences::GetInt(PreferenceKey(), DefaultValue ? 1 : 0) == 1);
    LiveBindingManager::T(OptionCategory, OptionName).UpdateEvent([this] { Toggle(); }, "OnToggle");
}

}  // namespace rz
