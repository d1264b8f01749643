#pragma once

#include "foundation/collections/ListWithDictionaryItem.h"
#include "world/trade/EnumTradeType.h"

namespace rz {

/// The picture of a trade type, in both looks.
class TradeTypeIcon final : public ListWithDictionaryItem<EnumTradeType> {
public:
    const Sprite* HumanIcon = nullptr;
    /// Optional.
    const Sprite* OrcIcon = nullptr;

    [[nodiscard]] EnumTradeType TradeType() const { return Key; }
    [[nodiscard]] const Sprite* Icon() const;
};

}  // namespace rz
