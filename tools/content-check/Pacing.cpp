#include "content-check/Pacing.h"

#include <algorithm>
#include <cmath>

#include "content-check/Rules.h"
#include "content-check/Work.h"
#include "economy/population/House.h"
#include "economy/population/PopulationConsumption.h"
#include "economy/production/Monument.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/production/Shipyard.h"

namespace rz {
namespace {

constexpr double HOUR = 3600;
/// Longer than any chain; ends a chain that feeds itself.
constexpr int DEEPEST_CHAIN = 10;

// The player that the estimates assume.
constexpr int TUTORIAL_HOUSES = 12;
/// The planks in store at which the tutorial has the saw works paused, so that the wood goes into buildings.
constexpr int PLANKS_KEPT = 12;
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

/// How much wood goes into one unit of a good, through the plain producers of the temperate sea.
double WoodIn(const Catalog& catalog, EnumResource good, int depth = 0) {
    if (good == EnumResource::Wood) return 1;
    const GameEntityData* producer = PlainProducer(catalog, good, EnumRegion::Normal);
    if (!producer || depth > DEEPEST_CHAIN) return 0;
    const Work work = Work::Of(*producer);
    double wood = 0;
    for (const ResourceItem input : work.Takes) wood += input.Amount * WoodIn(catalog, input.Resource, depth + 1);
    return wood * work.CyclesPerHour() / work.HourlyYield(good);
}

/// Whole buildings for a share of work; a share that comes out whole in sums of fractions stays as it is.
double Whole(double share) {
    constexpr double SLACK = 1e-6;
    return std::ceil(share - SLACK);
}

/// The tutorial's way to the first colonists, as its sheets lead. The first lumberjack, forester, house and well are
/// paid with wood felled by hand. One lumberjack then cuts for the rest of the village with the producers of its goods
/// that take no planks, and for the woods of the saw works: a storehouse, a lumberjack and a forester. Two then cut
/// for the saw works, which runs until a dozen planks lie in store, for what takes planks, for a second of every
/// luxury producer, since an upgrade wants more than the twelve houses eat, and for the upgrade. The first battle's
/// siege passes while the village grows. Last, an orchard planted with the second luxury producers grows while the
/// rest of them is built, and the luxuries must have been met for a whole timeline of consumption.
double MinutesToColonists(const Catalog& catalog) {
    const PopulationTierData& tier = *catalog.Tier(EnumPopulation::Homesteaders);
    const Town village(catalog, tier, TUTORIAL_HOUSES);
    const GameEntityData* lumberjack = PlainProducer(catalog, EnumResource::Wood, EnumRegion::Normal);
    const GameEntityData* sawWorks = PlainProducer(catalog, EnumResource::Plank, EnumRegion::Normal);
    const double hourlyWood = Work::Of(*lumberjack).HourlyYield(EnumResource::Wood);

    double firstWood = 0;
    double laterWood = 0;
    double lastWood = 0;
    double planks = PLANKS_KEPT;
    double growing = 0;
    const auto takesPlanks = [](const GameEntityData* entity) {
        return std::ranges::any_of(entity->RawCost,
                                   [](ResourceItem item) { return item.Resource == EnumResource::Plank; });
    };
    const auto build = [&](const GameEntityData* entity, double count, double& wood) {
        if (!entity) return;
        for (const ResourceItem item : entity->RawCost) {
            if (item.Resource == EnumResource::Plank) {
                planks += count * item.Amount;
            } else {
                wood += count * item.Amount * WoodIn(catalog, item.Resource);
            }
        }
    };

    const GameEntityData* house = nullptr;
    for (const GameEntityData* entity : catalog.Entities) {
        const auto* component = ComponentOf<House>(*entity);
        if (component && component->Data == &tier && !entity->IsUnlockedByResearch()) house = entity;
    }
    build(house, TUTORIAL_HOUSES - 1, firstWood);
    for (const auto& [producer, share] : village.Buildings) {
        build(producer, Whole(share), takesPlanks(producer) ? laterWood : firstWood);
    }
    for (const GameEntityData* woods : {catalog.Entity("Storehouse"), lumberjack, catalog.Entity("Forester")}) {
        build(woods, 1, firstWood);
    }
    build(sawWorks, 1, laterWood);
    for (const auto& [producer, share] : village.LuxuryBuildings) {
        build(producer, Whole(share), takesPlanks(producer) ? laterWood : lastWood);
        const auto* crop = producer->RelatedCrop ? ComponentOf<ResourceField>(*producer->RelatedCrop) : nullptr;
        if (crop) {
            growing = std::max(growing, crop->ResourcePrefab.Prototype().Require<Resource>().Cooldown / HOUR);
        }
    }
    // The upgrade's planks come out of the dozen kept.
    const double kept = planks;
    build(house ? NextLevelOf(*house) : nullptr, 1, laterWood);
    planks = kept;

    const double hoursAlone = firstWood / hourlyWood;
    const double hoursLast = lastWood / (2 * hourlyWood);
    const double hoursTogether =
        (laterWood + planks * WoodIn(catalog, EnumResource::Plank)) / (2 * hourlyWood) + hoursLast;
    const double satisfied = PopulationConsumption::TIMELINE_SECONDS / HOUR + std::max(0.0, growing - hoursLast);
    constexpr int STARTING_CREATIVITY = 1;
    const int lacking = catalog.Research(EnumResearch::InstantMilitia)->BaseCost - STARTING_CREATIVITY;
    const double thinking = std::max(0, lacking) / village.DailyCreativity * 24;
    return (hoursAlone + hoursTogether + satisfied + thinking) * 60;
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
                   Hourly(need.ConsumedAmount, inhabitants), 0, needs == &tier.LuxuryNeeds);
            HourlyTax += Hourly(need.ProductionAmount, inhabitants);
        }
        for (const PopulationEffectData& need : needs->Effects) HourlyTax += Hourly(need.ProductionAmount, inhabitants);
    }
    DailyCreativity = CreativityPerDay(inhabitants);
    for (const ResearchData* research : catalog.Researches) {
        if (research->Population == tier.Population) TreeCost += research->BaseCost;
    }
}

void Town::Supply(const Catalog& catalog, EnumRegion region, EnumResource good, double hourly, int depth,
                  bool isLuxury) {
    const GameEntityData* producer = PlainProducer(catalog, good, region);
    if (!producer || depth > DEEPEST_CHAIN) return;
    const Work work = Work::Of(*producer);
    const double count = hourly / work.HourlyYield(good);
    Buildings[producer] += count;
    if (isLuxury) LuxuryBuildings[producer] += count;
    Fields += count * work.Fields;
    for (const ResourceItem input : work.Takes) {
        Supply(catalog, producer->Region, input.Resource, count * work.CyclesPerHour() * input.Amount, depth + 1,
               isLuxury);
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
        .Unless(pacing.MinutesToColonists <= 45, "{:.0f} minutes, not within 45", pacing.MinutesToColonists);
    Verdict(problems, "Pacing", "SecondIsland")
        .Unless(pacing.HoursToSecondIsland <= 24, "{:.0f} hours, not on the first day", pacing.HoursToSecondIsland);
    Verdict(problems, "Pacing", "Palace")
        .Unless(pacing.DaysToPalace >= 14 && pacing.DaysToPalace <= 35, "{:.0f} days, not two to five weeks",
                pacing.DaysToPalace);
}

}  // namespace rz
