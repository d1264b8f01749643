#pragma once

#include <functional>
#include <string>
#include <utility>

namespace rz {

/// A setting of the player's that lives in the preferences rather than in a save, shows itself in the binding tree
/// at category / name, and calls its owner back. The owner calls `Init` in its creation step.
template <class T>
class SettingsOption {
public:
    /// Takes the new and the old value.
    using Callback = std::function<void(T, T)>;

    std::string OptionName;
    std::string OptionCategory = "Settings";
    T DefaultValue{};
    /// When set, gives the default at `Init`, for defaults that depend on the device.
    std::function<T()> LazyDefaultValue;
    /// Runs on every assignment, also of an equal value and during `Init`.
    Callback UpdateCallback;

    // The option's commands point back at it.
    SettingsOption(const SettingsOption&) = delete;
    SettingsOption& operator=(const SettingsOption&) = delete;
    virtual ~SettingsOption() = default;

    T Value() const { return _Value; }
    void SetValue(T value) {
        const T old = std::exchange(_Value, value);
        if (UpdateCallback) UpdateCallback(value, old);
        SaveValue();
    }

    virtual void SaveValue() = 0;
    virtual void Init() {
        if (LazyDefaultValue) DefaultValue = LazyDefaultValue();
    }

protected:
    SettingsOption(std::string optionName, T defaultValue, Callback updateCallback)
        : OptionName(std::move(optionName)), DefaultValue(defaultValue), UpdateCallback(std::move(updateCallback)) {}

    std::string PreferenceKey() const { return OptionCategory + "." + OptionName; }

private:
    T _Value{};
};

}  // namespace rz
