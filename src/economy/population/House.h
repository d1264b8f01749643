#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "core/clock/Shortcuts.h"
#include "core/entities/GameComponent.h"
#include "core/islands/EnumFieldFlag.h"
#include "foundation/Rational.h"

namespace rz {

class FieldPanelHandler;
class GameEntityData;
class GridField;
class JsonValue;
class JsonWriter;
class PopulationTier;
class PopulationTierData;
struct PopulationWantsData;

/// A home of one population tier. Its inhabitants are an exact fraction that its tier moves once a second towards
/// what the basic needs allow; everything else sees only the whole number.
class House final : public GameComponent {
public:
    static constexpr int MinimalPopulation = 2;

    const rz::GameEntityData* UpgradesTo = nullptr;
    const PopulationTierData* Data = nullptr;

    /// The basic and luxury satisfactions of the tier's last second. Houses that the same number of wanted effects
    /// reach share them, so the tier keeps them for them, and the house holds its own only when the tier does not.
    Rational LastBasicNeedsSatisfaction() const;
    Rational LastLuxuryNeedsSatisfaction() const;
    /// The direction of the last step; none while the house stands at its target.
    std::optional<bool> IsGrowing() const { return State->IsGrowing; }

    int CurrentPopulation() const {
        return State->IsInSixtieths ? static_cast<int>(State->Sixtieths / 60) : PopulationFraction.Trunc();
    }
    Rational ExactPopulation() const {
        return State->IsInSixtieths ? Rational(State->Sixtieths, 60) : PopulationFraction;
    }
    /// Keeps the island's counts in step; the house must stand on the grid.
    void SetCurrentPopulation(Rational newPopulation);
    bool IsFull() const;

    bool EffectedBy(EnumFieldFlag flag) const;
    /// How many of the wanted effects reach the house, and how many are wanted.
    std::pair<int, int> EffectSatisfaction(const PopulationWantsData& needs) const;
    /// The mean over the tier's goods and the wanted effects, each effect counting as a good that is all there or
    /// all missing. `resourceSatisfaction` is the mean over the goods alone.
    Rational NeedsSatisfaction(const PopulationWantsData& needs, Rational resourceSatisfaction,
                               int consumedResourceCount) const;
    /// The same for a house that this many of the wanted effects reach.
    static Rational NeedsSatisfaction(const PopulationWantsData& needs, Rational resourceSatisfaction,
                                      int consumedResourceCount, int met);
    /// These two also remember their result.
    Rational BasicNeedsSatisfaction(Rational resourceSatisfaction, int consumedResourceCount);
    Rational LuxuryNeedsSatisfaction(Rational resourceSatisfaction, int consumedResourceCount);
    void ComputeMoving(Rational resourceSatisfaction, int consumedResourceCount);
    /// One step towards this share of a full house. The step may overshoot.
    void Grow(Rational percentage);
    /// What `Grow` aims at for that share, in a house of this size.
    [[nodiscard]] Rational TargetPopulation(Rational percentage) const;
    [[nodiscard]] static Rational TargetPopulation(int maxPopulation, Rational percentage);
    /// `Grow` with its target worked out already. True when the house stood at the target and did not move.
    bool StepTowards(Rational target);

    /// A target, with what a step in sixtieths compares against worked out once for all the houses that share it.
    struct Aim {
        Rational Target;
        /// The fewest sixtieths that reach the target, and whether they meet it exactly; for a target that sixtieths
        /// cannot be compared with in a word, the step compares the fractions.
        std::int64_t Ceiling = 0;
        bool IsExact = false;
        bool IsInWords = false;

        static Aim Of(Rational target);
    };
    /// `StepTowards` for an aim worked out beforehand: the same step.
    bool StepTowards(const Aim& aim) {
        LeaveRun();
        return StepTowards(*State, *this, aim);
    }

    bool HasUpgrade() const { return UpgradesTo != nullptr; }
    /// Full and wholly satisfied, whatever the price.
    bool CanUpgradeTheoretical() const;
    bool CanPayUpgrade() const;
    bool CanUpgrade() const { return CanUpgradeTheoretical() && CanPayUpgrade(); }
    /// Moves the inhabitants into the next tier's house, which destroys this component.
    void Upgrade();

    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler);
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    bool HasState() const override { return true; }
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;

private:
    friend class PopulationTier;

    /// Sets the inhabitants from the population's own step, which knows what changed.
    void MoveTo(Rational newPopulation);
    /// A step in sixtieths of an inhabitant.
    static constexpr std::int64_t SIXTIETHS_IN = 6;
    static constexpr std::int64_t SIXTIETHS_OUT = 1;

    /// `StepTowards` for inhabitants or a target that are not held in sixtieths.
    bool StepTowardsInFractions(Rational target);
    /// Tells the island of a change in the whole number since `before`.
    void CountMove(int before);
    /// Kept out of line, so that a step that stays within the same whole inhabitant saves and restores nothing.
    [[gnu::noinline]] void CountMoveBy(int changedBy);
    void OnFieldEffectsChanged();
    void ForgetEffectsMet();
    /// Takes the satisfactions the tier keeps for the house into the house, before the tier stops keeping them.
    void KeepTierSatisfactions(const PopulationTier* tier);

