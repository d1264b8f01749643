/*
 * Finds the researches behind an effect by composing enumerator names and looking them up in
 * EnumResearch. ByTier tries a prefix with the name of each EnumPopulation value, and
 * KontorLevelsByRegion does the same with levels and regions. The public lookups keep the result
 * in a function-local static, so the search runs on the first call and later calls return the same
 * object. Data goes to ResearchManager instead and takes no part in this.
 */
#include "core/content/EnumResearch.h"

#include <map>

#include "economy/research/ResearchManager.h"

namespace rz::EnumResearchExtensions {
namespace {

constexpr int HIGHEST_KONTOR_LEVEL = 4;

using Researches = std::vector<EnumResearch>;

// With the prefix "BribeLimit" just three names exist, so the map holds Merchants, Farmers and
// Workers. A mistyped prefix raises no error: it gives an empty map.
std::map<EnumPopulation, EnumResearch> ByTier(const std::string& prefix) {
    std::map<EnumPopulation, EnumResearch> found;
    for (EnumPopulation tier : EnumValues<EnumPopulation>()) {
        if (const auto research = FindEnum<EnumResearch>(prefix + EnumName(tier))) found[tier] = *research;
    }
    return found;
}

Researches OfAllTiers(const std::string& prefix) {
    Researches found;
    // The map iterates by ascending tier number, which gives the list its tier order: Infinite
    // (100) comes after Archmages (12).
    for (const auto& [tier, research] : ByTier(prefix)) found.push_back(research);
    return found;
}

EnumResearch OfTier(const std::map<EnumPopulation, EnumResearch>& researches, EnumPopulation tier) {
    // Uses find because operator[] cannot be called on a const map and a missing tier is a normal
    // case: "Production" has no entry for Infinite, which gives None.
    const auto found = researches.find(tier);
    return found != researches.end() ? found->second : EnumResearch::None;
}

std::map<EnumRegion, Researches> KontorLevelsByRegion() {
    std::map<EnumRegion, Researches> found;
    for (EnumRegion region : EnumValues<EnumRegion>()) {
        // Creates the entry before any level is looked up, so a region without such researches,
        // like Northern, still has an empty list for MaxKontorLevel to return.
        Researches& levels = found[region];
        for (int level = 0; level <= HIGHEST_KONTOR_LEVEL; ++level) {
            const std::string name = fmt::format("DiscoveryKontor{}{}", level, EnumName(region));
            if (const auto research = FindEnum<EnumResearch>(name)) levels.push_back(*research);
        }
    }
    return found;
}

}  // namespace

const ResearchData* Data(EnumResearch research) {
    return ResearchManager::GetResearchData(research);
}

const Researches& ReducesBuildCost() {
    static const Researches researches = OfAllTiers("ReducedBuildCost");
    return researches;
}

const Researches& ReducesMaterialCost() {
    static const Researches researches = OfAllTiers("ReducedMaterialCost");
    return researches;
}

const Researches& ExpandsStorage() {
    static const Researches researches = OfAllTiers("IslandStorage");
    return researches;
}

const Researches& ExpandsGarrison() {
    static const Researches researches = OfAllTiers("Garrison");
    return researches;
}

const Researches& ReducesBattleDuration() {
    static const Researches researches = OfAllTiers("BattleDuration");
    return researches;
}

const Researches& IncreasesArmySize() {
    static const Researches researches = OfAllTiers("ArmySize");
    return researches;
}

const Researches& IncreasesIslandSlots() {
    static const Researches researches = OfAllTiers("IslandSlot");
    return researches;
}

const Researches& IncreasesMaxIslandSize() {
    static const Researches researches = OfAllTiers("IslandSize");
    return researches;
}

const Researches& IncreasesDiscoverySpeed() {
    static const Researches researches = OfAllTiers("DiscoverySpeed");
    return researches;
}

const Researches& IncreasesShipSpeed() {
    static const Researches researches = OfAllTiers("ShipSpeed");
    return researches;
}

const Researches& IncreasesTax() {
    static const Researches researches = OfAllTiers("Tax");
    return researches;
}

const Researches& IncreasesBribeLimit() {
    static const Researches researches = OfAllTiers("BribeLimit");
    return researches;
}

EnumResearch IncreasesPopulationProduction(EnumPopulation population) {
    static const auto researches = ByTier("Production");
    return OfTier(researches, population);
}

EnumResearch IncreasesCreativity(EnumPopulation population) {
    static const auto researches = ByTier("Creativity");
    return OfTier(researches, population);
}

const Researches& MaxKontorLevel(EnumRegion region) {
    static const auto levels = KontorLevelsByRegion();
    // at() throws std::out_of_range for a number that is no EnumRegion value.
    return levels.at(region);
}

}  // namespace rz::EnumResearchExtensions
