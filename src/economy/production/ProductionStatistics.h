#pragma once

#include "core/resources/EnumResource.h"
#include "meta/statistics/GameStatistics.h"
#include "meta/statistics/StatisticsManager.h"

namespace rz {

/// Counts what a building made in the statistics of the playthrough, where coin and favor also have totals of their
/// own.
inline void CountProduction(EnumResource resource, int amount) {
    GameStatistics& statistics = *StatisticsManager::Current();
    statistics.GoodsByBuildings.Inc(resource, amount);
    if (resource == EnumResource::Coin) statistics.GoldByBuilding += amount;
    if (resource == EnumResource::Favor) statistics.FavorByBuildings += amount;
}

}  // namespace rz