    /// What a step reads and writes. A tier keeps these of its houses side by side, so that a pass over them reads a
    /// few lines of memory rather than one for each house; a house that stands in no tier keeps its own.
    struct StepState {
        std::int64_t Sixtieths = std::int64_t{MinimalPopulation} * 60;
        std::optional<bool> IsGrowing;
        /// Inhabitants come and go in sixtieths, so that is how they are nearly always held: a step is then an
        /// addition of whole numbers, and the fraction is formed only when it is read. Any other value is held as
        /// the fraction.
        bool IsInSixtieths = true;
        /// How many of its tier's wanted basic effects reach the house; -1 until its tier has counted them since the
        /// effects on the field last changed.
        std::int8_t BasicEffectsMet = -1;
        /// Whether the house is of another size than its tier's and aims at `OwnAim`.
        bool HasOwnAim = false;
    };

    /// The step of the house whose state this is, made inside the tier's passes, which read the house only when its
    /// whole number changes. `houses` houses share the state, the first of them `house`: the island is told of the
    /// change of all of them.
    [[gnu::always_inline]] static bool StepTowards(StepState& state, House& house, const Aim& aim, int houses = 1);
    /// Moves `Sixtieths` one step in the direction given, telling the island when the whole number changes.
    [[gnu::always_inline]] static void StepInSixtieths(StepState& state, House& house, bool isGrowing, int houses = 1);
    /// By how much the whole number changes when a step in that direction leaves `before` sixtieths.
    [[gnu::always_inline]] static int WholeChange(std::int64_t before, bool isGrowing);
    /// Gives the house a state of its own again, before anything but its tier's passes writes it.
    void LeaveRun();

    StepState OwnState;
    /// `OwnState`, or the house's place among its tier's, or that of the first of a run of its tier's houses that
    /// stand and step alike.
    StepState* State = &OwnState;
    /// Whether the house's state is shared with others of its tier, as the first of a run or after it.
    bool IsInRun = false;
    /// How many of its tier's wanted luxury effects reach the house; -1 until its tier has counted them since the
    /// effects on the field last changed.
    std::int8_t LuxuryEffectsMet = -1;
    /// Whether the tier keeps the basic and the luxury satisfaction, for the counts in `BasicEffectsMet` and
    /// `LuxuryEffectsMet`.
    bool IsBasicInTier = false;
    bool IsLuxuryInTier = false;
    Rational PopulationFraction = Rational::zero;
    Rational OwnBasicNeedsSatisfaction = Rational::zero;
    Rational OwnLuxuryNeedsSatisfaction = Rational::zero;
    /// Where the last full pass of the tier sent a house of another size.
    Aim OwnAim;
};

// Defined here, so that the tier's passes over its houses make no call for a step.
inline int House::WholeChange(std::int64_t before, bool isGrowing) {
    // Most steps stay within the same whole inhabitant, which changes no count. From a whole number on, growing
    // passes the next one within its last step and shrinking leaves it at once.
    if (before >= 0) [[likely]] {
        const std::int64_t part = before % 60;
        return isGrowing ? (part >= 60 - SIXTIETHS_IN ? 1 : 0) : (part == 0 && before > 0 ? -1 : 0);
    }
    const std::int64_t after = before + (isGrowing ? SIXTIETHS_IN : -SIXTIETHS_OUT);
    return static_cast<int>(after / 60 - before / 60);
}

inline void House::StepInSixtieths(StepState& state, House& house, bool isGrowing, int houses) {
    state.IsGrowing = isGrowing;
    const std::int64_t before = state.Sixtieths;
    state.Sixtieths = before + (isGrowing ? SIXTIETHS_IN : -SIXTIETHS_OUT);
    const int changedBy = WholeChange(before, isGrowing);
    if (changedBy != 0 || !Shortcuts::Enabled) [[unlikely]]
        house.CountMoveBy(changedBy * houses);
}

inline bool House::StepTowards(Rational target) {
    if (IsInRun) [[unlikely]]
        LeaveRun();
    StepState& state = *State;
    if (!state.IsInSixtieths || target.Denominator <= 0) [[unlikely]]
        return StepTowardsInFractions(target);
    // The target less the inhabitants, over the product of their denominators.
    __extension__ using Wide = __int128;
    const Wide gap = static_cast<Wide>(target.Numerator) * 60 - static_cast<Wide>(state.Sixtieths) * target.Denominator;
    if (gap == 0) {
        state.IsGrowing.reset();
        return true;
    }
    StepInSixtieths(state, *this, gap > 0);
    return false;
}

inline bool House::StepTowards(StepState& state, House& house, const Aim& aim, int houses) {
    // A run holds its inhabitants in sixtieths and aims in words, so it never takes the step in fractions.
    if (!state.IsInSixtieths || !aim.IsInWords) [[unlikely]]
        return house.StepTowards(aim.Target);
    // Below the ceiling the inhabitants are short of the target; at an exact one they meet it.
    if (aim.IsExact && state.Sixtieths == aim.Ceiling) {
        state.IsGrowing.reset();
        return true;
    }
    StepInSixtieths(state, house, state.Sixtieths < aim.Ceiling, houses);
    return false;
}

}  // namespace rz
