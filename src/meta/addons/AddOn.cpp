/*
 * Keeps the switch of a pack in the preferences, passes its changes to AddOnManager and writes
 * switch and texts into the bindings. Until ReadPreference has run, IsActive stays false whatever
 * the switch says.
 */
#include "meta/addons/AddOn.h"

#include "foundation/binding/LiveBindingNode.h"
#include "meta/addons/AddOnManager.h"
#include "platform/system/Preferences.h"

namespace rz {

std::string AddOn::PrefIdentifier() const {
    return "AddOns." + EnumName(Key);
}

void AddOn::ReadPreference() const {
    // Without a stored preference the default of 1 applies, so a pack is on until the player
    // switches it off.
    Activated = Preferences::GetInt(PreferenceKey(), 1) == 1;
    // Set before the announcement, or listeners that ask IsActive would still get false.
    _IsRead = true;
    AddOnManager::NotifyAddOnChange(Key, Activated);
}

void AddOn::ToggleActivation() const {
    Activated = !Activated;
    Preferences::SetInt(PreferenceKey(), Activated ? 1 : 0);
    AddOnManager::NotifyAddOnChange(Key, IsActive());
}

void AddOn::UpdateGlobalLiveBindings(LiveBindingNode& node) const {
    node.UpdateBool(IsActive(), EnumName(Key), "Active");
}

void AddOn::UpdateLiveBindings(LiveBindingNode& node) const {
    UpdateGlobalLiveBindings(node);
    node.T(EnumName(Key))
        .UpdateString(EnumAddOnMethods::DisplayName(Key), "Title")
        .UpdateString(EnumAddOnMethods::Description(Key), "Description")
        .UpdateEvent([this] { ToggleActivation(); }, "OnToggle");
}

}  // namespace rz
