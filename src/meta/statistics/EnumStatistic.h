#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The plain counters that the tutorial, the island hand-over and the rating request read. Saved as its integer.
RZ_ENUM(EnumStatistic, None = 0, Attacks = 1, SectorsConquered = 2, Ascensions = 3, IslandsDiscovered = 4,
        IslandsSelled = 5, IslandsSelledConquered = 6, IslandsMaxSize = 7, BattleBossesKilled = 8);

namespace EnumStatisticMethods {

/// Whether the counter outlives the playthrough.
[[nodiscard]] constexpr bool IsPersistent(EnumStatistic statistic) {
    return statistic == EnumStatistic::Ascensions;
}

}  // namespace EnumStatisticMethods

}  // namespace rz
