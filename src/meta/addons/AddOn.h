#pragma once

#include <string>

#include "foundation/collections/ListWithDictionaryItem.h"
#include "meta/addons/EnumAddOn.h"

namespace rz {

class LiveBindingNode;

/// An optional content pack and the player's switch for it. The switch is a preference, not part of any save.
class AddOn final : public ListWithDictionaryItem<EnumAddOn> {
public:
    /// The switch changes although the table hands out its records read-only.
    mutable bool Activated = true;

    /// No pack is active before its preference has been read.
    [[nodiscard]] bool IsActive() const { return _IsRead && Activated; }
    [[nodiscard]] std::string PrefIdentifier() const;
    /// Takes the switch from the preferences and announces it.
    void ReadPreference() const;
    void ToggleActivation() const;

    /// Writes whether the pack is on, for any control to depend on.
    void UpdateGlobalLiveBindings(LiveBindingNode& node) const;
    /// Writes the pack's row of the dialog as well.
    void UpdateLiveBindings(LiveBindingNode& node) const;

private:
    [[nodiscard]] std::string PreferenceKey() const { return PrefIdentifier() + ".Activated"; }

    mutable bool _IsRead = false;
};

}  // namespace rz
