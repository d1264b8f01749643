/*
 * Keeps the progress that spans playthroughs: reputation, custodians, challenges and the palaces
 * that earn reputation. Opening a palace pays once per region and, while a challenge is active,
 * can also pay its reward and complete it. Choices for the next playthrough wait in the selected
 * members until Ascend makes them the active ones and starts a new game. What has been paid or
 * completed is recorded, and those records decide what later playthroughs can still earn. They
 * travel with the save, whereas the selection is not written.
 */
#include "meta/ascension/AscensionManager.h"

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/save/SavegameManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/SavedEnums.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/base/Numbers.h"
#include "platform/system/Log.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

constexpr int REPUTATION_PER_PALACE = 1;
constexpr int CHEATED_REPUTATION = 10000;

constexpr std::pair<EnumCustodian, EnumAchievement> CUSTODIAN_ACHIEVEMENTS[] = {
    {EnumCustodian::Flagship, EnumAchievement::custodian_pirate_unlocked},
    {EnumCustodian::Scrapper, EnumAchievement::custodian_scrap_collector_unlocked},
    {EnumCustodian::ExtraIslands, EnumAchievement::custodian_minion_unlocked},
    {EnumCustodian::BetterStartingIsland, EnumAchievement::custodian_lucky_fellow_unlocked},
    {EnumCustodian::FasterShips, EnumAchievement::custodian_navigator_unlocked},
    {EnumCustodian::FasterBattle, EnumAchievement::custodian_berserk_unlocked},
    {EnumCustodian::BiggerAttackGroup, EnumAchievement::custodian_general_unlocked},
    {EnumCustodian::BiggerShipSlots, EnumAchievement::custodian_smuggler_unlocked},
    {EnumCustodian::BiggerIslandStorage, EnumAchievement::custodian_warehouseman_unlocked},
    {EnumCustodian::StartResources, EnumAchievement::custodian_treasurer_unlocked},
    {EnumCustodian::BiggerGarrison, EnumAchievement::custodian_quartermaster_unlocked},
};

/// An absent member loads as empty, or the save would inherit it from the slot played before.
template <class K, class V>
void LoadOptional(const JsonValue& json, std::string_view name, Dictionary<K, V>& target) {
    target.Clear();
    if (json.Has(name)) DeserializeDictionary(json, name, target);
    RequireDefined(target);
}

// Sets and single enum values take this overload; dictionaries match the more specialised one
// above.
template <class T>
void LoadOptional(const JsonValue& json, std::string_view name, T& target) {
    target = AsValue<T>(json, name);
    RequireDefined(target);
}

}  // namespace

bool AscensionManager::HasAllCustodians() const {
    return AllF(Custodians.List, [this](const CustodianData* record) { return HasCustodian(record->Custodian()); });
}

bool AscensionManager::IronmanChallengeActive() const {
    // A challenge counts as ironman when it is played without a single custodian.
    return ActiveChallenge != EnumChallenge::None && ActiveCustodians.IsEmpty();
}

bool AscensionManager::IronmanChallengeSelected() const {
    return SelectedChallenge != EnumChallenge::None && SelectedCustodians.IsEmpty();
}

int AscensionManager::AvailableChallengeCount() const {
    return CountF(Challenges.List, [](const ChallengeData* record) { return !record->Hidden; });
}

int AscensionManager::CompletedChallengeCount() const {
    return CountF(Challenges.List, [this](const ChallengeData* record) {
        // Hidden challenges are left out here as in AvailableChallengeCount, so the completed
        // number cannot exceed the available one.
        return !record->Hidden && CompletedChallenges.ContainsKey(record->Challenge());
    });
}

bool AscensionManager::HasReceivedChallengeReward(EnumChallenge challenge, EnumRegion region) const {
    const HashSet<EnumRegion>* rewarded = ReceivedChallengeRewards.Find(challenge);
    return rewarded && rewarded->Contains(region);
}

bool AscensionManager::IronmanCompleted(EnumChallenge challenge) const {
    // A completion at a lower difficulty does not count.
    return CompletedIronmanChallenges.GetValueOrDefault(challenge) == EnumDifficulty::VeryHard;
}

