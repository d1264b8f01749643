#pragma once

#include <string>

#include "platform/base/Enum.h"

namespace rz {

class CustodianData;

/// The permanent perks that reputation buys for the next playthrough. Saved as its integer.
RZ_ENUM(EnumCustodian, None = 0, Flagship = 1, Scrapper = 2, ExtraIslands = 3, BetterStartingIsland = 4,
        FasterShips = 5, FasterBattle = 6, BiggerAttackGroup = 7, BiggerShipSlots = 8, BiggerIslandStorage = 9,
        StartResources = 10, BiggerGarrison = 11, StarterCartography = 12, StarterSouthernRegion = 13,
        StarterGarrison = 14, ShipsExtraSlot = 15, Tap = 16, BetterBribery = 17, DoubleAttackGroup = 18, Resurrect = 19,
        Pillager = 20, StarterCreativity = 21, BetterTrading = 22, BetterCreativity = 23, HugeStartingIslands = 24,
        StarterIsleOfMagicians = 25, FasterCrossing = 26, BribeConversion = 27, InfinitePortal = 28,
        BetterHandover = 29);

namespace EnumAscensionPerkMethods {

/// The record of a custodian. Throws for a custodian without one.
[[nodiscard]] const CustodianData* Data(EnumCustodian custodian);
[[nodiscard]] std::string DisplayName(EnumCustodian custodian);
[[nodiscard]] std::string Description(EnumCustodian custodian);

}  // namespace EnumAscensionPerkMethods

}  // namespace rz
