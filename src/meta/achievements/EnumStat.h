#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// Figures reported to the achievements service, under these names.
RZ_ENUM(EnumStat, none = 0, population_satisfied_homesteaders = 1, population_satisfied_colonists = 2,
        population_satisfied_townsmen = 3, population_satisfied_merchants = 4, population_satisfied_rovodazer = 5,
        tap_tree = 6, construction_build_forest = 7, construction_build_sheep_farm = 8, construction_build = 9,
        construction_storage = 10, discovery_with_cartography = 11, island_count = 12, storage_coins = 13,
        route_add_ships = 14);

}  // namespace rz
