/*
 * Passes the lookup of a ship type's record to ShipManager.
 */
#include "world/ships/EnumShip.h"

#include "world/ships/ShipManager.h"

namespace rz {

const ShipData* EnumShipExtensions::Data(EnumShip ship) {
    return ShipManager::GetShipData(ship);
}

}  // namespace rz
