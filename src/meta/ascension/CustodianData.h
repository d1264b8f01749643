#pragma once

#include "foundation/collections/ListWithDictionaryItem.h"
#include "meta/addons/EnumAddOn.h"
#include "meta/ascension/EnumCustodian.h"

namespace rz {

struct Sprite;

/// The authored record of a custodian.
class CustodianData final : public ListWithDictionaryItem<EnumCustodian> {
public:
    const Sprite* Icon = nullptr;
    /// The reputation that the custodian ties up while it is chosen.
    int Cost = 0;
    /// The content pack that it needs, if any.
    EnumAddOn UnlockAddOn = EnumAddOn::None;

    [[nodiscard]] EnumCustodian Custodian() const { return Key; }
    [[nodiscard]] bool Available() const;
};

}  // namespace rz
