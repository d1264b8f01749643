/*
 * Raises the island's unit caps on placement and lowers them by the same remembered amount on
 * removal.
 */
#include "military/garrison/GarrisonExtension.h"

#include "core/islands/Island.h"
#include "meta/ascension/AscensionManager.h"
#include "military/units/UnitStorage.h"

namespace rz {

int GarrisonExtension::FinalSpace() const {
    return AscensionManager::Has(EnumCustodian::BiggerGarrison) ? 2 * Space : Space;
}

void GarrisonExtension::ReadyInGrid(GridField* field) {
    GameComponent::ReadyInGrid(field);
    _GrantedSpace = FinalSpace();
    Island()->Units->ChangeAllCaps(_GrantedSpace);
}

void GarrisonExtension::RemoveFromGrid(GridField* field) {
    // Calling FinalSpace() again could give another number: 20 granted before BiggerGarrison would
    // be taken back as 40.
    Island()->Units->ChangeAllCaps(-_GrantedSpace);
    GameComponent::RemoveFromGrid(field);
}

}  // namespace rz
