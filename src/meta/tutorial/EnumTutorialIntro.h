#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The sheets shown once, when the player first meets a feature. Saved as its integer.
RZ_ENUM(EnumTutorialIntro, Routes = 0, Ascension = 1, Region = 2, RegionSouthern = 3, RegionNorthern = 4, Palace = 5,
        PopulationTownsmen = 6, PopulationMerchants = 7, PopulationRovodazer = 8, PopulationWorkers = 9,
        IsleOfMagicians = 10);

}  // namespace rz
