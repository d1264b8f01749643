/*
 * Sends each question about freight to the island's storage for a good, or to its units for a unit
 * type.
 */
#include "world/ships/Cargo.h"

#include "core/islands/Island.h"
#include "core/resources/ResourceStorage.h"
#include "military/units/UnitData.h"
#include "military/units/UnitStorage.h"

namespace rz {

const Sprite* Cargo::Icon() const {
    if (IsResource()) return EnumResourceExtensions::Icon(Resource);
    // Freight that is neither has no icon.
    return IsUnit() ? EnumUnitExtension::Data(Unit)->Icon() : nullptr;
}

int Cargo::AvailableOn(const Island& island, bool ignoreStockpile) const {
    if (!IsResource()) return island.Units->IdleUnits(Unit);
    const ResourceStorageItem* stock = island.Storage->GetResourceStorage(Resource);
    // A good without a storage entry counts as none in stock.
    if (!stock) return 0;
    // Ignoring the stockpile offers the whole balance.
    return ignoreStockpile ? stock->Balance : stock->FreeBalance();
}

int Cargo::RoomOn(const Island& island) const {
    return IsResource() ? island.Storage->FreeSpace(Resource) : island.Units->FreeSpace(Unit);
}

void Cargo::BookOn(Island& island, int amount) const {
    // Spares the island an empty transaction.
    if (amount == 0) return;
    if (IsResource()) {
        island.Storage->Transact(Resource, amount);
    } else {
        island.Units->Transact(Unit, amount);
    }
}

}  // namespace rz
