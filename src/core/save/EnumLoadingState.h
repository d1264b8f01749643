#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The step that the loading screen names.
// clang-format off
RZ_ENUM(EnumLoadingState,
    None = 0, LoadJSON = 1, Backup = 2, AscensionManager = 3, GameTimeManager = 4, IslandManager = 5,
    RouteManager = 6, ShipManager = 7, ResourceManager = 8, PopulationManager = 9, NotificationManager = 10,
    TutorialManager = 11, ResearchManager = 12, TradeManager = 13, DifficultyManager = 14, StatisticsManager = 15,
    MagicManager = 16);
// clang-format on

}  // namespace rz