int AscensionManager::IronmanReward(EnumChallenge challenge, EnumDifficulty difficulty) const {
    const ChallengeData& record = *Challenges[challenge];
    const int alreadyPaid = record.IronmanReward(CompletedIronmanChallenges.GetValueOrDefault(challenge));
    // Only the improvement is paid. If the record grants 5 for the best difficulty so far and 8
    // for this one, 3 remain; where the earlier reward was higher, the result is 0 and not
    // negative.
    return std::max(0, record.IronmanReward(difficulty) - alreadyPaid);
}

int AscensionManager::CostOf(const HashSet<EnumCustodian>& custodians) const {
    // The sum runs over the authored records, so a custodian without a record costs nothing.
    return SumF(Custodians.List, &CustodianData::Cost,
                [&](const CustodianData* record) { return custodians.Contains(record->Custodian()); });
}

int AscensionManager::UsedReputation() const {
    return CostOf(SelectedCustodians);
}

int AscensionManager::UnusedReputation() const {
    // The subtraction is done in 64 bits so that it cannot overflow an int. The result is negative
    // when the selection costs more than is owned: 3 owned and 5 selected give -2.
    return Saturate(std::int64_t{Reputation} - UsedReputation());
}

bool AscensionManager::HasUnusedReputation() const {
    // Once as many custodians are selected as there are records, nothing is left to spend
    // reputation on, however much remains.
    return UnusedReputation() > 0 && SelectedCustodians.size() < Custodians.List.size();
}

void AscensionManager::GainReputation(int amount) {
    // The sum is formed in 64 bits, since adding two large ints directly could overflow before
    // Saturate sees the result.
    Reputation = Saturate(std::int64_t{Reputation} + amount);
}

void AscensionManager::OnOpenPalace(EnumRegion region) {
    SteamAchievementsManager::AwardAchievement(EnumAchievement::construction_open_palace);
    // A region already in the set ends the method here, so opening its palace again pays nothing.
    // The region has to be added before RewardChallenge runs, which asks whether all palaces are
    // open.
    if (!OpenedPalaces.Add(region)) return;

    GainReputation(REPUTATION_PER_PALACE);
    if (ActiveChallenge != EnumChallenge::None) RewardChallenge(region);

    Dictionary<EnumRegion, int>& openedAt = StatisticsManager::Current()->PalaceOpenedTick;
    // Only the first tick is kept for a region; a later opening does not replace it.
    if (!openedAt.ContainsKey(region)) openedAt.Add(region, GameTimeManager::CurrentTick);
}

void AscensionManager::RewardChallenge(EnumRegion region) {
    // This record outlasts a Reset without clearAll, unlike the opened palaces. A region therefore
    // pays its reward once per challenge, even if the challenge is played again in a later
    // playthrough.
    if (ReceivedChallengeRewards.GetOrAdd(ActiveChallenge).Add(region)) {
        GainReputation(Challenges[ActiveChallenge]->RewardFor(region));
    }
    if (!HasOpenedAllPalaces()) return;

    if (IronmanChallengeActive()) {
        // The payment must come before the completion is recorded. IronmanReward subtracts what
        // the recorded difficulty has paid, so with the new difficulty already entered the
        // difference would be 0.
        GainReputation(IronmanReward(ActiveChallenge, StatisticsManager::Current()->Difficulty));
        CompleteChallenge(CompletedIronmanChallenges);
    }
    // An ironman completion is entered here as well, so the ordinary record covers both ways of
    // playing.
    CompleteChallenge(CompletedChallenges);
}

void AscensionManager::CompleteChallenge(Completions& completions) const {
    const EnumDifficulty played = StatisticsManager::Current()->Difficulty;
    const EnumDifficulty* best = completions.Find(ActiveChallenge);
    // A replay at a lower difficulty leaves the better result in place.
    completions.Set(ActiveChallenge, best ? GameStatistics::MaxDifficulty(*best, played) : played);
}

