/*
 * Forwards the lookup to GarrisonManager, so that the enum's header needs no manager.
 */
#include "military/units/EnumUnit.h"

#include "military/garrison/GarrisonManager.h"

namespace rz {

const UnitData* EnumUnitExtension::Data(EnumUnit unit) {
    return GarrisonManager::GetUnitData(unit);
}

}  // namespace rz
