/*
 * Finds what a new game can reach by growing sets of entities, goods, research and the like until
 * a whole pass adds nothing. Each pass opens regions and nature, puts up buildings and counts
 * their output, lets the tiers pay and then does research. Nothing is ever taken out of the sets,
 * so what fails for want of an input is tried again in the next pass. The const methods name the
 * obstacle, both for the search itself and for callers who ask afterwards.
 */
#include "content-check/Progress.h"

#include "core/resources/StorageExtension.h"
#include "economy/population/House.h"
#include "economy/production/Monument.h"
#include "economy/production/ResourceField.h"
#include "economy/production/Shipyard.h"
#include "military/garrison/Barrack.h"

namespace rz {
namespace {

constexpr int TEMPERATE_CAP = 100;
constexpr int OVERSEAS_CAP = 300;
constexpr int STOREHOUSES_PER_ISLAND = 6;

/// A building that can stand anywhere is tried where the game begins.
EnumRegion PlaceOf(const GameEntityData& entity) {
    return entity.Region == EnumRegion::None ? EnumRegion::Normal : entity.Region;
}

int ValueAt(const std::map<EnumRegion, int>& values, EnumRegion region) {
    const auto found = values.find(region);
    return found == values.end() ? 0 : found->second;
}

}  // namespace

Progress::Progress(const Catalog& catalog, std::set<EnumAddOn> packsOff)
    : Content(catalog), PacksOff(std::move(packsOff)) {
    // Operate looks up Works with at(), so the index must cover the catalogue before the first
    // pass. An entity without a next level is filed under the null key, which Obstacle never looks
    // up.
    for (const GameEntityData* entity : Content.Entities) {
        Works[entity] = Work::Of(*entity);
        LevelBelow[NextLevelOf(*entity)] = entity;
    }
    // A new game counts 4: one region, one research, one fertility and one deposit. So the loop
    // runs at least once, and it ends after a pass that leaves the count unchanged.
    for (std::size_t before = 0; before != Count();) {
        before = Count();
        Explore();
        Build();
        for (const PopulationTierData* tier : Content.Tiers) Settle(*tier);
        Research();
    }
}

// The sets only grow, so an equal sum means that none has changed. PostSpace and StoreSpace can
// stay out, since a building sets its room in the pass that first adds it to Entities, which
// raises the count anyway.
std::size_t Progress::Count() const {
    return Entities.size() + Regions.size() + Tiers.size() + Researches.size() + Goods.size() + Units.size() +
           Ships.size() + Effects.size() + Fertilities.size() + Deposits.size() + Crops.size();
}

bool Progress::Exists(EnumPopulation tier) const {
    const PopulationTierData* record = Content.Tier(tier);
    return !record || IsOn(record->UnlocksWithDLC);
}

// An entity without a region goes straight to the check of its tier. A deposit or fertility that
// the region does not list is no objection here; Obstacle reports that.
bool Progress::Exists(const GameEntityData& entity) const {
    for (const RegionData* region : Content.Regions) {
        if (region->Key != entity.Region) continue;
        const auto deposit = std::ranges::find(region->Deposits, entity.NeededDeposit, &RegionDepositData::Deposit);
        const auto soil =
            std::ranges::find(region->Fertilities, entity.NeededFertility, &RegionFertilityData::Fertility);
        if (deposit != region->Deposits.end() && !IsOn(deposit->RequiredAddOn)) return false;
        if (soil != region->Fertilities.end() && !IsOn(soil->RequiredAddOn)) return false;
        if (!IsOn(region->AvailableWithAddOn)) return false;
    }
    return Exists(entity.UnlockTier);
}

void Progress::Explore() {
    const bool canCross = std::ranges::any_of(Ships, [&](EnumShip type) {
        const ResearchableBool& crosses = Content.Ship(type)->_CanChangeRegion;
        // Finished research flips the original value. None has to be excluded because Researches
        // holds it from the start, and a ship without such research would be flipped at once.
        return crosses.OriginalValue !=
               (crosses.Research != EnumResearch::None && Researches.contains(crosses.Research));
    });
    for (const RegionData* region : Content.Regions) {
        if (canCross && IsOn(region->AvailableWithAddOn) && Researches.contains(region->UnlocksWithResearch)) {
            Regions.insert(region->Key);
        }
        if (!Regions.contains(region->Key)) continue;

        // Wild trees can be felled by hand.
        for (const RegionForestData& forest : region->Forests) {
            const auto* field = forest.Forest ? ComponentOf<ResourceField>(*forest.Forest) : nullptr;
            if (!field || forest.Fertility != EnumFertility::None) continue;
            Crops.emplace(region->Key, field->ResourceType);
            Goods.insert(field->ResourceType);
        }
        // Until there is a ship, only the fertility and the deposit that the sets begin with
        // count.
        if (Ships.empty()) continue;
        const auto isOpen = [&](const auto& offer) {
            return IsOn(offer.RequiredAddOn) && Researches.contains(offer.RequiredResearch);
        };
        for (const RegionFertilityData& offer : region->Fertilities) {
            if (isOpen(offer)) Fertilities.emplace(region->Key, offer.Fertility);
        }
        for (const RegionDepositData& offer : region->Deposits) {
            if (isOpen(offer)) Deposits.emplace(region->Key, offer.Deposit);
        }
    }
}

void Progress::Build() {
    for (const GameEntityData* entity : Content.Entities) {
        // A reached entity is not tested again, but it operates in each later pass, as its inputs
        // may turn up after it was built.
        if (Entities.contains(entity) || (Exists(*entity) && Obstacle(*entity).empty())) {
            Entities.insert(entity);
            Operate(*entity);
        }
    }
}

std::string Progress::Obstacle(const GameEntityData& entity) const {
    const EnumRegion region = PlaceOf(entity);
    // What cannot be built outright has to come from the level below, so region, nature and
    // research are not checked for it directly. Its own cost still is, at the end.
    if (!entity.IsBuildable) {
        const auto below = LevelBelow.find(&entity);
        if (below == LevelBelow.end()) return "nothing upgrades to it";
        if (std::string obstacle = ObstacleToUpgrade(*below->second); !obstacle.empty()) return obstacle;
    } else if (!Regions.contains(region)) {
        return "its region is out of reach";
    } else if (entity.NeedFertility() && !Fertilities.contains({region, entity.NeededFertility})) {
        return "no island has " + EnumName(entity.NeededFertility);
    } else if (entity.NeededDeposit != EnumDeposit::None && !Deposits.contains({region, entity.NeededDeposit})) {
        return "no island has " + EnumName(entity.NeededDeposit);
    } else if (!Researches.contains(entity.UnlockResearch)) {
        return "its research is out of reach";
    } else if (!entity.IsUnlockedByResearch() && entity.UnlockAmount > 0 && !Tiers.contains(entity.UnlockTier)) {
        return "its tier is out of reach";
    }
    return Unaffordable(entity.RawCost, region);
}

std::string Progress::ObstacleToUpgrade(const GameEntityData& from) const {
    if (!Entities.contains(&from)) return from.Identifier + " is out of reach";
    // A house moves up only when its basic and its luxury needs are all met.
    if (const auto* house = ComponentOf<House>(from)) {
        const std::string need = UnmetNeed(*house->Data);
        return need.empty() ? need : "the tier below lacks " + need;
    }
    const auto* palace = ComponentOf<Monument>(from);
    if (!palace) return {};
    if (!Goods.contains(palace->RawUpgradeRequirement.Resource)) return "nobody makes palace progress";

    // A stage draws its goods bit by bit from what exceeds a reserve; only the last one is paid at once.
    std::vector<ResourceItem> heldAtOnce = palace->RawUpgradeCost;
    // If the next stage has a level above it, this is not the last payment, and storage needs room
    // for just one unit above the reserve. Without the clamp a large price would seem not to fit.
    if (NextLevelOf(*palace->UpgradesTo)) {
        for (ResourceItem& item : heldAtOnce) item.Amount = std::min(item.Amount, Monument::RESERVE_IN_STORAGE + 1);
    }
    return Unaffordable(heldAtOnce, PlaceOf(from));
}

std::string Progress::Unaffordable(const std::vector<ResourceItem>& cost, EnumRegion region) const {
    for (const ResourceItem item : cost) {
        if (!Goods.contains(item.Resource)) return "there is no " + EnumName(item.Resource);
        // Global goods only have to exist. The cap binds island goods, and an amount equal to it
        // still fits.
        if (IsIslandGood(item.Resource) && item.Amount > StorageCap(region)) {
            return fmt::format("{} {} do not fit a storage of {}", item.Amount, EnumName(item.Resource),
                               StorageCap(region));
        }
    }
    return {};
}

// With no research, a post of 50 and a storehouse of 20 in the Normal region would give 100 + 50 +
// 6 * 20 = 270. A kind of store that has not been reached adds 0.
int Progress::StorageCap(EnumRegion region) const {
    int cap = region == EnumRegion::Normal ? TEMPERATE_CAP : OVERSEAS_CAP;
    for (const EnumResearch research : EnumResearchExtensions::ExpandsStorage()) {
        if (Researches.contains(research)) cap += Content.Research(research)->BaseValue;
    }
    return cap + ValueAt(PostSpace, region) + STOREHOUSES_PER_ISLAND * ValueAt(StoreSpace, region);
}

bool Progress::HasAll(const std::vector<ResourceItem>& goods) const {
    return std::ranges::all_of(goods, [&](ResourceItem item) { return Goods.contains(item.Resource); });
}

void Progress::Operate(const GameEntityData& entity) {
    const EnumRegion region = PlaceOf(entity);
    if (const auto* house = ComponentOf<House>(entity)) Tiers.insert(house->Data->Population);
    if (const auto* field = ComponentOf<ResourceField>(entity)) Crops.emplace(region, field->ResourceType);
    if (const auto* extension = ComponentOf<StorageExtension>(entity); extension && !extension->Space.empty()) {
        // A building with a limit counts as a trading post, any other as a storehouse. Only the
        // best of each is kept, as StorageCap does the multiplying.
        int& best = (entity.HasLimit() ? PostSpace : StoreSpace)[region];
        best = std::max(best, extension->Space.front().Amount);
    }

    const Work& work = Works.at(&entity);
    // Effects and Goods hold no region, so heat from anywhere will do, while a crop must grow in
    // the building's own region.
    if (region == EnumRegion::Northern && work.NeedsHeat && !Effects.contains(EnumFieldFlag::Heated)) return;
    if (!HasAll(work.Takes)) return;
    if (work.Harvests != EnumResource::None && !Crops.contains({region, work.Harvests})) return;
    for (const ResourceItem item : work.Yields) Goods.insert(item.Resource);
    Effects.insert(work.Emits.begin(), work.Emits.end());
    // The consumed unit must be there first, so a chain of barracks has to begin with a unit from
    // Settle or Research.
    if (const auto* barrack = ComponentOf<Barrack>(entity); barrack && Units.contains(barrack->ConsumedUnit)) {
        Units.insert(barrack->ProducedUnit);
    }
    if (const auto* yard = ComponentOf<Shipyard>(entity)) {
        for (const ShipData* ship : Content.Ships) {
            if (Contains(yard->AvailableShips, ship->Key)) Launch(*ship, region);
        }
    }
}

void Progress::Launch(const ShipData& ship, EnumRegion region) {
    // The goods of BuildCost only have to exist, while BaseCost must also fit the region's
    // storage.
    if (HasAll(ship.BuildCost) && Unaffordable(ship.BaseCost, region).empty()) Ships.insert(ship.Key);
}

std::string Progress::UnmetNeed(const PopulationTierData& tier) const {
    for (const PopulationWantsData* needs : {&tier.BasicNeeds, &tier.LuxuryNeeds}) {
        for (const PopulationConsumptionData& need : needs->ConsumedResources) {
            if (!Goods.contains(need.ConsumedResource)) return EnumName(need.ConsumedResource);
        }
        for (const PopulationEffectData& need : needs->Effects) {
            if (!Effects.contains(need.Flag)) return EnumName(need.Flag);
        }
    }
    return {};
}

// One met luxury that pays is enough for the tier to yield; basic needs are not asked for here.
void Progress::Settle(const PopulationTierData& tier) {
    if (!Tiers.contains(tier.Population)) return;
    const auto goodPays = [&](const PopulationConsumptionData& need) {
        return need.ProductionAmount > 0 && Goods.contains(need.ConsumedResource);
    };
    const auto servicePays = [&](const PopulationEffectData& need) {
        return need.ProductionAmount > 0 && Effects.contains(need.Flag);
    };
    if (std::ranges::none_of(tier.LuxuryNeeds.ConsumedResources, goodPays) &&
        std::ranges::none_of(tier.LuxuryNeeds.Effects, servicePays)) {
        return;
    }
    Goods.insert({tier.ProducedResource, tier.ProducedPalaceProgress});
    Units.insert(EnumResourceExtensions::ToUnit(tier.ProducedResource));
}

// Only the tier and the prerequisite are checked, not the price. A chain listed in order is
// finished in one pass, while one listed backwards takes a pass for each link.
void Progress::Research() {
    for (const ResearchData* research : Content.Researches) {
        if (!Tiers.contains(research->Population) || !Researches.contains(research->Requires)) continue;
        Researches.insert(research->Key);
        // A flagship is the gift of the research of its name.
        if (const auto flagship = FindEnum<EnumShip>(EnumName(research->Key))) Ships.insert(*flagship);
    }
    // Mages have no barracks: their market offers them once their research is done.
    for (const UnitData* unit : Content.Units) {
        const bool isHired = unit->UnlockBuilding && !ComponentOf<Barrack>(*unit->UnlockBuilding);
        if (isHired && Entities.contains(unit->UnlockBuilding) && Researches.contains(unit->UnlockResearch)) {
            Units.insert(unit->Key);
        }
    }
}

}  // namespace rz
