#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The names are the identifiers that the achievements service knows.
RZ_ENUM(EnumAchievement, none = 0, population_homesteaders_1 = 1, population_colonists_1 = 2, shipyard_build_cog = 3,
        shipyard_build_caravel = 4, discovery_first_island = 5, battle_defeat_bula = 6, battle_clear_first_island = 7,
        population_townsmen_1 = 8, island_handover_first = 9, tutorial_finish = 10, construction_pause_building = 11,
        battle_lose_max = 12, battle_win_no_losses = 13, battle_send_max_militia = 14, shipyard_build_hulk = 15,
        shipyard_build_pinnace = 16, battle_defeat_aguk = 17, population_merchants_1 = 18, shipyard_build_galleon = 19,
        shipyard_build_clipper = 20, battle_defeat_mazoga = 21, population_rovodazer_1 = 22, battle_defeat_durgash = 23,
        shipyard_build_schooner = 24, shipyard_build_windjammer = 25, population_homesteaders_1000 = 26,
        population_colonists_1500 = 27, population_townsmen_2000 = 28, population_merchants_2500 = 29,
        population_rovodazer_3000 = 30, tap_tree_1000_times = 31, construction_build_100_forest = 32,
        construction_build_100_sheep_farm = 33, construction_build_1000 = 34, construction_destruct_100 = 35,
        construction_open_palace = 36, construction_storage_9000 = 37, battle_win_only_archers = 38,
        battle_win_only_footsoldiers = 39, battle_win_only_cavalry = 40, battle_win_only_longbow_archers = 41,
        battle_win_only_knights = 42, battle_win_only_crossbow_archers = 43, battle_win_only_cuirassiers = 44,
        battle_win_only_cannoneers = 45, discovery_with_100_cartography = 46, island_20 = 47,
        island_handover_for_money = 48, island_handover_size_max = 49, storage_coins_1000000 = 50, ship_sink = 51,
        ship_turn_around = 52, route_add_20_ships = 53, tutorial_open_help_dialog = 54, custodian_all_unlock = 55,
        custodian_pirate_unlocked = 56, custodian_scrap_collector_unlocked = 57, custodian_minion_unlocked = 58,
        custodian_lucky_fellow_unlocked = 59, custodian_navigator_unlocked = 60, custodian_berserk_unlocked = 61,
        custodian_general_unlocked = 62, custodian_smuggler_unlocked = 63, custodian_warehouseman_unlocked = 64,
        custodian_treasurer_unlocked = 65, custodian_quartermaster_unlocked = 66, special_credits = 67,
        special_discord = 68, special_share_island_image = 69, special_reset_game = 70);

}  // namespace rz
