#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/islands/EnumFieldFlag.h"
#include "economy/population/House.h"
#include "economy/population/PopulationNeeds.h"
#include "foundation/Rational.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/json/IJsonSerializableObject.h"

namespace rz {

class Island;
class JsonValue;
class JsonWriter;
class LiveBindingNode;
class PopulationTierData;
class ResearchManager;

/// The inhabitants of one tier on one island. Basic needs fill their houses; luxury needs yield tax and palace
/// progress.
///
/// A second that finds the supply as it was reads a few cache lines of the tier: the first, the first of each of
/// the needs, and the three with the yields and what the last pass over the houses went by.
class alignas(64) PopulationTier final : public IJsonSerializableObject, public ILiveBindingObject {
public:
    PopulationTier(rz::Island* island, const PopulationTierData* data);
    ~PopulationTier() override;
    PopulationTier(const PopulationTier&) = delete;
    PopulationTier& operator=(const PopulationTier&) = delete;

    const PopulationTierData* Data;
    int CurrentPopulation = 0;

private:
    /// Houses of another size than the tier's, which keep their own targets.
    int HousesOfOwnAim = 0;
    /// The places of those of `Houses`, in their order, that did not stand at their target in the last second; of a
    /// run, the first.
    std::vector<std::uint32_t> MovingHouses;
    bool IsAnyRun = false;

public:
    PopulationNeeds BasicNeeds;
    PopulationNeeds LuxuryNeeds;

    /// The means over the houses in the last second.
    Rational CurrentBasicNeedsSatisfaction() const {
        return BasicMean.Value(BasicByEffectsMet, BasicHousesByEffectsMet);
    }
    Rational CurrentLuxuryNeedsSatisfaction() const {
        return LuxuryMean.Value(LuxuryByEffectsMet, LuxuryHousesByEffectsMet);
    }
    bool HasPopulation() const { return CurrentPopulation > 0; }
    int MaxPopulation() const;
    bool AreBasicNeedsSatisfied() const { return CurrentBasicNeedsSatisfaction() >= 1; }
    bool AreLuxuryNeedsSatisfied() const { return CurrentLuxuryNeedsSatisfaction() >= 1; }
    /// How many houses the effect reaches, and how many there are.
    std::pair<int, int> EffectSatisfaction(EnumFieldFlag flag) const;
    /// The basic and luxury satisfactions of the last second for a house that this many wanted effects reach, for
    /// the houses whose satisfactions the tier keeps.
    Rational BasicSatisfactionOf(int met) const { return BasicByEffectsMet[static_cast<std::size_t>(met)]; }
    Rational LuxurySatisfactionOf(int met) const { return LuxuryByEffectsMet[static_cast<std::size_t>(met)]; }

    /// Per second: what the luxury effects yield, what they and the luxury goods yield, and that with the tax bonus.
    Rational CurrentEffectProductionAmount() const {
        return EffectProductionCache && Shortcuts::Enabled ? *EffectProductionCache : WorkOutEffectProduction();
    }
    Rational CurrentPalaceProductionAmount() const;
    Rational CurrentProductionAmount() const;

    /// The tier's second: consume, move in or out, pay tax. The population clock runs it while there are houses.
    void Consume();
    void AddHouse(House* house);
    void RemoveHouse(House* house);
    void UpdateCurrentPopulation(int changedBy) {
        CurrentPopulation += changedBy;
        EffectProductionCache.reset();
        LastYields.IsCurrent = false;
    }
    /// Something besides the supply that a house's second depends on has changed: a house came or went, the effects
    /// on its field changed, or its inhabitants were set from outside the step.
    void HousesChanged();
    /// Gives every house a state of its own again, before anything but the tier's passes writes one.
    void EndRuns();

    void UpdateLiveBindings(LiveBindingNode& node) override;
    void UpdateConsumptionLiveBindings(PopulationNeeds& needs, LiveBindingNode& node);
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    /// The most wanted effects of one kind whose houses share their fractions.
    static constexpr std::size_t MOST_EFFECTS = 15;
    /// The satisfaction for each number of wanted effects that reach a house, worked out once per second.
    struct SatisfactionTable;
    /// A mean over the houses of the last second. Only the panels read it, so where the second kept the houses'
    /// satisfactions by count it is worked out from those when it is read.
    class MeanOverHouses {
    public:
        [[nodiscard]] Rational Value(const std::array<Rational, MOST_EFFECTS + 1>& satisfactions,
                                     const std::array<int, MOST_EFFECTS + 1>& houses) const;
        void Set(Rational value) {
            Known = value;
            OverHouses = 0;
        }
        /// The mean of the satisfactions by count over that many houses, the tier's as the second left them.
        void SetByCounts(std::int64_t houses) {
            if (houses > 0) {
                OverHouses = houses;
            } else {
                Set(Rational::zero);
            }
        }

    private:
        mutable Rational Known = Rational::zero;
        /// While the mean is still to be worked out, how many houses it is over.
        mutable std::int64_t OverHouses = 0;
    };

    Rational WorkOutEffectProduction() const;
    void ConsumeBasicNeeds();
    void ConsumeLuxuryNeeds();
    [[gnu::always_inline]] void StepMovingHouses();
    /// The pass after a target moved, over all houses, which lets houses that meet alike share a run.
    void StepAllHouses(bool isRunning);
    void BookTax(int amount);
    void LeavePopulationClock();
    /// Lets each house's state point at its place in `Steps`.
    void PointHousesAtSteps();
    /// Gives the house at this place its state back and takes it out of the tier's lists.
    void TakeBackStep(std::size_t at);

