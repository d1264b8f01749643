#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/clock/GameTimer.h"
#include "core/content/EnumPopulation.h"
#include "core/content/EnumRegion.h"
#include "core/content/EnumResearch.h"
#include "core/content/ResearchData.h"
#include "core/resources/EnumResource.h"
#include "economy/population/TierTable.h"
#include "foundation/Rational.h"
#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/CountDictionary.h"
#include "foundation/collections/Dictionary.h"
#include "foundation/collections/ListWithDictionary.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "platform/base/Geometry.h"

namespace rz {

class JsonValue;
class JsonWriter;
class LiveBindingNode;
class PopulationTierData;

/// Turns inhabitants into creativity and creativity into researches, and answers for the rest of the game what the
/// researches done so far are worth. Each tier has a tree of researches; the repeatable ones form the endless tree,
/// which is paid from the creativity of the completed trees.
class ResearchManager final : public Singleton<ResearchManager>,
                              public IJsonSerializableObject,
                              public ILiveBindingObject {
public:
    static constexpr int CREATIVITY_COOLDOWN = 1;
    static constexpr int PLACES_PER_TREE = 30;

    struct TreeProgress {
        int Existing = 0;
        int Completed = 0;
        int Payable = 0;
        /// Those of the payable that need the creativity of following tiers.
        int PayableWithHigher = 0;
    };

    ListWithDictionary<EnumResearch, rz::ResearchData> ResearchData;
    /// The size of the dialog's buttons and the margin around each.
    int itemSize = 200;
    int itemPadding = 20;

    /// `None` is the overview of all trees.
    EnumPopulation SelectedTree = EnumPopulation::None;
    EnumResearch SelectedResearch = EnumResearch::None;
    GameTimer CreativityTimer{CREATIVITY_COOLDOWN};

    // What is done.

    /// A key without a record is an error.
    static const rz::ResearchData* GetResearchData(EnumResearch key);
    bool IsResearched(EnumResearch key) const { return CompletedResearchTimes.ContainsKey(key); }
    int ResearchedTimes(EnumResearch key) const { return CompletedResearchTimes[key]; }
    /// Researched and not repeatable.
    bool IsCompleted(EnumResearch key) const;
    bool IsTreeCompleted(EnumPopulation p) const { return CompletedTrees[p]; }
    bool AnyTreeCompleted() const;
    /// Whether the tier's creativity pays for the endless tree.
    bool IsPopulationCompleted(EnumPopulation p) const;
    bool TreeUnlocked(EnumPopulation p) const;
    TreeProgress ResearchProgress(EnumPopulation p) const;

    // Creativity. Rates are per second; "higher" sums over the tiers that follow, "infinite" over the completed.

    int CreativityBalance(const PopulationTierData* tier) const;
    float CreativityBalanceRemainder(const PopulationTierData* tier) const;
    int HigherCreativityBalance(const PopulationTierData* tier) const;
    float HigherCreativityRate(const PopulationTierData* tier) const;
    float CreativityFromInhabitants(EnumPopulation p, std::optional<int> inhabitantsOverride = std::nullopt) const;
    int InfinitePopulation() const;
    int InfiniteCreativityBalance() const;
    float InfiniteCreativityFromInhabitants() const;
    void ProduceCreativity();

    // Researching.

    ResearchPayment CanPay(const rz::ResearchData* research) const;
    /// In seconds at the present rates; -1 when no creativity accrues.
    float TimeToPayable(const rz::ResearchData* research) const;
    /// Takes whatever there is of the cost.
    void Pay(const rz::ResearchData* research);
    /// Checks neither the price nor the prerequisite: the dialog offers only what can be researched.
    void Research(const rz::ResearchData* research, bool forFree = false);
    void UpdateTreeCompletion(EnumPopulation p);
    void ClearResearchableCache() { ResearchableCountCache.reset(); }

    // What the researches are worth.

    /// The sum of the values of those that are researched.
    int ComputeBonus(std::span<const EnumResearch> researches) const;
    int StorageExpansion() const;
    int GarrisonExpansion() const;
    int BribeLimitBonus() const;
    int ArmySizeBonus(bool isBossCamp) const;
    int SupporterLimitFactor() const;
    int IslandSlotBonus(bool applyRegionBonus = true) const;
    int IslandMaxSizeBonus() const;
    /// In seconds.
    int BattleDurationBonus() const;
    /// Factors of 1 or more.
    float DiscoverySpeedBonus() const;
    float ShipSpeedBonus() const;
    Rational TaxBonus(const PopulationTierData* tier) const;
    /// Changes whenever the bonuses may have, and differs from manager to manager: what is worked out from them holds
    /// while it stands.
    std::uint64_t BonusStamp() const { return Stamp; }
    float CreativityBonus(EnumPopulation p) const;
    /// Percentages.
    int CoinTaxBonus() const;
    int GenericCreativityBonus() const;
    int MaxKontorLevel(EnumRegion region) const;
    int TapDamageMultiplier() const;
    /// The research's percentage as a factor, whether or not it is done.
    static float MakeMultiplier(EnumResearch key);
    /// The value raised by the research's percentage, rounded up, once that is done.
    int ApplyMultiplier(int value, EnumResearch key) const;
    /// The material that a cost research makes cheaper.
    static EnumResource ResourceReductionResource(EnumResearch key);
    /// Both are changes to the cost of every building, so 0 or less.
    int BuildCoinCostReduction() const;
    CountDictionary<EnumResource> BuildCostReduction() const;
    /// What all researches of this one's kind add up to, as the dialog shows it; empty if they do not add up.
    std::string BonusFromResearchCategory(EnumResearch key) const;

    // The dialog.

    void OnResearchDialogOpen();
    void UpdateLiveBindingsHUD(LiveBindingNode& node);
    void UpdateLiveBindings(LiveBindingNode& node) override;
    Vec2 TreeToPosition(EnumPopulation p) const;
    /// Ring 0 is the centre; ring r has 6r places, counted clockwise from the top.
    Vec2 GetItemPosition(int ring, int index) const;

    void Reset();
    /// For the developer panel: researches everything once.
    void Cheat();
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

protected:
    void OnCreate() override;

private:
    /// The research at a place (from 0) of a tree, or null for an empty place.
    const rz::ResearchData* ResearchAt(EnumPopulation tree, int place) const;
    /// False for a tier that is switched off, and for one without any research: it has nothing to show or complete.
    bool HasTree(EnumPopulation p) const;
    /// The research's value once it is done, else `otherwise`.
    int ValueIfResearched(EnumResearch key, int otherwise = 0) const;
    std::vector<const PopulationTierData*> CompletedTiers() const;
    void ApplyOneShotEffect(const rz::ResearchData& research);

    void UpdateOverviewCounters(LiveBindingNode& node) const;
    void UpdateOverview(LiveBindingNode& node);
    void UpdateTreeButton(LiveBindingNode& item, EnumPopulation tree);
    void UpdateTree(LiveBindingNode& node);
    void UpdateTreeCounters(LiveBindingNode& node) const;
    void UpdateResearchButton(LiveBindingNode& item, int place);
    void UpdateSelectedResearch(LiveBindingNode& selection);

    /// Creativity produced but not yet a whole unit.
    Dictionary<EnumResource, float> CreativityRemainders;
    CountDictionary<EnumResearch> CompletedResearchTimes;
    TierTable<bool> CompletedTrees;
    std::optional<int> ResearchableCountCache;
    /// The population asks for its tax bonus every second; it changes only with what is researched, so each change of
    /// `CompletedResearchTimes` clears it.
    struct CachedTaxBonus {
        const PopulationTierData* Tier = nullptr;
        Rational Bonus;
    };
    mutable TierTable<CachedTaxBonus> TaxBonusCache;
    /// The creativity bonus by tier, asked for every second as well, and cleared with the tax bonus.
    mutable TierTable<std::optional<float>> CreativityBonusCache;
    static inline std::uint64_t Stamps = 0;
    std::uint64_t Stamp = ++Stamps;
    void ForgetBonuses() {
        TaxBonusCache.Clear();
        CreativityBonusCache.Clear();
        Stamp = ++Stamps;
    }
};

}  // namespace rz
