/*
 * Adds a building's room to the caps of its target storage on placement and takes it back on
 * removal, both through ChangeCaps with opposite signs.
 */
#include "core/resources/StorageExtension.h"

#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "meta/ascension/AscensionManager.h"

namespace rz {

ResourceStorage* StorageExtension::TargetStorage() const {
    return GlobalStorage ? &GlobalResourceManager::GlobalStorage
                         : Required(Island(), "island under a warehouse").Storage.get();
}

void StorageExtension::ReadyInGrid(GridField* field) {
    GameComponent::ReadyInGrid(field);
    AppliedFactor = AscensionManager::Has(EnumCustodian::BiggerIslandStorage) ? 2 : 1;
    ChangeCaps(AppliedFactor);
}

void StorageExtension::RemoveFromGrid(GridField* field) {
    // Negating the remembered factor makes removal exact: room of 50 placed at factor 2 added 100,
    // and 100 goes again.
    ChangeCaps(-AppliedFactor);
    GameComponent::RemoveFromGrid(field);
}

void StorageExtension::ChangeCaps(int factor) {
    ResourceStorage& storage = *TargetStorage();
    for (ResourceItem room : Space) storage.ChangeCap(room.Resource, (room * factor).Amount);
}

}  // namespace rz
