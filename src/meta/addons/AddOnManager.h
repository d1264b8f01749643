#pragma once

#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/EventDictionary.h"
#include "foundation/collections/ListWithDictionary.h"
#include "meta/addons/AddOn.h"

namespace rz {

/// Knows which content packs are switched on. It reads the switches in its start step, which must therefore come
/// before the first game is loaded or started.
class AddOnManager final : public Singleton<AddOnManager>, public ILiveBindingObject {
public:
    /// Authored: the packs, in the order of the dialog.
    ListWithDictionary<EnumAddOn, AddOn> AddOns;
    /// Raised once for each pack at the start, and whenever the player switches one.
    static inline EventDictionary<EnumAddOn> OnAddOnChange;

    /// False for None and for a pack that the table lacks.
    [[nodiscard]] static bool IsActive(EnumAddOn pack);
    /// Tells the listeners, unless this is the state that they heard of last.
    static void NotifyAddOnChange(EnumAddOn pack, bool state);

    void UpdateGlobalLiveBindings(LiveBindingNode& node) const;
    void UpdateLiveBindings(LiveBindingNode& node) override;

    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Dictionary<EnumAddOn, bool> LastStateCache;
};

}  // namespace rz
