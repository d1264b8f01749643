#include "content-check/Pacing.h"

#include <cmath>

#include "content-check/Rules.h"
#include "content-check/Work.h"
#include "economy/population/House.h"
#include "economy/production/Monument.h"
#include "economy/production/Shipyard.h"

namespace rz {
namespace {

constexpr double HOUR = 3600;
/// Longer than any chain; ends a chain that feeds itself.
constexpr int DEEPEST_CHAIN = 10;

// The player that the estimates assume.
constexpr int TUTORIAL_HOUSES = 12;
constexpr int TUTORIAL_LUMBERJACKS = 2;
constexpr int HOUSES_OF_A_PASSING_TIER = 30;
constexpr int HOUSES_OF_THE_PALACE_TIER = 100;
constexpr double HOURS_BETWEEN_VISITS = 4;

double CreativityPerDay(int inhabitants) {
    constexpr double DAILY_AT_KNEE = 240;
    constexpr double KNEE = 300;
    const double share = inhabitants / KNEE;
    return DAILY_AT_KNEE * (share < 1 ? share : std::pow(1.25, std::log2(share)));
}

/// The producer that a player would use first: one that needs no research, then one of the region.
const GameEntityData* PlainProducer(const Catalog& catalog, EnumResource good, EnumRegion region) {
    const auto rank = [&](const GameEntityData* entity) {
        return std::tuple(entity->IsUnlockedByResearch(), entity->Region != region, entity->UnlockTier);
    };
    const GameEntityData* best = nullptr;
    for (const GameEntityData* entity : catalog.Entities) {
        if ((!best || rank(entity) < rank(best)) && Work::Of(*entity).HourlyYield(good) > 0) best = entity;
    }
    return best;
}

/// The hours that one plain producer of each good needs for a list of goods, working side by side.
double HoursToMake(const Catalog& catalog, const std::vector<ResourceItem>& goods) {
    double hours = 0;
    for (const ResourceItem item : goods) {
        const GameEntityData* producer = PlainProducer(catalog, item.Resource, EnumRegion::Normal);
        if (!producer || !IsIslandGood(item.Resource)) continue;
        hours = std::max(hours, item.Amount / Work::Of(*producer).HourlyYield(item.Resource));
    }
    return hours;
}

/// The wood for the tutorial's village, and the wait for the two researches that it asks for.
double MinutesToColonists(const Catalog& catalog) {
    const Town village(catalog, *catalog.Tier(EnumPopulation::Homesteaders), TUTORIAL_HOUSES);
    double hours = 0;
    for (const GameEntityData* entity : catalog.Entities) {
        if (entity->UnlockTier != EnumPopulation::Homesteaders || !entity->IsBuildable) continue;
        if (entity->IsUnlockedByResearch() || entity->IsUnlockedByCustodian() || entity->IsKontor) continue;
        const auto busy = village.Buildings.find(entity);
        const double producers = busy == village.Buildings.end() ? 1 : std::ceil(busy->second);
        const double count = ComponentOf<House>(*entity) ? TUTORIAL_HOUSES : producers;
        hours += count * HoursToMake(catalog, entity->RawCost) / TUTORIAL_LUMBERJACKS;
    }
    constexpr int STARTING_CREATIVITY = 1;
    const int lacking = catalog.Research(EnumResearch::InstantMilitia)->BaseCost +
                        catalog.Research(EnumResearch::Sawmill)->BaseCost - STARTING_CREATIVITY;
    return (hours + lacking / village.DailyCreativity * 24) * 60;
}

/// The first shipyard and its first ship, a visit to send it off, and the voyage.
double HoursToSecondIsland(const Catalog& catalog) {
    const ShipData& cog = *catalog.Ship(EnumShip::Merchant0);
    const GameEntityData* firstYard = nullptr;
    for (const GameEntityData* entity : catalog.Entities) {
        const auto* yard = ComponentOf<Shipyard>(*entity);
        if (!yard || !Contains(yard->AvailableShips, cog.Key)) continue;
        if (!firstYard || entity->UnlockTier < firstYard->UnlockTier) firstYard = entity;
    }
    const double voyage = ShipData::BaseMoveDuration * (1 + 1 / cog._TravelSpeed.OriginalValue) / HOUR;
    return (firstYard ? HoursToMake(catalog, firstYard->RawCost) : 0) + HoursToMake(catalog, cog.BuildCost) +
           HOURS_BETWEEN_VISITS + voyage;
}

/// The research trees of the tiers on the way, one after the other, and then the palace's stages.
double DaysToPalace(const Catalog& catalog) {
    const PopulationTierData* tier = catalog.Tier(EnumPopulation::Homesteaders);
    double days = 0;
    for (; tier->FollowingPopulation && tier->FollowingPopulation->Population > tier->Population;
         tier = tier->FollowingPopulation) {
        days += Town(catalog, *tier, HOUSES_OF_A_PASSING_TIER).TreeDays();
    }
    int progress = 0;
    double hoursOfGoods = 0;
    for (const GameEntityData* entity : catalog.Entities) {
        const auto* palace = ComponentOf<Monument>(*entity);
        if (!palace || !palace->UpgradesTo || palace->PalaceOf != tier->Population) continue;
        progress = std::max(progress, palace->RawUpgradeRequirement.Amount);
        hoursOfGoods += HoursToMake(catalog, palace->RawUpgradeCost);
    }
    return days + std::max(hoursOfGoods, progress / Town(catalog, *tier, HOUSES_OF_THE_PALACE_TIER).HourlyTax) / 24;
}

double Hourly(Rational perSecond, int inhabitants) {
    return static_cast<double>(perSecond.Numerator) * inhabitants * HOUR / static_cast<double>(perSecond.Denominator);
}

}  // namespace

Town::Town(const Catalog& catalog, const PopulationTierData& tier, int houses) : Fields(houses) {
    const int inhabitants = houses * tier.PopulationPerHouse;
    const RegionData* home = catalog.HomeOf(tier.Population);
    for (const PopulationWantsData* needs : {&tier.BasicNeeds, &tier.LuxuryNeeds}) {
        for (const PopulationConsumptionData& need : needs->ConsumedResources) {
            Supply(catalog, home ? home->Key : EnumRegion::None, need.ConsumedResource,
                   Hourly(need.ConsumedAmount, inhabitants), 0);
            HourlyTax += Hourly(need.ProductionAmount, inhabitants);
        }
        for (const PopulationEffectData& need : needs->Effects) HourlyTax += Hourly(need.ProductionAmount, inhabitants);
    }
    DailyCreativity = CreativityPerDay(inhabitants);
    for (const ResearchData* research : catalog.Researches) {
        if (research->Population == tier.Population) TreeCost += research->BaseCost;
    }
}

void Town::Supply(const Catalog& catalog, EnumRegion region, EnumResource good, double hourly, int depth) {
    const GameEntityData* producer = PlainProducer(catalog, good, region);
    if (!producer || depth > DEEPEST_CHAIN) return;
    const Work work = Work::Of(*producer);
    const double count = hourly / work.HourlyYield(good);
    Buildings[producer] += count;
    Fields += count * work.Fields;
    for (const ResourceItem input : work.Takes) {
        Supply(catalog, producer->Region, input.Resource, count * work.CyclesPerHour() * input.Amount, depth + 1);
    }
}

double Town::BuildingCount() const {
    double count = 0;
    for (const auto& [building, share] : Buildings) count += share;
    return count;
}

Pacing::Pacing(const Catalog& catalog)
    : MinutesToColonists(rz::MinutesToColonists(catalog)),
      HoursToSecondIsland(MinutesToColonists / 60 + rz::HoursToSecondIsland(catalog)),
      DaysToPalace(rz::DaysToPalace(catalog)) {}

void CheckPacing(const Catalog& catalog, Problems& problems) {
    const Pacing pacing(catalog);
    Verdict(problems, "Pacing", "Colonists")
        .Unless(pacing.MinutesToColonists <= 60, "{:.0f} minutes, not within an hour", pacing.MinutesToColonists);
    Verdict(problems, "Pacing", "SecondIsland")
        .Unless(pacing.HoursToSecondIsland <= 24, "{:.0f} hours, not on the first day", pacing.HoursToSecondIsland);
    Verdict(problems, "Pacing", "Palace")
        .Unless(pacing.DaysToPalace >= 14 && pacing.DaysToPalace <= 35, "{:.0f} days, not two to five weeks",
                pacing.DaysToPalace);
}

}  // namespace rz
