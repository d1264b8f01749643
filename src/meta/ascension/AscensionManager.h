#pragma once

#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/HashSet.h"
#include "foundation/collections/ListWithDictionary.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "meta/ascension/ChallengeData.h"
#include "meta/ascension/CustodianData.h"
#include "meta/ascension/EnumAscensionTab.h"

namespace rz {

/// What a save slot keeps from one playthrough to the next: reputation, the custodians chosen with it, and the
/// challenges.
///
/// Reputation is never spent; it is a budget that the chosen custodians must fit into. An ironman run is a challenge
/// played without any custodian.
class AscensionManager final : public Singleton<AscensionManager>,
                               public ILiveBindingObject,
                               public IJsonSerializableObject {
public:
    /// The best difficulty that each challenge was completed on.
    using Completions = Dictionary<EnumChallenge, EnumDifficulty>;

    /// Authored.
    ListWithDictionary<EnumCustodian, CustodianData> Custodians;
    /// Authored.
    ListWithDictionary<EnumChallenge, ChallengeData> Challenges;

    bool IsFirstGame = true;
    HashSet<EnumCustodian> ActiveCustodians;
    EnumChallenge ActiveChallenge = EnumChallenge::None;
    Completions CompletedChallenges;
    Completions CompletedIronmanChallenges;
    Dictionary<EnumChallenge, HashSet<EnumRegion>> ReceivedChallengeRewards;
    int Reputation = 0;
    /// In the running playthrough.
    HashSet<EnumRegion> OpenedPalaces;

    // The dialog's choices for the next playthrough; not saved.
    EnumAscensionTab SelectedTab = EnumAscensionTab::Custodians;
    EnumChallenge SelectedChallenge = EnumChallenge::None;
    HashSet<EnumCustodian> SelectedCustodians;

    [[nodiscard]] static bool Has(EnumCustodian custodian) { return Instance()->HasCustodian(custodian); }
    /// True for None in a playthrough without a challenge.
    [[nodiscard]] static bool Has(EnumChallenge challenge) { return Instance()->HasChallenge(challenge); }
    [[nodiscard]] bool HasCustodian(EnumCustodian custodian) const { return ActiveCustodians.Contains(custodian); }
    [[nodiscard]] bool HasChallenge(EnumChallenge challenge) const { return challenge == ActiveChallenge; }
    [[nodiscard]] bool HasAllCustodians() const;
    [[nodiscard]] bool IronmanChallengeActive() const;

    [[nodiscard]] bool HasMissingPalaces() const { return OpenedPalaces.Count() < PALACES_TO_COMPLETE; }
    [[nodiscard]] bool HasOpenedAllPalaces() const { return !HasMissingPalaces(); }
    [[nodiscard]] bool HasOpenedAnyPalace() const { return !OpenedPalaces.IsEmpty(); }
    [[nodiscard]] bool ShowAscensionMenu() const { return Reputation > 0; }

    [[nodiscard]] int AvailableChallengeCount() const;
    [[nodiscard]] int CompletedChallengeCount() const;
    [[nodiscard]] bool HasReceivedChallengeReward(EnumChallenge challenge, EnumRegion region) const;
    /// Whether the challenge was completed as an ironman run on the hardest difficulty.
    [[nodiscard]] bool IronmanCompleted(EnumChallenge challenge) const;
    /// What an ironman completion would add now, over the best earlier one.
    [[nodiscard]] int IronmanReward(EnumChallenge challenge, EnumDifficulty difficulty) const;

    [[nodiscard]] bool CustodianSelected(EnumCustodian custodian) const {
        return SelectedCustodians.Contains(custodian);
    }
    [[nodiscard]] bool IronmanChallengeSelected() const;
    [[nodiscard]] int UsedReputation() const;
    [[nodiscard]] int UnusedReputation() const;
    [[nodiscard]] bool HasUnusedReputation() const;
    [[nodiscard]] bool CanPay(const CustodianData& custodian) const { return UnusedReputation() >= custodian.Cost; }

    /// A palace of the region has begun its final stage.
    void OnOpenPalace(EnumRegion region);
    /// Records the active challenge with the playthrough's difficulty, unless a better one is on record.
    void CompleteChallenge(Completions& completions) const;
    /// Ends the playthrough and starts the next one with the dialog's choices.
    void Ascend();
    /// With `clearAll`, for a new slot, also forgets what outlives a playthrough.
    void Reset(bool clearAll);
    /// Grants the starting perks of the custodians and the challenge.
    void OnNewGame();
    void CheckAchievements() const;

    void OnOpenDialog();
    void UpdateLiveBindings(LiveBindingNode& node) override;
    void UpdateLiveBindingsHUD(LiveBindingNode& node) const;

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

    void Cheat();
    void ResetCheat();

private:
    static constexpr int PALACES_TO_COMPLETE = 2;

    void RewardChallenge(EnumRegion region);
    void GainReputation(int amount);
    [[nodiscard]] int CostOf(const HashSet<EnumCustodian>& custodians) const;

    void UpdateCustodianTab(LiveBindingNode& node);
    void UpdateChallengeTab(LiveBindingNode& node);
    void UpdateChallengeRow(LiveBindingNode& row, const ChallengeData& record);
    void UpdatePalaceRewards(LiveBindingNode& node) const;
    void UpdateIronmanHint(LiveBindingNode& node) const;
    void UpdateWarnings(LiveBindingNode& node) const;
};

}  // namespace rz
