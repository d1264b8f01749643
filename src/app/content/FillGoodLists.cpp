/*
 * Derives the good lists of GlobalResourceManager from tiers, regions and entity prototypes.
 * MapGoodsToTiers comes first, because it fills NeedResources, which later goes into AllResources.
 * Whatever stored good is then still absent from AllResources counts as intermediate and is
 * appended last. The tiers, regions, prototypes and MaterialResources are read here and must be
 * filled beforehand.
 */
#include <set>

#include "app/content/ContentReading.h"
#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "economy/population/PopulationManager.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "world/map/RegionManager.h"

namespace rz {
namespace {

using GoodList = std::vector<EnumResource>;

// Keeps the order of first appearance. Each good is compared with the growing list, so repeats
// within `goods` are dropped as well.
void AppendNew(GoodList& list, const GoodList& goods) {
    for (const EnumResource good : goods) {
        if (std::ranges::count(list, good) == 0) list.push_back(good);
    }
}

// Basic needs come before luxury needs. A good needed in both appears twice; the callers filter
// that out.
GoodList NeedsOf(const PopulationTierData& tier) {
    GoodList goods;
    for (const PopulationWantsData* needs : {&tier.BasicNeeds, &tier.LuxuryNeeds}) {
        for (const PopulationConsumptionData& need : needs->ConsumedResources) goods.push_back(need.ConsumedResource);
    }
    return goods;
}

/// What buildings make or use that exist without any content pack.
std::set<EnumResource> GoodsOfBaseGame(const RecordIndex& index) {
    std::set<EnumResource> goods;
    for (const auto& [name, entity] : index.Entities) {
        const auto tier = index.Tiers.find(EnumName(entity->UnlockTier));
        // Skips entities whose tier belongs to a pack. An entity whose tier has no record counts
        // as base game.
        if (tier != index.Tiers.end() && tier->second->UnlocksWithDLC != EnumAddOn::None) continue;
        const SceneObject& prototype = entity->Prefab.Prototype();
        if (const auto* storage = prototype.Find<InternalStorage>()) {
            for (const StorageSlotTemplate& slot : storage->InputResourceList) goods.insert(slot.Type);
            for (const StorageSlotTemplate& slot : storage->OutputResourceList) goods.insert(slot.Type);
        }
        // An emitter that draws on the island's storage gets no slots for its upkeep, so the slots
        // above would miss those goods.
        if (const auto* emitter = prototype.Find<EffectEmitterWithCost>()) {
            for (const ResourceItem item : emitter->Consumes) goods.insert(item.Resource);
        }
    }
    return goods;
}

/// A good belongs to the first tier that needs it. The storage hides the goods of a tier whose pack is off, so a
/// pack's tier gets none that the player can also come by without the pack.
void MapGoodsToTiers(const ContentReading& reading, GlobalResourceManager& manager) {
    const std::set<EnumResource> baseGoods = GoodsOfBaseGame(reading.Index);
    std::set<EnumResource> mapped;
    for (const PopulationTierData* tier : reading.Managers.Require<PopulationManager>().PopulationTierDatas) {
        // Takes all needs of the tier, even those that the mapping below passes over.
        AppendNew(manager.NeedResources, NeedsOf(*tier));
        for (const EnumResource good : NeedsOf(*tier)) {
            // Stands before the insert, so a good skipped for a pack's tier is not marked as
            // mapped and a later tier without a pack can still claim it.
            if (tier->UnlocksWithDLC != EnumAddOn::None && baseGoods.contains(good)) continue;
            // insert reports false for a good that an earlier tier has; the order of
            // PopulationTierDatas therefore decides. If tiers 1 and 3 both need fish, fish goes to
            // tier 1.
            if (!mapped.insert(good).second) continue;
            ResourcePopulationMapping& mapping = manager.ResourcePopulation.Add();
            mapping.Key = good;
            mapping.Population = tier->Population;
        }
    }
}

}  // namespace

void FillGoodLists(const ContentReading& reading) {
    auto& manager = reading.Managers.Require<GlobalResourceManager>();
    MapGoodsToTiers(reading, manager);

    for (const RegionData* region : reading.Managers.Require<RegionManager>().RegionData) {
        RegionNeedResourcesMapping& mapping = manager.NeedResourcesByRegion.Add();
        mapping.Key = region->Key;
        for (const EnumPopulation population : region->AvailablePopulations) {
            const auto tier = reading.Index.Tiers.find(EnumName(population));
            // Populations without a tier record add nothing.
            if (tier != reading.Index.Tiers.end()) AppendNew(mapping.NeedResources, NeedsOf(*tier->second));
        }
    }

    // The order of these calls is the order of the list: materials, needs, intermediates. A good
    // that is both material and need keeps its place among the materials.
    AppendNew(manager.AllResources, manager.MaterialResources);
    AppendNew(manager.AllResources, manager.NeedResources);
    for (const EnumResource good : RealValues<EnumResource>()) {
        const bool isStored = !EnumResourceExtensions::IsGlobal(good) && !EnumResourceExtensions::IsUnitProxy(good);
        if (isStored && std::ranges::count(manager.AllResources, good) == 0) {
            // AllResources stays unchanged during the loop; the new goods join it in one go
            // afterwards.
            manager.IntermediateResources.push_back(good);
        }
    }
    AppendNew(manager.AllResources, manager.IntermediateResources);
}

}  // namespace rz
