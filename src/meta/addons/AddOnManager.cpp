/*
 * Reads the switch of each pack at the start and spreads changes to listeners, translations and
 * sprites. The packs report through NotifyAddOnChange, which drops a state that equals the last
 * one announced.
 */
#include "meta/addons/AddOnManager.h"

#include "foundation/translation/TranslationManager.h"
#include "platform/graphics/Sprites.h"

namespace rz {

bool AddOnManager::IsActive(EnumAddOn pack) {
    if (pack == EnumAddOn::None || !Instance()) return false;
    const AddOn* record = Instance()->AddOns.Find(pack);
    return record && record->IsActive();
}

void AddOnManager::NotifyAddOnChange(EnumAddOn pack, bool state) {
    const bool* lastState = LastStateCache.Find(pack);
    if (lastState && *lastState == state) return;

    // Remembered before the listeners run, so a listener that reports the same state again is
    // stopped by the test above.
    LastStateCache.Set(pack, state);
    OnAddOnChange.Invoke(pack);
    if (pack == EnumAddOn::OrcReskin) {
        TranslationManager::Instance()->SetCurrentOverride(state ? "orc" : "");
        Sprites::UseLook(state ? "orc" : "");
    }
}

void AddOnManager::UpdateGlobalLiveBindings(LiveBindingNode& node) const {
    for (const AddOn* pack : AddOns) pack->UpdateGlobalLiveBindings(node);
}

void AddOnManager::UpdateLiveBindings(LiveBindingNode& node) {
    for (const AddOn* pack : AddOns) pack->UpdateLiveBindings(node);
}

void AddOnManager::OnStart() {
    for (const AddOn* pack : AddOns) pack->ReadPreference();
}

void AddOnManager::OnDestroy() {
    // Listeners and cache are static and outlive the manager. With an old cache, the next
    // manager's first announcements would be dropped as repeats.
    OnAddOnChange.Clear();
    LastStateCache.Clear();
    Singleton::OnDestroy();
}

}  // namespace rz