void AscensionManager::Ascend() {
    // Nothing may change until the playthrough that is about to end is safe on the disk.
    SavegameManager& saves = *SavegameManager::Instance();
    if (saves.IsSwitchingGame()) return;
    saves.BackupGameAsync();
    // The backup above is only started there, so its outcome is awaited here. On failure the
    // method ends with the selection and the active challenge untouched.
    if (!saves.FinishRunningSaves()) return;

    IsFirstGame = false;
    // The exchange empties the selection in the same step, so the next choice starts with no
    // custodians and no used reputation.
    ActiveCustodians = std::exchange(SelectedCustodians, {});
    ActiveChallenge = SelectedChallenge;
    CheckAchievements();
    UIManager::Instance()->CloseAll();

    // Leaving a playthrough without an opened palace still starts a new game, but the statistics
    // do not count it as an ascension.
    if (HasOpenedAnyPalace()) {
        StatisticsManager::Instance()->Inc(EnumStatistic::Ascensions);
        StatisticsManager::Instance()->OnAscend();
    }
    saves.StartNewGame(false, false);
}

void AscensionManager::Reset(bool clearAll) {
    OpenedPalaces.Clear();
    // Without clearAll only the palaces are forgotten, so they can pay again in the next
    // playthrough while reputation, custodians and completions carry over.
    if (!clearAll) return;
    SelectedCustodians.Clear();
    ActiveCustodians.Clear();
    CompletedChallenges.Clear();
    CompletedIronmanChallenges.Clear();
    ReceivedChallengeRewards.Clear();
    Reputation = 0;
    IsFirstGame = true;
    ActiveChallenge = EnumChallenge::None;
}

void AscensionManager::CheckAchievements() const {
    for (const auto& [custodian, achievement] : CUSTODIAN_ACHIEVEMENTS) {
        if (!HasCustodian(custodian)) continue;
        SteamAchievementsManager::AwardAchievement(achievement);
        break;
    }
    if (HasAllCustodians()) SteamAchievementsManager::AwardAchievement(EnumAchievement::custodian_all_unlock);
}

void AscensionManager::WriteAsJson(JsonWriter& writer) const {
    WriteHashSet(writer, "ActiveCustodians", ActiveCustodians);
    WriteHashSet(writer, "OpenedPalaces", OpenedPalaces);
    WritePropertyNameAndValue(writer, "Reputation", Reputation);
    WritePropertyNameAndValue(writer, "IsFirstGame", IsFirstGame);
    WritePropertyNameAndValue(writer, "ActiveChallenge", ActiveChallenge);
    WriteDictionary(writer, "CompletedChallenges", CompletedChallenges);
    WriteDictionary(writer, "CompletedIronmanChallenges", CompletedIronmanChallenges);
    WriteDictionary(writer, "ReceivedChallengeRewards", ReceivedChallengeRewards);
}

void AscensionManager::LoadFromJson(const JsonValue& json) {
    LoadOptional(json, "ActiveCustodians", ActiveCustodians);
    LoadOptional(json, "OpenedPalaces", OpenedPalaces);
    LoadOptional(json, "CompletedChallenges", CompletedChallenges);
    LoadOptional(json, "CompletedIronmanChallenges", CompletedIronmanChallenges);
    LoadOptional(json, "ReceivedChallengeRewards", ReceivedChallengeRewards);
    // This step needs CompletedChallenges to be loaded already. LoadOptional has left the rewards
    // empty, so no key can be present twice. With both regions entered, RewardChallenge pays none
    // of them a second time.
    if (!json.Has("ReceivedChallengeRewards")) {
        // In saves from before the rewards were recorded, a completed challenge has paid them all.
        for (const EnumChallenge challenge : CompletedChallenges.Keys()) {
            ReceivedChallengeRewards.Add(challenge, {EnumRegion::Normal, EnumRegion::Southern});
        }
    }
    LoadOptional(json, "ActiveChallenge", ActiveChallenge);
    // A save without these two members loads as a first game with no reputation.
    Reputation = AsValue(json, "Reputation", 0);
    IsFirstGame = AsValue(json, "IsFirstGame", true);
    // Runs after the custodians are loaded, as it depends on them. Awarding again on every load is
    // fine, because the service knows what was earned before.
    CheckAchievements();
}

void AscensionManager::Cheat() {
    Log::Info("Cheat Ascension activated!");
    Reputation = CHEATED_REPUTATION;
}

void AscensionManager::ResetCheat() {
    Log::Info("Reset Ascension activated!");
    // Reputation drops to exactly what the active custodians cost: two of them at 3 and 4 leave 7.
    // With the selection cleared nothing counts as used, so the player can choose again with the
    // full amount.
    Reputation = CostOf(ActiveCustodians);
    SelectedCustodians.Clear();
}

}  // namespace rz
