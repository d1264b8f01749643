/*
 * Checks tiers, regions, houses and a few entities that are asked for by name, and files each
 * broken rule as a problem. CheckSettlement walks the catalogue and hands each record to its
 * check, along with a Verdict that carries the record's name. The checks change nothing in the
 * catalogue and do not stop at the first problem, so later conditions have to cope with a null
 * that an earlier one has reported.
 */
#include "content-check/Rules.h"
#include "economy/population/House.h"
#include "economy/production/Monument.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "military/camp/EnemyCamp.h"
#include "world/generation/MapGenerator.h"

namespace rz {
namespace {

/// Tax rates are multiplied by two percentages and then by each other, so their denominators must stay small.
constexpr int TAX_DENOMINATOR = 3600;
/// Consumption meets only the difficulty's quarters, and can be finer.
constexpr int CONSUMPTION_DENOMINATOR = 57600;
constexpr int HIGHEST_TIER = 4;

/// The tutorial and the statistics ask for these.
constexpr std::array NAMED_ENTITIES = {"Forest",       "Lumberjack", "Forester",   "Well",    "Fisherman",
                                       "SausageMaker", "SawWorks",   "CiderMaker", "Sawmill", "Sheepfarm"};

/// What the generator may put on a region's first island, whatever has been researched.
struct StartingNature {
    std::vector<EnumFertility> Fertilities;
    std::vector<EnumDeposit> Deposits;
};

// These lists are kept by hand and have to agree with what the generator places. A region without
// a case of its own is held to potatoes and no deposits.
StartingNature StartingNatureOf(EnumRegion region) {
    using F = EnumFertility;
    using D = EnumDeposit;
    switch (region) {
        case EnumRegion::Normal: return {{F::Apples, F::Wheat, F::Hops, F::Honey}, {D::Copper, D::Coal, D::Iron}};
        case EnumRegion::Southern:
            return {{F::Tea, F::SugarCane, F::Coffee, F::Tobacco}, {D::Copper, D::Coal, D::Clay, D::Gemstone}};
        case EnumRegion::Northern: return {{}, {D::Coal, D::Halite, D::SpermWhale, D::Zinc}};
        default: return {{F::Potatoes}, {}};
    }
}

// A tax of 1/48 passes, as 3600 / 48 = 75, but 1/7 leaves a remainder of 2 and fails. A
// denominator of 128 is too fine for a tax, yet passes for consumption, as 57600 / 128 = 450. Zero
// passes and negative rates fail.
bool Divides(Rational rate, int denominator) {
    return rate.Numerator >= 0 && denominator % rate.Denominator == 0;
}

void CheckNeeds(const PopulationTierData& tier, const PopulationWantsData& needs, const Verdict& verdict) {
    // This runs once for the basic and once for the luxury needs, so a tier with a follower must
    // have something in both lists. The last tier may leave either empty.
    verdict.Unless(!tier.FollowingPopulation || !needs.ConsumedResources.empty() || !needs.Effects.empty(),
                   "without both basic and luxury needs its houses can never be upgraded");
    const auto checkTax = [&](Rational tax) {
        verdict.Unless(Divides(tax, TAX_DENOMINATOR), "a tax's denominator must divide {}", TAX_DENOMINATOR);
        // The two lists are told apart by address, so needs must refer to the tier's own member
        // and not to a copy.
        verdict.Unless(tax == 0 || &needs == &tier.LuxuryNeeds, "only luxuries yield tax");
    };
    for (const PopulationConsumptionData& need : needs.ConsumedResources) {
        verdict.Unless(IsIslandGood(need.ConsumedResource), "{} is no island good", EnumName(need.ConsumedResource));
        // Divides lets zero through, so a consumption of nothing has to be ruled out separately.
        verdict.Unless(need.ConsumedAmount > 0 && Divides(need.ConsumedAmount, CONSUMPTION_DENOMINATOR),
                       "a consumption's denominator must divide {}", CONSUMPTION_DENOMINATOR);
        checkTax(need.ProductionAmount);
    }
    for (const PopulationEffectData& need : needs.Effects) checkTax(need.ProductionAmount);
}

void CheckTier(const Catalog& catalog, const PopulationTierData& tier, const Verdict& verdict) {
    verdict.Unless(tier.Tier >= 0 && tier.Tier <= HIGHEST_TIER, "trade limits exist for tiers 0 to {}", HIGHEST_TIER);
    verdict.Unless(tier.PopulationPerHouse >= House::MinimalPopulation, "its houses are too small");
    verdict.Unless(tier.ProducedResource != EnumResource::None && !IsIslandGood(tier.ProducedResource),
                   "tax is a global good or a unit");
    verdict.Unless(!IsIslandGood(tier.ProducedPalaceProgress), "palace progress is a global good");
    // Each step must go to a higher value of the enum, which also keeps a chain of tiers from
    // running in a circle.
    verdict.Unless(!tier.FollowingPopulation || tier.FollowingPopulation->Population > tier.Population,
                   "its FollowingPopulation is not a later tier");
    verdict.Unless(catalog.HomeOf(tier.Population), "no region has it");
    CheckNeeds(tier, tier.BasicNeeds, verdict);
    CheckNeeds(tier, tier.LuxuryNeeds, verdict);
}

// The pointer to member lets one function serve both fertilities and deposits. Each expected value
// must be offered without research or pack; further offers may carry conditions, and an empty list
// asks for nothing.
template <class Offer, class E>
void CheckStartingOffers(const std::vector<Offer>& offers, E Offer::*key, const std::vector<E>& expected,
                         const Verdict& verdict) {
    for (const E value : expected) {
        const auto offer = std::ranges::find(offers, value, key);
        verdict.Unless(offer != offers.end() && offer->RequiredResearch == EnumResearch::None &&
                           offer->RequiredAddOn == EnumAddOn::None,
                       "its first island needs {} without conditions", EnumName(value));
    }
}

void CheckForests(const RegionData& region, const Verdict& verdict) {
    // Progress counts only forests without a fertility as wild trees to fell by hand, so a region
    // without one would lack that first source.
    verdict.Unless(std::ranges::count(region.Forests, EnumFertility::None, &RegionForestData::Fertility) > 0,
                   "it needs a forest that grows on every island");
    for (const RegionForestData& forest : region.Forests) {
        const auto* field = forest.Forest ? ComponentOf<ResourceField>(*forest.Forest) : nullptr;
        verdict.Unless(field && forest.Weight > 0, "a forest needs a ResourceField and a Weight");
        // A missing field has been reported just above, so it passes here, and the prefab is read
        // only for the Northern region.
        verdict.Unless(!field || region.Key != EnumRegion::Northern ||
                           field->ResourcePrefab.Prototype().Require<Resource>().IsSelfHeated,
                       "its wild trees would freeze");
    }
}

void CheckRegion(const Catalog& catalog, const RegionData& region, const Verdict& verdict) {
    const std::vector<EnumPopulation>& tiers = region.AvailablePopulations;
    // Tiers 2, 3, 4 pass, while 2, 4 leaves a gap and 3, 2 runs backwards.
    const auto isGap = [](EnumPopulation a, EnumPopulation b) { return ToInt(a) + 1 != ToInt(b); };
    verdict.Unless(!tiers.empty() && std::ranges::adjacent_find(tiers, isGap) == tiers.end(),
                   "its tiers must be consecutive and ascending");
    verdict.Unless(region.Kontor && region.Kontor->IsKontor, "its Kontor is no trading post");
    verdict.Unless(region.Garrison, "it has no Garrison");
    const StartingNature start = StartingNatureOf(region.Key);
    CheckStartingOffers(region.Fertilities, &RegionFertilityData::Fertility, start.Fertilities, verdict);
    CheckStartingOffers(region.Deposits, &RegionDepositData::Deposit, start.Deposits, verdict);
    CheckForests(region, verdict);

    // Only entities that can be built outright count, so a mine or farm that exists merely as an
    // upgrade does not satisfy the checks below.
    const auto hasEntity = [&](auto matches) {
        return std::ranges::any_of(catalog.Entities, [&](const GameEntityData* entity) {
            return entity->IsBuildable && entity->Region == region.Key && matches(*entity);
        });
    };
    for (const RegionDepositData& offer : region.Deposits) {
        verdict.Unless(hasEntity([&](const GameEntityData& entity) { return entity.NeededDeposit == offer.Deposit; }),
                       "nothing there works {}", EnumName(offer.Deposit));
        // A tap on a deposit offers the first mine that is available, so a researched one must not come first.
        const auto mine = std::ranges::find_if(catalog.Entities, [&](const GameEntityData* entity) {
            return entity->IsBuildable && entity->Region == region.Key && entity->NeededDeposit == offer.Deposit;
        });
        // With no mine at all the search gives end(), which passes because the check before has
        // already reported it.
        verdict.Unless(mine == catalog.Entities.end() || (*mine)->UnlockResearch == EnumResearch::None,
                       "the first mine of {} needs research; list the plain one first", EnumName(offer.Deposit));
    }
    for (const RegionFertilityData& offer : region.Fertilities) {
        verdict.Unless(
            hasEntity([&](const GameEntityData& entity) { return entity.NeededFertility == offer.Fertility; }),
            "nothing there needs {}", EnumName(offer.Fertility));
    }
    // Only these two regions must have a palace that can be built.
    if (region.Key == EnumRegion::Normal || region.Key == EnumRegion::Southern) {
        verdict.Unless(hasEntity(ComponentOf<Monument>), "it has no palace");
    }
}

// Entities that are no houses pass untouched. A house must stand in the region where its tier
// lives, and its upgrade must be a house of that same region; the top level has no upgrade to
// check.
void CheckHouse(const Catalog& catalog, const GameEntityData& entity, const Verdict& verdict) {
    const auto* house = ComponentOf<House>(entity);
    if (!house) return;
    const RegionData* home = catalog.HomeOf(house->Data->Population);
    verdict.Unless(home && home->Key == entity.Region, "its tier does not live in its region");
    if (!house->UpgradesTo) return;
    verdict.Unless(ComponentOf<House>(*house->UpgradesTo) && house->UpgradesTo->Region == entity.Region,
                   "it must upgrade to a house of its region");
}

}  // namespace

void CheckSettlement(const Catalog& catalog, Problems& problems) {
    for (const PopulationTierData* tier : catalog.Tiers)
        CheckTier(catalog, *tier, {problems, "Tier", tier->Population});
    for (const RegionData* region : catalog.Regions) CheckRegion(catalog, *region, {problems, "Region", region->Key});
    for (const GameEntityData* entity : catalog.Entities) {
        CheckHouse(catalog, *entity, {problems, "Entity", entity->Identifier});
    }
    for (const char* name : NAMED_ENTITIES) {
        // The lookup goes by identifier, so renaming one of these entities in the content shows up
        // here.
        Verdict(problems, "Entity", name).Unless(catalog.Entity(name), "the game asks for it by name");
    }
    const GameEntityData* camp = catalog.Managers.Require<MapGenerator>().SectorCamp;
    // The camp is tested for null before its component is looked up, so an unset SectorCamp gives
    // the same problem as one of the wrong kind.
    Verdict(problems, "Game", "Generator").Unless(camp && ComponentOf<EnemyCamp>(*camp), "SectorCamp is no EnemyCamp");
}

}  // namespace rz