    /// Produced, but not yet a whole unit. Second after second the same yield as a rule is added, so the remainder
    /// is kept over the yield's denominator, unreduced, and its whole units come out by a division of whole numbers.
    struct Accrual {
        [[nodiscard]] Rational Value() const { return IsReduced ? Kept : Kept.Reduce(); }
        void Set(Rational value) {
            Kept = value;
            IsReduced = true;
        }
        /// What `Accrue` gives and leaves. Second after second the same yield is added to a remainder over the same
        /// denominator: that takes an addition, and a division only once it comes to a whole unit.
        int Add(Rational produced) {
            const bool isAddedAgain = produced.Numerator == Added.Numerator &&
                                      produced.Denominator == Added.Denominator && Kept.Denominator == AddedOver &&
                                      AddedOver > 0 && Kept.Numerator > -LARGE && Kept.Numerator < LARGE;
            if (!isAddedAgain || !Shortcuts::Enabled) return AddAnother(produced);
            const std::int64_t total = Kept.Numerator + AddedTop;
            IsReduced = false;
            if (total >= 0 && total < AddedOver) {
                Kept.Numerator = total;
                return 0;
            }
            Kept.Numerator = total % AddedOver;
            return static_cast<int>(total / AddedOver);
        }

    private:
        /// Each top is below this, so their sum is below 2^62, and every fraction on the way is held exactly.
        static constexpr std::int64_t LARGE = std::int64_t{1} << 61;

        int AddAnother(Rational produced);

        Rational Kept = Rational::zero;
        bool IsReduced = true;
        /// The yield added last, and its top over the remainder's denominator as it was then.
        Rational Added;
        std::int64_t AddedTop = 0;
        std::int64_t AddedOver = 0;
    };
    /// The count of a needs' changes that no needs reads: a stamp for what is not known.
    static constexpr std::uint64_t NO_STAMP = ~std::uint64_t{0};
    /// The yields of the last second, and what they were reckoned from: the same parts give the same fractions.
    /// What a second reads of them comes first.
    struct Yields {
        /// The research's stamp when `Taxed` was worked out.
        std::uint64_t ResearchStamp = 0;
        Rational Taxed;
        Rational Palace;
        /// The luxury needs' count of changes when their yield was last read for these; while it stands, so does
        /// that yield.
        std::uint64_t LuxuryStamp = NO_STAMP;
        /// Cleared whenever the inhabitants or the houses change: while it is set, and the luxury goods' yield and
        /// the research stand, so do the yields.
        bool IsCurrent = false;
        bool IsKnown = false;
        int Population = 0;
        Rational LuxuryProduction;
        Rational EffectProduction;
        Rational TaxBonus;
    };
    /// The yields of the inhabitants as they stand now.
    [[gnu::always_inline]] const Yields& CurrentYields() const;
    /// The same where the luxury needs or the research may have changed.
    const Yields& CheckedYields() const;
    void WorkOutYields(Rational luxury, const ResearchManager& research) const;
    /// Keeps the supply that a pass over the houses went by, and the needs' count of changes at it.
    void KeepBasicSupplyOfHouses(Rational supply, int maxPopulation);
    void KeepLuxurySupplyOfHouses(Rational supply);

    // What each second reads of the tier comes first, the tables by count last.
    Accrual ProductionAmountRemainder;
    Accrual PalaceProductionAmountRemainder;
    /// The basic and the luxury needs' counts of changes when `BasicSupplyOfHouses` and `LuxurySupplyOfHouses` were
    /// read; `NO_STAMP` while those are none. While a count stands at its stamp, the supply is the one kept.
    std::uint64_t BasicSupplyStamp = NO_STAMP;
    std::uint64_t LuxurySupplyStamp = NO_STAMP;
    int MaxPopulationOfHouses = 0;
    mutable Yields LastYields;

public:
    rz::Island* Island;
    std::vector<House*> Houses;

private:
    /// What the steps of `Houses` read and write, place for place.
    std::vector<House::StepState> Steps;
    /// Houses side by side in `Houses` that hold as many sixtieths and aim alike step alike, so a pass that finds
    /// them so lets them share the state of the first, which then steps for them all. At the first of a run, how
    /// many houses it has; 0 after it, 1 for a house alone.
    std::vector<std::uint32_t> RunLengths;
    /// The supply of the last full pass over the houses; none when the next second needs one.
    std::optional<Rational> BasicSupplyOfHouses;
    std::optional<Rational> LuxurySupplyOfHouses;
    mutable std::optional<Rational> EffectProductionCache;
    /// The basic satisfaction and target by the number of wanted effects that reach a house, and how many houses
    /// have each number, as of the last pass; the counts hold while `BasicSupplyOfHouses` does.
    std::array<Rational, MOST_EFFECTS + 1> BasicByEffectsMet{};
    std::array<House::Aim, MOST_EFFECTS + 1> BasicAimByEffectsMet{};
    std::array<int, MOST_EFFECTS + 1> BasicHousesByEffectsMet{};
    /// The luxury satisfaction by the number of wanted effects that reach a house, and how many houses have each
    /// number, as of the last full pass; the counts hold while `LuxurySupplyOfHouses` does.
    std::array<Rational, MOST_EFFECTS + 1> LuxuryByEffectsMet{};
    std::array<int, MOST_EFFECTS + 1> LuxuryHousesByEffectsMet{};
    MeanOverHouses BasicMean;
    MeanOverHouses LuxuryMean;
};

}  // namespace rz
