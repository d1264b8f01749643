/*
 * Decides what a research costs whom, carries it out and keeps the record of what is done. A
 * tier's research draws on its own creativity first and then on the tiers that follow, while a
 * repeatable one draws on the completed tiers; the check, the waiting time and the payment all
 * follow this split. Carrying one out raises its count first, because bonuses, tree completion and
 * statistics build on that count. Completed trees are derived from the counts, so loading works
 * them out again.
 */
#include "economy/research/ResearchManager.h"

#include <algorithm>

#include "core/content/PopulationTierData.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonCollections.h"
#include "foundation/json/JsonMembers.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/GameStatistics.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/base/Numbers.h"
#include "platform/system/Log.h"
#include "world/trade/TradeManager.h"

namespace rz {
namespace {

constexpr float SAVE_DELAY = 0.2f;

/// Takes up to `amount` of the tier's creativity, notes it in the tally and returns what was taken.
int SpendCreativity(const PopulationTierData& tier, int amount, CountDictionary<EnumPopulation>& tally) {
    // May take less than asked for; the tally and the caller get the amount really taken.
    int taken = 0;
    GlobalResourceManager::PayPossible(tier.ProducedCreativity, amount, taken);
    tally.Inc(tier.Population, taken);
    return taken;
}

void CountInStatistics(const ResearchData& research, int level) {
    GameStatistics& statistics = *StatisticsManager::Current();
    if (!research.IsInfinite()) {
        ++statistics.ResearchsCompleted;
        return;
    }
    ++statistics.InfiniteResearchsDone;
    // A level that only equals the record leaves the earlier research's key in place.
    if (level > statistics.InfiniteResearchHighestLevel) {
        statistics.InfiniteResearchHighestLevel = level;
        statistics.ResearchWithHighestLevel = research.Key;
    }
}

}  // namespace

void ResearchManager::OnCreate() {
    Singleton::OnCreate();
    CreativityTimer.OnExecute = [this] { ProduceCreativity(); };
    CreativityTimer.Start();
}

const ResearchData* ResearchManager::GetResearchData(EnumResearch key) {
    return Instance()->ResearchData[key];
}

const ResearchData* ResearchManager::ResearchAt(EnumPopulation tree, int place) const {
    // Keys lie in blocks of 30 that start at 1: a tree of value 2 owns the keys 31 (place 0) to 60
    // (place 29).
    const int firstKey = (static_cast<int>(tree) - 1) * PLACES_PER_TREE + 1;
    return ResearchData.Find(static_cast<EnumResearch>(firstKey + place));
}

bool ResearchManager::HasTree(EnumPopulation p) const {
    const PopulationTierData* tier = EnumPopulationExtensions::Data(p);
    // The endless tree is let through without tier data; it needs only a research of its own.
    if (p != EnumPopulation::Infinite && !(tier && tier->Available())) return false;
    for (int place = 0; place < PLACES_PER_TREE; ++place) {
        if (ResearchAt(p, place)) return true;
    }
    return false;
}

bool ResearchManager::IsCompleted(EnumResearch key) const {
    if (!IsResearched(key)) return false;
    const rz::ResearchData* research = ResearchData.Find(key);
    // A researched key without a record counts as completed, while a repeatable research never
    // does, however often it was done.
    return !research || !research->IsInfinite();
}

bool ResearchManager::AnyTreeCompleted() const {
    return AnyF(EnumPopulationExtensions::Populations(), [this](EnumPopulation p) { return IsTreeCompleted(p); });
}

bool ResearchManager::IsPopulationCompleted(EnumPopulation p) const {
    // The flag is set only for a tier that has data, so the left side guards the pointer on the
    // right.
    return IsTreeCompleted(p) && EnumPopulationExtensions::Data(p)->Available();
}

bool ResearchManager::TreeUnlocked(EnumPopulation p) const {
    // What is no real population, such as the endless tree, opens with the first completed tree.
    if (!EnumPopulationExtensions::IsRealPopulation(p)) return AnyTreeCompleted();
    const PopulationTierData* tier = EnumPopulationExtensions::Data(p);
    return tier && (tier->Reached() || CreativityBalance(tier) > 0 || !AscensionManager::Instance()->IsFirstGame);
}

ResearchManager::TreeProgress ResearchManager::ResearchProgress(EnumPopulation p) const {
    TreeProgress progress;
    for (int place = 0; place < PLACES_PER_TREE; ++place) {
        const rz::ResearchData* research = ResearchAt(p, place);
        if (!research) continue;
        ++progress.Existing;
        if (IsCompleted(research->Key)) {
            ++progress.Completed;
        } else if (const ResearchChance chance = research->Researchable(); chance.IsResearchable) {
            ++progress.Payable;
            if (chance.NeedsHigherTiers) ++progress.PayableWithHigher;
        }
    }
    return progress;
}

ResearchPayment ResearchManager::CanPay(const rz::ResearchData* research) const {
    const int cost = research->Cost();
    const auto shareOf = [cost](float creativity) {
        // A cost of 0 gives a full share and avoids the division.
        return cost > 0 ? Clamp01(creativity / static_cast<float>(cost)) : 1;
    };
    if (research->IsInfinite()) {
        const int balance = InfiniteCreativityBalance();
        return {balance >= cost, 0, shareOf(static_cast<float>(balance))};
    }

    const PopulationTierData* tier = EnumPopulationExtensions::Data(research->Population);
    const int own = CreativityBalance(tier);
    if (own >= cost) return {true, 0, 1};
    const int higher = HigherCreativityBalance(tier);
    // With a cost of 100, 70 of its own and 40 in higher tiers, it is payable and 30 come from the
    // higher ones.
    if (higher >= cost - own) return {true, cost - own, 1};
    // The fraction of a unit counts for the share shown, never for paying: 50 own, 20 higher and a
    // remainder of 0.5 make 0.705 of a cost of 100.
    return {false, 0, shareOf(CreativityBalanceRemainder(tier) + static_cast<float>(own + higher))};
}

float ResearchManager::TimeToPayable(const rz::ResearchData* research) const {
    if (CanPay(research).IsPayable) return 0;
    // Without a rate the wait has no end, which -1 stands for.
    const auto secondsFor = [](float missing, float rate) { return rate > 0 ? missing / rate : -1; };
    if (research->IsInfinite()) {
        return secondsFor(static_cast<float>(research->Cost() - InfiniteCreativityBalance()),
                          InfiniteCreativityFromInhabitants());
    }

    const PopulationTierData* tier = EnumPopulationExtensions::Data(research->Population);
    const int missing = research->Cost() - CreativityBalance(tier) - HigherCreativityBalance(tier);
    // With 30 missing, a remainder of 0.5 and a rate of 2 per second, the wait is 14.75 seconds.
    return secondsFor(static_cast<float>(missing) - CreativityBalanceRemainder(tier),
                      CreativityFromInhabitants(research->Population) + HigherCreativityRate(tier));
}

void ResearchManager::Pay(const rz::ResearchData* research) {
    GameStatistics& statistics = *StatisticsManager::Current();
    int remaining = research->Cost();
    if (research->IsInfinite()) {
        std::vector<const PopulationTierData*> payers = CompletedTiers();
        // The lowest tier pays first: for a cost of 50, tiers holding 30 and 40 give 30 and 20.
        std::ranges::stable_sort(payers, {}, &PopulationTierData::Tier);
        for (const PopulationTierData* tier : payers) {
            remaining -= SpendCreativity(*tier, remaining, statistics.UsedCreativityInfinite);
        }
        return;
    }

    const PopulationTierData* own = EnumPopulationExtensions::Data(research->Population);
    // Ends once the cost is covered or no tier follows; whatever is still missing then is let go.
    for (const PopulationTierData* tier = own; tier && remaining > 0; tier = tier->FollowingPopulation) {
        remaining -= SpendCreativity(*tier, remaining,
                                     tier == own ? statistics.UsedCreativityNormal : statistics.UsedCreativityHigher);
    }
}

void ResearchManager::Research(const rz::ResearchData* research, bool forFree) {
    const PopulationTierData* tier = EnumPopulationExtensions::Data(research->Population);
    // Repeatable researches pass the first test every time, and one without tier data passes the
    // second.
    if (IsCompleted(research->Key) || (tier && !tier->Available())) return;

    if (!forFree) Pay(research);
    const int level = CompletedResearchTimes.Inc(research->Key);
    // Follows the new count, so that no bonus cached from the old one survives, and the new stamp
    // makes others work theirs out again.
    ForgetBonuses();
    // Reads the counts, so it must come after the increase, or the last research of a tree would
    // not complete it.
    UpdateTreeCompletion(research->Population);
    ClearResearchableCache();
    CountInStatistics(*research, level);
    ApplyOneShotEffect(*research);
    TradeManager::Instance()->OnResearch(research->Key);
    GameManager::OnPlayerAction(SAVE_DELAY);
}

void ResearchManager::UpdateTreeCompletion(EnumPopulation p) {
    // The endless tree is never marked, and neither is a tree without researches, which the loop
    // below would otherwise find complete.
    if (p == EnumPopulation::Infinite || !HasTree(p)) return;
    for (int place = 0; place < PLACES_PER_TREE; ++place) {
        const rz::ResearchData* research = ResearchAt(p, place);
        if (research && !IsCompleted(research->Key)) return;
    }
    CompletedTrees[p] = true;
}

void ResearchManager::Reset() {
    ClearResearchableCache();
    CompletedResearchTimes.Clear();
    ForgetBonuses();
    CompletedTrees.Clear();
    CreativityRemainders.Clear();
    CreativityTimer.Reset();
}

void ResearchManager::Cheat() {
    // Goes the normal way, so it takes the creativity there is; run again, it can raise only the
    // repeatable ones.
    for (const rz::ResearchData* research : ResearchData) Research(research);
    Log::Info("Cheat Research activated!");
}

void ResearchManager::WriteAsJson(JsonWriter& writer) const {
    WriteCountDictionary(writer, "CompletedResearchTimes", CompletedResearchTimes);
    WriteDictionary(writer, "CreativityRemainders", CreativityRemainders);
    WritePropertyNameAndObject(writer, "CreativityTimer", CreativityTimer);
}

void ResearchManager::LoadFromJson(const JsonValue& json) {
    ForgetBonuses();
    DeserializeCountDictionary(json, "CompletedResearchTimes", CompletedResearchTimes);
    if (json.Has("CreativityRemainders")) DeserializeDictionary(json, "CreativityRemainders", CreativityRemainders);
    CompletedTrees.Clear();
    // Needs the loaded counts and the cleared flags: the update only sets a flag and never takes
    // one back.
    for (const EnumPopulation p : EnumPopulationExtensions::Populations()) UpdateTreeCompletion(p);
    ClearResearchableCache();
    TryPopulateObject(json, "CreativityTimer", CreativityTimer);
    CreativityTimer.Start(/*restartCooldown=*/false, CREATIVITY_COOLDOWN);
}

}  // namespace rz
