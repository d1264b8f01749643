/*
 * Assembles the game's managers from the content sources, copies their record lists into plain
 * vectors for the rules to walk, and answers lookups by key. Tier, Unit and HomeOf search those
 * copied lists and give null on a miss, while Research, Ship and Entity ask the managers again.
 * The vectors hold bare pointers and own no record. NextLevelOf and IsIslandGood need no Catalog,
 * only the record or the good itself.
 */
#include "content-check/Catalog.h"

#include "app/MainScene.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "economy/population/House.h"
#include "economy/population/PopulationManager.h"
#include "economy/production/Monument.h"
#include "economy/production/Upgrade.h"
#include "economy/research/ResearchManager.h"
#include "military/garrison/GarrisonManager.h"
#include "world/map/RegionManager.h"
#include "world/ships/ShipManager.h"

namespace rz {

Catalog::Catalog(const ContentSources& sources) {
    // Must come first: the Require calls below, and those in the lookups, look for managers in
    // this scene.
    MainScene::Author(Managers, sources);
    Entities = Managers.Require<GameEntityPrefabManager>().Entities.List;
    Tiers = Managers.Require<PopulationManager>().PopulationTierDatas;
    Regions = Managers.Require<RegionManager>().RegionData.List;
    Researches = Managers.Require<ResearchManager>().ResearchData.List;
    Units = Managers.Require<GarrisonManager>().Units.List;
    Ships = Managers.Require<ShipManager>().ShipMapping.List;
}

const PopulationTierData* Catalog::Tier(EnumPopulation population) const {
    const auto found = std::ranges::find(Tiers, population, &PopulationTierData::Population);
    return found == Tiers.end() ? nullptr : *found;
}

const ResearchData* Catalog::Research(EnumResearch research) const {
    return Managers.Require<ResearchManager>().ResearchData.Find(research);
}

const ShipData* Catalog::Ship(EnumShip ship) const {
    return Managers.Require<ShipManager>().ShipMapping.Find(ship);
}

const UnitData* Catalog::Unit(EnumUnit unit) const {
    const auto found = std::ranges::find(Units, unit, &UnitData::Key);
    return found == Units.end() ? nullptr : *found;
}

const GameEntityData* Catalog::Entity(std::string_view identifier) const {
    return Managers.Require<GameEntityPrefabManager>().GetGameEntityData(identifier);
}

const RegionData* Catalog::HomeOf(EnumPopulation population) const {
    // The first region in list order wins if several list the tier.
    const auto found = std::ranges::find_if(
        Regions, [&](const RegionData* region) { return Contains(region->AvailablePopulations, population); });
    return found == Regions.end() ? nullptr : *found;
}

const GameEntityData* NextLevelOf(const GameEntityData& entity) {
    // The first component found decides, even if its UpgradesTo is null: an entity with both
    // Upgrade and House never gets as far as its House.
    if (const auto* upgrade = ComponentOf<Upgrade>(entity)) return upgrade->UpgradesTo;
    if (const auto* house = ComponentOf<House>(entity)) return house->UpgradesTo;
    if (const auto* palace = ComponentOf<Monument>(entity)) return palace->UpgradesTo;
    return nullptr;
}

bool IsIslandGood(EnumResource resource) {
    return resource != EnumResource::None && !EnumResourceExtensions::IsGlobal(resource) &&
           !EnumResourceExtensions::IsUnitProxy(resource);
}

}  // namespace rz
