#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// A dialog's scene object is named after its value followed by "Dialog".
RZ_ENUM(EnumDialog, None = 0, Population = 1, IslandStorage = 2, Construction = 3, Settings = 4, Garrison = 5,
        BattlePreparation = 6, BattleResult = 7, Islands = 8, IslandSell = 9, IslandSearch = 10, Shipyard = 11,
        Ships = 12, Ship = 13, Routes = 14, Route = 15, Ascension = 16, Research = 17, Cheats = 18, Difficulty = 19,
        Statistics = 20, Savegame = 21, AddOn = 22, Portals = 23);

}  // namespace rz
