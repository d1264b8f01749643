#pragma once

#include "platform/base/Enum.h"

namespace rz {

class ShipData;

/// The ship types. `Flagship` is the custodian's gift; researches grant the other flagships. Saved as its integer.
RZ_ENUM(EnumShip, None = 0, Merchant0 = 1, Fast0 = 2, Merchant1 = 3, Fast1 = 4, Merchant2 = 5, Fast2 = 6, Fast3 = 7,
        Merchant3 = 8, Flagship = 9, Merchant0Southern = 10, Fast0Southern = 11, Flagship0 = 12, Flagship0Southern = 13,
        Flagship1 = 14, Flagship2 = 15);

namespace EnumShipExtensions {

/// The authored record of a ship type. Throws for a type without one.
[[nodiscard]] const ShipData* Data(EnumShip ship);

}  // namespace EnumShipExtensions

}  // namespace rz
