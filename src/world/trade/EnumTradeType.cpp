/*
 * Finds the icon of a trade type through TradeManager and derives its trade limit, either from a
 * table by tier or from a fixed number.
 */
#include "world/trade/EnumTradeType.h"

#include <array>

#include "foundation/collections/ListQueries.h"
#include "world/trade/TradeManager.h"

namespace rz {

const Sprite* EnumTradeTypeExtensions::Icon(EnumTradeType type) {
    return TradeManager::TradeTypeToIcon(type);
}

int EnumTradeTypeExtensions::TradeLimit(EnumTradeType type, int currentTier) {
    // The entries stand for tiers 0 to 4: CoinToUnit at tier 3 starts from 120, which BoostedLimit
    // may then change.
    const auto byTier = [currentTier](const std::array<int, 5>& limits) {
        return TradeOffer::BoostedLimit(ItemOrDefault(limits, currentTier));
    };
    using enum EnumTradeType;
    switch (type) {
        case MilitiaToMaterial:
        case SlingersToMaterial: return TradeManager::AS_MANY_AS_POSSIBLE;
        case CoinToCoin:
        // Not passed through BoostedLimit, since Trade treats a limit above 1 as a bulk offer,
        // with volume controls and multiplied products.
        case CoinToShip: return 1;
        case CoinToUnit: return byTier({50, 50, 80, 120, 150});
        case GoodToCoin:
        case GoodToCoinCargo: return byTier({100, 100, 200, 400, 600});
        case UnitToCoin: return byTier({50, 50, 75, 100, 150});
        case CoinToCreativity: return byTier({100, 100, 100, 100, 150});
        case CreativityToCoin: return byTier({100, 100, 150, 200, 250});
        case ApprenticeTrading: return TradeOffer::BoostedLimit(400);
        case AdeptTrading: return TradeOffer::BoostedLimit(200);
        case ArchmageTrading: return TradeOffer::BoostedLimit(100);
        case None: break;
    }
    return 0;
}

}  // namespace rz
