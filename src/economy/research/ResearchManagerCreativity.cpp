/*
 * Works out how much creativity the inhabitants think up and pays it into the global storage.
 * CreativityFromInhabitants() gives a tier's rate per second; ProduceCreativity() adds that rate
 * to a remainder per resource and books only whole units. The sums over higher tiers and over
 * completed tiers build on the same rates and balances, the latter serving the infinite tree.
 */
#include "economy/research/ResearchManager.h"

#include <cmath>
#include <cstdint>

#include "core/content/PopulationTierData.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/population/PopulationManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/math/TimeUnits.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/ascension/EnumChallenge.h"
#include "meta/ascension/EnumCustodian.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

/// Up to this many inhabitants a tier's creativity grows in step with them; beyond, each doubling adds a quarter.
constexpr int LINEAR_INHABITANTS = 300;
constexpr float GAIN_PER_DOUBLING = 1.25f;
/// What that many inhabitants think up in a day.
constexpr float DAILY_CREATIVITY = 240;

/// The tier's creativity in multiples of `DAILY_CREATIVITY`. Only two of three inhabitants count.
float CreativityCurve(int inhabitants) {
    constexpr float linearThinkers = LINEAR_INHABITANTS * 2 / 3;
    // Integer arithmetic drops a partial thinker: 100 inhabitants count as 66, a share of 0.33.
    const float share = static_cast<float>(std::int64_t{inhabitants} * 2 / 3) / linearThinkers;
    if (inhabitants < LINEAR_INHABITANTS) return share;
    // The share is 1 at 300 inhabitants, where both formulas give 1 and so meet without a jump. At
    // 1200 it is 4, two doublings, which gives 1.25 * 1.25 = 1.5625.
    return std::pow(GAIN_PER_DOUBLING, static_cast<float>(std::log2(static_cast<double>(share))));
}

}  // namespace

int ResearchManager::CreativityBalance(const PopulationTierData* tier) const {
    return GlobalResourceManager::GlobalStorage.Balance(tier->ProducedCreativity);
}

float ResearchManager::CreativityBalanceRemainder(const PopulationTierData* tier) const {
    return CreativityRemainders.GetValueOrDefault(tier->ProducedCreativity);
}

int ResearchManager::HigherCreativityBalance(const PopulationTierData* tier) const {
    std::int64_t balance = 0;
    // Starts above the given tier, whose own balance is left out, and follows the chain until it
    // ends in null; the topmost tier gets 0.
    for (tier = tier->FollowingPopulation; tier; tier = tier->FollowingPopulation) balance += CreativityBalance(tier);
    return Saturate(balance);
}

float ResearchManager::HigherCreativityRate(const PopulationTierData* tier) const {
    float rate = 0;
    for (tier = tier->FollowingPopulation; tier; tier = tier->FollowingPopulation) {
        rate += CreativityFromInhabitants(tier->Population);
    }
    return rate;
}

// The override lets a caller ask for the rate at some other number of inhabitants. With 300 of
// them, no bonus and a modifier of 1, a tier makes 240 a day, or 10 an hour. The two doublings
// below stack to a factor of four.
float ResearchManager::CreativityFromInhabitants(EnumPopulation p, std::optional<int> inhabitantsOverride) const {
    if (AscensionManager::Has(EnumChallenge::Uncreative)) return 0;
    const int inhabitants = inhabitantsOverride.value_or(PopulationManager::Instance()->TotalPopulation(p));
    float daily = CreativityCurve(inhabitants) * DAILY_CREATIVITY * CreativityBonus(p) *
                  static_cast<float>(DifficultyManager::Settings()->CreativityModifier);
    if (AscensionManager::Has(EnumCustodian::BetterCreativity)) daily *= 2;
    if (AscensionManager::Has(EnumChallenge::TinyHouses)) daily *= 2;
    return daily / SECONDS_PER_DAY;
}

std::vector<const PopulationTierData*> ResearchManager::CompletedTiers() const {
    std::vector<const PopulationTierData*> tiers;
    for (const EnumPopulation p : EnumPopulationExtensions::Populations()) {
        if (IsPopulationCompleted(p)) tiers.push_back(EnumPopulationExtensions::Data(p));
    }
    return tiers;
}

int ResearchManager::InfinitePopulation() const {
    return SumF(CompletedTiers(), [](const PopulationTierData* tier) {
        return PopulationManager::Instance()->TotalPopulation(tier->Population);
    });
}

int ResearchManager::InfiniteCreativityBalance() const {
    std::int64_t balance = 0;
    for (const PopulationTierData* tier : CompletedTiers()) balance += CreativityBalance(tier);
    return Saturate(balance);
}

float ResearchManager::InfiniteCreativityFromInhabitants() const {
    return SumF(CompletedTiers(),
                [this](const PopulationTierData* tier) { return CreativityFromInhabitants(tier->Population); });
}

void ResearchManager::ProduceCreativity() {
    const PopulationManager& population = *PopulationManager::Instance();
    for (const EnumPopulation p : EnumPopulationExtensions::Populations()) {
        const PopulationTierData* tier = population.GetPopulationTierData(p);
        // Passes over populations without tier data before the pointer is used. An empty tier
        // keeps the remainder it has.
        if (!tier || population.TotalPopulation(p) <= 0) continue;
        float& accrued = CreativityRemainders.GetOrAdd(tier->ProducedCreativity);
        // Adds the rate for one second, so the amounts are right when this runs once a second. At
        // 0.4 a second the third call reaches 1.2, books 1 and carries 0.2 over; without the
        // remainder such a tier would never produce anything.
        accrued += CreativityFromInhabitants(p);
        const int units = TruncateToInt(accrued);
        if (units < 1) continue;
        accrued -= static_cast<float>(units);
        StatisticsManager::Current()->Creativity.Inc(p, units);
        GlobalResourceManager::GlobalStorage.Transact(tier->ProducedCreativity, units);
        // The balance has grown and more researches may be payable, so what was worked out from
        // the old one is dropped. Calls that book no whole unit leave it alone.
        ClearResearchableCache();
    }
    CreativityTimer.Start();
}

}  // namespace rz
