/*
 * Decides how many islands the empire has, what stands on them and how their terrain is generated.
 * ForScale copies its plans from a fixed list of twelve, shrinking them for small scales and
 * repeating them for large ones. Terrain then turns one plan into settings for the map generator,
 * with the island's number choosing which fertilities are missing.
 */
#include "empire/IslandPlan.h"

#include "core/content/RegionData.h"
#include "platform/base/Numbers.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

using enum EnumPopulation;

/// With the first five, every region is settled and every tier lives somewhere.
constexpr int FEWEST_ISLANDS = 5;
constexpr int SMALLEST_SIZE = 20;
/// An island lacks one in so many of its region's fertilities.
constexpr int FERTILITY_GAP = 5;
/// Fields of each deposit beyond the first. The north has to keep its furnaces burning.
constexpr int EXTRA_DEPOSITS = 1;
constexpr int EXTRA_DEPOSITS_NORTH = 5;

// The order matters: small scales keep only the head of the list, so the first five entries must
// cover every region and tier between them. Only the second and third have a palace stage.
std::vector<IslandPlan> TwelveIslands() {
    return {
        {EnumRegion::Normal, 22, {{Colonists, 20}, {Homesteaders, 25}}, 55},
        {EnumRegion::Normal, 40, {{Rovodazer, 90}, {Merchants, 70}, {Townsmen, 50}, {Homesteaders, 20}}, 300, 4},
        {EnumRegion::Southern, 36, {{Workers, 90}, {Farmers, 55}}, 200, 2},
        {EnumRegion::Northern, 32, {{Scientists, 40}, {Explorers, 40}}, 130},
        {EnumRegion::HighSeas, 40, {{Archmages, 25}, {Adepts, 30}, {Apprentices, 35}}, 90},
        {EnumRegion::Normal, 38, {{Merchants, 80}, {Townsmen, 60}, {Homesteaders, 20}}, 240},
        {EnumRegion::Southern, 34, {{Workers, 65}, {Farmers, 55}}, 180},
        {EnumRegion::Normal, 36, {{Townsmen, 70}, {Colonists, 60}, {Homesteaders, 20}}, 210},
        {EnumRegion::Northern, 30, {{Scientists, 25}, {Explorers, 45}}, 110},
        {EnumRegion::Normal, 38, {{Rovodazer, 70}, {Merchants, 50}, {Homesteaders, 20}}, 240},
        {EnumRegion::Southern, 34, {{Workers, 50}, {Farmers, 70}}, 170},
        {EnumRegion::Normal, 36, {{Merchants, 40}, {Colonists, 80}, {Homesteaders, 40}}, 200},
    };
}

// Scales land, houses and workshops by the same share. The side shrinks by the square root, so
// that the area follows the share, and stays even: size 40 at a share of 0.5 gives 28.28 and is
// rounded to 28, while 90 houses become 45.
void Shrink(IslandPlan& plan, double share) {
    const auto part = [share](int count) { return std::max(2, RoundToInt(count * share)); };
    plan.Size = std::max(SMALLEST_SIZE, 2 * RoundToInt(plan.Size * std::sqrt(share) / 2));
    plan.Producers = part(plan.Producers);
    for (IslandPlan::Quarter& quarter : plan.Quarters) quarter.Houses = part(quarter.Houses);
}

}  // namespace

std::vector<IslandPlan> IslandPlan::ForScale(double scale) {
    const std::vector<IslandPlan> twelve = TwelveIslands();
    const double wanted = scale * static_cast<double>(twelve.size());
    std::vector<IslandPlan> plans;
    // Scale 0.25 wants 3 islands, so 5 are made and each shrinks to a share of 0.6. Scale 2 wants
    // 24, so the list is gone through twice at full size.
    for (int i = 0; i < std::max(FEWEST_ISLANDS, RoundToInt(wanted)); ++i) {
        IslandPlan& plan = plans.emplace_back(twelve[static_cast<size_t>(i) % twelve.size()]);
        if (wanted < FEWEST_ISLANDS) Shrink(plan, wanted / FEWEST_ISLANDS);
        // The new plan is already counted, so the thirteenth is the first repeat.
        if (plans.size() <= twelve.size()) continue;
        // A region has one palace, and the high seas have one island.
        plan.PalaceStage.reset();
        if (plan.Region == EnumRegion::HighSeas) {
            // The new plan is complete before it is assigned, so it can still take over the old
            // number of producers.
            plan = {EnumRegion::Normal, 28, {{Merchants, 25}, {Townsmen, 30}, {Colonists, 35}}, plan.Producers};
        }
    }
    return plans;
}

MapGeneratorSettings IslandPlan::Terrain(int number) const {
    if (Region == EnumRegion::HighSeas) {
        MapGeneratorSettings isle(EnumSpecialIslandType::IsleOfMagicians);
        // Keeps the mountains as dense as on the original map, and so must come before MapSize is
        // replaced. If 10 mountains stood on 20 by 20 fields, a Size of 40 would get 40.
        isle.MountainCount = isle.MountainCount * Size * Size / (isle.MapSize.x * isle.MapSize.y);
        isle.MapSize = {Size, Size};
        return isle;
    }
    MapGeneratorSettings settings(Size);
    settings.Region = Region;
    const RegionData& region = *EnumRegionExtensions::Data(Region);
    for (const RegionFertilityData& entry : region.AvailableFertilities()) {
        // The island's number serves as a running counter that starts at a different place for
        // each island. Number 1 counts 2, 3, 4, 5 and so skips the fourth fertility, number 2 the
        // third. Numbers that are five apart skip the same ones.
        if (++number % FERTILITY_GAP != 0) settings.FertilityPool.Add(entry.Fertility);
    }
    for (const RegionDepositData& entry : region.AvailableDeposits()) settings.DepositPool.Add(entry.Deposit);
    // Asks for as many types as the pools hold, so the pools must be filled first.
    settings.FertilityTypeCount = settings.FertilityPool.Count();
    settings.DepositTypeCount = settings.DepositPool.Count();
    // With 3 types of deposit, the north gets 15 extra fields and other regions 3.
    settings.DepositExtraCount =
        (Region == EnumRegion::Northern ? EXTRA_DEPOSITS_NORTH : EXTRA_DEPOSITS) * settings.DepositTypeCount;
    settings.KontorLevel = MAX_INT;
    // Comes last, so that it works on the finished settings.
    settings.PostProcess();
    return settings;
}

}  // namespace rz
