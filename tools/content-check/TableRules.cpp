/*
 * Checks a catalog's researches, units, camps, ships and trade tiers against rules that often span
 * several tables. CheckTables runs the parts in turn, and none of them uses another's result. They
 * share the catalog, which they only read, and the problem list, which a Verdict takes together
 * with the name of the record at fault. CheckResearch compares the catalog with two sets of keys,
 * gathered partly from the functions at the top and partly from the data. CheckCamps and
 * CheckTradeOffers instead try out ranges of island sizes, camp budgets and tier numbers.
 */
#include <set>

#include "content-check/Rules.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/production/Trading.h"

namespace rz {
namespace {

// Both bounds are even because CheckCamps walks from one to the other in steps of 2: 12, 14 and so
// on up to 40, which makes 15 sizes. If one bound were odd, the largest size would be left out.
constexpr int SMALLEST_ISLAND = 12;
constexpr int LARGEST_ISLAND = 40;
/// The largest island that can be charted without research.
constexpr int UNRESEARCHED_ISLAND = 14;
/// Above the strongest camp of the largest island at the highest difficulty.
constexpr int LARGEST_CAMP = 4000;
// Tiers are numbered from 0, so the numbers checked are 0 to 4.
constexpr int TRADE_TIERS = 5;

/// The researches that the rules ask for by name and whose `BaseValue` is the size of their effect.
std::set<EnumResearch> MeasuredResearches() {
    using enum EnumResearch;
    using namespace EnumResearchExtensions;
    // A research whose value the rules come to use has to be added here or in one of the lists
    // below. Otherwise CheckResearch reports that it changes nothing, unless it counts as a
    // switch.
    std::set<EnumResearch> keys = {InstantMilitia,   InstantCartographyHomesteaders,
                                   TapDamagex2,      TapDamagex3,
                                   SupportLimitx2,   SupportLimitx3,
                                   ArmySizeBoss,     TradingCoinBoost,
                                   ClearIslandStone, TradingVolumeBoost,
                                   IslandSellBoost};
    for (const auto list : {ReducesBuildCost, ReducesMaterialCost, ExpandsStorage, ExpandsGarrison,
                            ReducesBattleDuration, IncreasesArmySize, IncreasesIslandSlots, IncreasesMaxIslandSize,
                            IncreasesDiscoverySpeed, IncreasesShipSpeed, IncreasesTax, IncreasesBribeLimit}) {
        // The function is called twice, so both calls must hand out the same container, or the two
        // iterators would not belong together.
        keys.insert(list().begin(), list().end());
    }
    for (const EnumPopulation tier : EnumValues<EnumPopulation>()) {
        keys.insert({IncreasesPopulationProduction(tier), IncreasesCreativity(tier)});
    }
    for (const EnumRegion region : EnumValues<EnumRegion>()) {
        keys.insert(MaxKontorLevel(region).begin(), MaxKontorLevel(region).end());
    }
    return keys;
}

/// The researches that the rules ask for by name, only whether they are done.
std::set<EnumResearch> SwitchResearches() {
    using enum EnumResearch;
    // clang-format off
    return {TapAutoReplant, TapFishing, TapLimestone, TapMarmor, TapDeposit, TapClay, TapBasalt, TapIngot, TapSplash,
            UnitApprentice, UnitAdept, UnitArchmage, Bribery, BribeBoss, LootCoin, Mercenaries,
            Flagship0, Flagship0Southern, Flagship1, Flagship2, FlagshipRegionSpeed,
            DiscoveryFleet, DiscoveryMountainSize, DiscoveryRiverCount, DiscoveryNormalFertility, DiscoveryUnlockCorners,
            DiscoveryMilitia, DiscoveryRangedMilitia, DiscoveryOutpost, DiscoveryPortal0, DiscoveryPortal1,
            DiscoveryRevealBosses, ClearIsland, ClearIslandPlanks, SquareIslands, Scouts,
            OpenMarbleDeposit, OpenCoalDepositSouthern};
    // clang-format on
}

// Gathers the keys that have an effect, then holds every research of the catalog against them. A
// key in both sets is judged as measured, so it needs a BaseValue above 0 even if it also unlocks
// something.
void CheckResearch(const Catalog& catalog, Problems& problems) {
    std::set<EnumResearch> measured = MeasuredResearches();
    std::set<EnumResearch> switches = SwitchResearches();
    for (const GameEntityData* entity : catalog.Entities) {
        // Whatever key a record holds goes in unchecked, since the sets are later searched only
        // for the keys of researches in the catalog.
        switches.insert(entity->UnlockResearch);
        if (const auto* post = ComponentOf<Trading>(*entity)) switches.insert(post->UnlocksWithResearch);
    }
    for (const RegionData* region : catalog.Regions) {
        switches.insert(region->UnlocksWithResearch);
        for (const RegionFertilityData& offer : region->Fertilities) switches.insert(offer.RequiredResearch);
        for (const RegionDepositData& offer : region->Deposits) switches.insert(offer.RequiredResearch);
    }
    for (const ShipData* ship : catalog.Ships) {
        switches.insert({ship->TeleportsIfEmptyWith, ship->_CanChangeRegion.Research});
        // These researches change a ship's numbers, as CheckShip shows when it adds a BaseValue to
        // the slots, so a value of 0 would do nothing.
        measured.insert({ship->_StorageSlots.Research, ship->_StorageSize.Research, ship->_TravelSpeed.Research});
    }

    // The count starts at 14, so the size researches must add at least 26 to reach 40.
    int largestIsland = UNRESEARCHED_ISLAND;
    for (const ResearchData* research : catalog.Researches) {
        const Verdict verdict(problems, "Research", research->Key);
        verdict.Unless(research->BaseCost > 0, "it is free");
        verdict.Unless(measured.contains(research->Key) ? research->BaseValue > 0 : switches.contains(research->Key),
                       "it changes nothing");
        // The rules above hold for every research, those below for the ones that enlarge islands.
        if (!Contains(EnumResearchExtensions::IncreasesMaxIslandSize(), research->Key)) continue;
        verdict.Unless(research->BaseValue % 2 == 0, "island sizes go in steps of 2");
        // An infinite research is left out of the sum, so the finite ones must reach the largest
        // size by themselves.
        if (!research->IsInfinite()) largestIsland += research->BaseValue;
    }
    Verdict(problems, "Research", "IslandSize")
        .Unless(largestIsland >= LARGEST_ISLAND, "the trees end at size {}, not {}", largestIsland, LARGEST_ISLAND);
}

// An empty cost fails too, and is tested first because front() needs an element.
bool StartsWithCoin(const std::vector<ResourceItem>& cost) {
    return !cost.empty() && cost.front().Resource == EnumResource::Coin;
}

/// The weakest blow that still hurts every player type, whatever takes its sting.
constexpr int SMALLEST_RANGED_DAMAGE = 3;

// Rules for both sides come first, then those for player types, which return early, and last those
// for orcs.
void CheckUnit(const Catalog& catalog, const UnitData& unit, const Verdict& verdict) {
    const std::string name = EnumName(unit.Key);
    verdict.Unless(unit.Health >= 1 && unit.MinDamage >= 0 && unit.Accuracy >= 0 && unit.Accuracy <= 1,
                   "its Health, MinDamage or Accuracy is out of bounds");
    // Comparing the two truth values checks both directions: an OrcBoss without IsBoss is
    // reported, and so is any other unit that has it.
    verdict.Unless(unit.IsBoss == name.starts_with("OrcBoss"), "bosses are IsBoss, and nobody else is");
    // A unit must be available to the player exactly when its name does not begin with Orc. That
    // prefix covers OrcBoss too, so a boss can't be a player type.
    verdict.Unless(unit.IsAvailableForPlayer != name.starts_with("Orc"), "it is on the wrong side");
    verdict.Unless(StartsWithCoin(unit.Cost), "its Cost must begin with Coin");
    verdict.CheckCost(unit.Cost);
    verdict.Unless(unit.IsBoss || unit.CarthographyLoot == 0,
                   "only a boss pays cartography, or summoned and revived units would pay without end");
    // Some traits act for one side only, and would promise what never happens on the other.
    const bool hasCampTrait =
        unit.HasArmageddon || unit.HasLightningBolt || unit.HasConfusion || unit.HasSummon || unit.HasRevive;
    const bool hasPlayerTrait =
        unit.HasEncourage || unit.HasRescuer || unit.HasPillage || unit.HasBurnout || unit.HasChaoticSpellcasting;
    // The conditional splits by side. A player type may have no camp trait; an orc may have no
    // player trait, and a camp trait only if it is a boss.
    verdict.Unless(unit.IsAvailableForPlayer ? !hasCampTrait : !hasPlayerTrait && (!hasCampTrait || unit.IsBoss),
                   "it has a trait that does nothing on its side");
    if (unit.IsAvailableForPlayer) {
        // Each drum takes a minute off, so one that weighed in the siege's length could never make it instant.
        verdict.Unless(!unit.HasEncourage || (unit.HasSupporter && unit.CampCost == 0),
                       "an encouraging unit is a Supporter with a CampCost of 0");
        verdict.Unless(!unit.HasBulletproof, "a bulletproof player type makes some battles endless");
        return;
    }
    verdict.Unless(unit.CampCost >= 1, "a CampCost is at least 1");
    // Ranged orcs have a higher floor: with a MinDamage of 2 a melee orc can pass while a ranged
    // one is reported, and 3 is enough for both.
    verdict.Unless(unit.HasAttack() && unit.MinDamage > 0 && !unit.HasSupporter &&
                       (!unit.Ranged || unit.MinDamage >= SMALLEST_RANGED_DAMAGE),
                   "a battle against an orc that does no harm may never end");
    const UnitData* related = catalog.Unit(unit.RelatedUnit);
    // A boss needs no related unit. For the others the pointer is tested before it is read, so a
    // missing relation is reported like a wrong one.
    verdict.Unless(unit.IsBoss || (related && related->IsAvailableForPlayer), "an orc mirrors a player type");
}

/// Every camp that the generator can ask for must get troops, and every island a boss; and every orc must turn up.
void CheckCamps(const Catalog& catalog, Problems& problems) {
    // Collects over all regions and sizes, so one fitting place anywhere is enough for an orc.
    std::set<const UnitData*> seen;
    for (const RegionData* region : catalog.Regions) {
        const Verdict verdict(problems, "Region", region->Key);
        for (int size = SMALLEST_ISLAND; size <= LARGEST_ISLAND; size += 2) {
            const UnitData* boss = nullptr;
            std::vector<CampRequirement> troops;
            // The budgets at which a gap could begin.
            std::vector<int> budgets = {1};
            for (const UnitData* unit : catalog.Units) {
                if (unit->IsAvailableForPlayer) continue;
                // Bosses rank by CampCost, and a tie keeps the one that comes first in the
                // catalog. One that is outranked wherever it could lead is not marked as seen by
                // leading.
                const bool outranks = !boss || unit->CampCost > boss->CampCost;
                if (outranks && unit->CanBeBossForIsland(region->Key, size)) boss = unit;
                if (!unit->CanBeOnIsland(region->Key, size)) continue;
                seen.insert(unit);
                troops.push_back(unit->RequirementsForIsland(region->Key));
                // Troops can run out just past the upper limit of one of them, so trying those
                // points replaces trying every budget. With limits of 50 and 200, the budgets
                // tried are 1, 51 and 201.
                budgets.push_back(troops.back().MaxCampSize + 1);
            }
            // This may insert null, which changes nothing, because the set is later searched only
            // for units of the catalog.
            seen.insert(boss);
            verdict.Unless(boss, "some island sizes have no boss");
            for (const int budget : budgets) {
                const auto fits = [&](const CampRequirement& rule) { return rule.CanBeInCamp(size, budget, true); };
                // Budgets above 4000 pass untried, such as the 4001 that follows from a limit of
                // 4000. If no troops fit the island at all, budget 1 is still tried and reported.
                verdict.Unless(budget > LARGEST_CAMP || std::ranges::any_of(troops, fits),
                               "a camp of strength {} can be empty", budget);
            }
        }
    }
    for (const UnitData* unit : catalog.Units) {
        Verdict(problems, "Unit", unit->Key)
            .Unless(unit->IsAvailableForPlayer || seen.contains(unit), "no camp has it");
    }
}

void CheckShip(const Catalog& catalog, const ShipData& ship, const Verdict& verdict) {
    const ResearchData* moreSlots = catalog.Research(ship._StorageSlots.Research);
    // Without a refitting research the original slots stand alone.
    const int slots = ship._StorageSlots.OriginalValue + (moreSlots ? moreSlots->BaseValue : 0);
    // The upper bound is strict to leave room for the custodian's slot: 2 slots and a research
    // worth 1 make 3, so the maximum must be at least 4.
    verdict.Unless(slots >= 1 && slots < ShipData::MAX_STORAGE_SLOTS, "it has {} slots, and a custodian adds one",
                   slots);
    verdict.Unless(!moreSlots || ship.Key == EnumShip::Flagship1, "only Flagship1 is refitted with new slots");
    verdict.Unless(
        ship._StorageSize.OriginalValue > 0 && ship._TravelSpeed.OriginalValue > 0 && ship._TravelSpeedHighSea > 0,
        "its size and speeds must be above 0");
    verdict.Unless(ship.Sinkable != EnumName(ship.Key).starts_with("Flagship"),
                   "flagships are not Sinkable, and all others are");
    verdict.Unless(StartsWithCoin(ship.BaseCost), "its BaseCost must begin with Coin");
    verdict.CheckCost(ship.BaseCost);
    verdict.CheckCost(ship.BuildCost);
}

/// A trading post draws an offer for each tier number at once, also while every pack is off.
void CheckTradeOffers(const Catalog& catalog, Problems& problems) {
    const auto& goods = catalog.Managers.Require<GlobalResourceManager>().ResourcePopulation.List;
    for (int number = 0; number < TRADE_TIERS; ++number) {
        // A tier that belongs to an add-on does not count, and neither does a population without
        // tier data, so a match is there for every player.
        const auto isOfTier = [&](EnumPopulation population) {
            const PopulationTierData* tier = catalog.Tier(population);
            return tier && tier->Tier == number && tier->UnlocksWithDLC == EnumAddOn::None;
        };
        // A mercenary that waits for a custodian does not count either, since a trader could not
        // rely on it.
        const auto isMercenary = [&](const UnitData* unit) {
            return unit->IsAvailableForPlayer && unit->HasMercenaries && unit->UnlockCustodian == EnumCustodian::None &&
                   isOfTier(unit->UnlockPopulation);
        };
        const Verdict verdict(problems, "Tier", std::to_string(number));
        // The projection passes the Population of each mapping to isOfTier, which knows nothing of
        // goods.
        verdict.Unless(std::ranges::any_of(goods, isOfTier, &ResourcePopulationMapping::Population),
                       "traders find no good of this tier");
        verdict.Unless(std::ranges::any_of(catalog.Units, isMercenary), "traders find no mercenary of this tier");
    }
}

}  // namespace

void CheckTables(const Catalog& catalog, Problems& problems) {
    CheckResearch(catalog, problems);
    for (const UnitData* unit : catalog.Units) CheckUnit(catalog, *unit, {problems, "Unit", unit->Key});
    CheckCamps(catalog, problems);
    for (const ShipData* ship : catalog.Ships) CheckShip(catalog, *ship, {problems, "Ship", ship->Key});
    CheckTradeOffers(catalog, problems);
}

}  // namespace rz
