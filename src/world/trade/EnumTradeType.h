#pragma once

#include "platform/base/Enum.h"

namespace rz {

struct Sprite;

/// The kinds of trading post, each with one set of offers. Saved as its integer.
RZ_ENUM(EnumTradeType, None = 0, MilitiaToMaterial = 1, CoinToUnit = 2, GoodToCoin = 3, UnitToCoin = 4, CoinToCoin = 5,
        CoinToShip = 6, CoinToCreativity = 7, CreativityToCoin = 8, SlingersToMaterial = 9, GoodToCoinCargo = 10,
        ApprenticeTrading = 11, AdeptTrading = 12, ArchmageTrading = 13);

namespace EnumTradeTypeExtensions {

/// Throws for a type without an icon record.
[[nodiscard]] const Sprite* Icon(EnumTradeType type);
/// How many times an offer of this type may be taken in one go, research and custodian included.
[[nodiscard]] int TradeLimit(EnumTradeType type, int currentTier);

}  // namespace EnumTradeTypeExtensions

}  // namespace rz
