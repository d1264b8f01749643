/*
 * Lets a house fill or empty towards the population its satisfied needs allow, and replaces it on
 * upgrade. The population is kept as whole sixtieths where possible and as a fraction otherwise,
 * and changes are passed on to the island's `Population`. Satisfactions are either the house's own
 * or derived from its `PopulationTier` while a flag says so. A change from outside must first end
 * the tier's run and afterwards tell the tier that its houses changed.
 */
#include "economy/population/House.h"

#include <cstdint>

#include "core/clock/Shortcuts.h"
#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/population/Population.h"
#include "economy/population/PopulationTier.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonMembers.h"

namespace rz {
namespace {

/// Inhabitants per second.
const Rational MOVING_IN{1, 10};
// Both rates are whole sixtieths, 6 and 1, so a population counted in sixtieths stays so with each
// step.
const Rational MOVING_OUT{1, 60};
/// Far beyond any house, and far from where a step or a product with a denominator could overflow.
constexpr std::int64_t MOST_SIXTIETHS = std::int64_t{1} << 40;
/// Goods and effects of one kind of needs: far beyond any content, and small enough for a satisfaction's parts.
constexpr int MOST_COUNTED = 1 << 12;

}  // namespace

// The run is ended before the value changes, and the tier is told once the new value is in place.
void House::SetCurrentPopulation(Rational newPopulation) {
    LeaveRun();
    MoveTo(newPopulation);
    if (PopulationTier* tier = Island()->Population->FindTier(Data->Population)) tier->HousesChanged();
}

// Stores the value without ending a run or telling the tier, which is left to the caller.
void House::MoveTo(Rational newPopulation) {
    const int before = CurrentPopulation();
    // Only a fraction in its reduced form is what the sixtieths give back when read.
    const Rational reduced = newPopulation.Reduce();
    const bool isReduced =
        reduced.Numerator == newPopulation.Numerator && reduced.Denominator == newPopulation.Denominator;
    // The factor that turns the fraction into sixtieths, or 0 if that is not possible. 7/4 gives
    // 15 and is stored as 105; 5/7 gives 0 because 7 does not divide 60, and 2/4 gives 0 because
    // it is not reduced.
    const std::int64_t scale = isReduced && newPopulation.Denominator > 0 && 60 % newPopulation.Denominator == 0
                                   ? 60 / newPopulation.Denominator
                                   : 0;
    StepState& state = *State;
    // The limit is divided by the scale so that the product below stays within it. Testing for 0
    // first also prevents a division by zero.
    state.IsInSixtieths = scale != 0 && newPopulation.Numerator > -MOST_SIXTIETHS / scale &&
                          newPopulation.Numerator < MOST_SIXTIETHS / scale;
    if (state.IsInSixtieths) {
        state.Sixtieths = newPopulation.Numerator * scale;
        PopulationFraction = Rational::zero;
    } else {
        PopulationFraction = newPopulation;
    }
    CountMove(before);
}

void House::CountMove(int before) {
    const int changedBy = CurrentPopulation() - before;
    // A step within the same whole number changes no count.
    if (changedBy != 0 || !Shortcuts::Enabled) CountMoveBy(changedBy);
}

// Ends the runs of the whole tier, not just that of this house.
void House::LeaveRun() {
    if (!IsInRun) return;
    if (PopulationTier* tier = Island()->Population->FindTier(Data->Population)) tier->EndRuns();
}

void House::CountMoveBy(int changedBy) {
    Island()->Population->UpdateCurrentPopulation(Data->Population, changedBy);
}

// The order is essential: the satisfactions are derived from the old effect counts, so they must
// be kept before those counts are forgotten.
void House::OnFieldEffectsChanged() {
    LeaveRun();
    PopulationTier* tier = Island()->Population->FindTier(Data->Population);
    KeepTierSatisfactions(tier);
    ForgetEffectsMet();
    if (tier) tier->HousesChanged();
}

// While the tier holds the value, it is derived from this house's count of met effects. Without a
// tier the last own value is used.
Rational House::LastBasicNeedsSatisfaction() const {
    if (IsBasicInTier) {
        if (const PopulationTier* tier = Island()->Population->FindTier(Data->Population))
            return tier->BasicSatisfactionOf(State->BasicEffectsMet);
    }
    return OwnBasicNeedsSatisfaction;
}

Rational House::LastLuxuryNeedsSatisfaction() const {
    if (IsLuxuryInTier) {
        if (const PopulationTier* tier = Island()->Population->FindTier(Data->Population))
            return tier->LuxurySatisfactionOf(LuxuryEffectsMet);
    }
    return OwnLuxuryNeedsSatisfaction;
}

// Copies the tier's values into the house before the flags are cleared, so that later readers
// still get the last result. Without a tier the own values remain.
void House::KeepTierSatisfactions(const PopulationTier* tier) {
    if (IsBasicInTier && tier) OwnBasicNeedsSatisfaction = tier->BasicSatisfactionOf(State->BasicEffectsMet);
    if (IsLuxuryInTier && tier) OwnLuxuryNeedsSatisfaction = tier->LuxurySatisfactionOf(LuxuryEffectsMet);
    IsBasicInTier = false;
    IsLuxuryInTier = false;
}

bool House::IsFull() const {
    return CurrentPopulation() >= Data->MaxPopulationPerHouse();
}

bool House::EffectedBy(EnumFieldFlag flag) const {
    return Field->HasEffect(flag);
}

std::pair<int, int> House::EffectSatisfaction(const PopulationWantsData& needs) const {
    const int met =
        CountF(needs.Effects, [this](const PopulationEffectData& effect) { return EffectedBy(effect.Flag); });
    return {met, static_cast<int>(needs.Effects.size())};
}

Rational House::NeedsSatisfaction(const PopulationWantsData& needs, Rational resourceSatisfaction,
                                  int consumedResourceCount) const {
    if (needs.Effects.empty()) return resourceSatisfaction;
    return NeedsSatisfaction(needs, resourceSatisfaction, consumedResourceCount, EffectSatisfaction(needs).first);
}

// Averages over goods and effects, where each good counts with the supply and each effect with 1
// or 0. A supply of 1/2 over 2 goods, with 1 of 2 effects met, gives (1 * 2 + 2 * 1) / (2 * 4) =
// 4/8, or one half. Since `wanted` is at least 1 past the first test, the sum of both counts is
// not zero.
Rational House::NeedsSatisfaction(const PopulationWantsData& needs, Rational resourceSatisfaction,
                                  int consumedResourceCount, int met) {
    if (needs.Effects.empty()) return resourceSatisfaction;
    const int wanted = static_cast<int>(needs.Effects.size());
    // Over one denominator and reduced once; the steps below give the same value, and are taken for parts that
    // could outgrow a word on the way, and for a supply without a denominator, which counts as none.
    constexpr std::int64_t SMALL = std::int64_t{1} << 40;
    const std::int64_t top = resourceSatisfaction.Numerator;
    const std::int64_t bottom = resourceSatisfaction.Denominator;
    // Within these limits each product stays below 2^53, so 64 bits suffice.
    if (bottom > 0 && bottom < SMALL && top > -SMALL && top < SMALL && consumedResourceCount >= 0 &&
        consumedResourceCount < MOST_COUNTED && met >= 0 && met < MOST_COUNTED && wanted < MOST_COUNTED &&
        Shortcuts::Enabled) {
        return {top * consumedResourceCount + bottom * met, bottom * (consumedResourceCount + wanted)};
    }
    return (resourceSatisfaction * consumedResourceCount + met) / (consumedResourceCount + wanted);
}

// Clearing the flag makes `LastBasicNeedsSatisfaction` return the value stored here instead of the
// tier's.
Rational House::BasicNeedsSatisfaction(Rational resourceSatisfaction, int consumedResourceCount) {
    IsBasicInTier = false;
    return OwnBasicNeedsSatisfaction = NeedsSatisfaction(Data->BasicNeeds, resourceSatisfaction, consumedResourceCount);
}

Rational House::LuxuryNeedsSatisfaction(Rational resourceSatisfaction, int consumedResourceCount) {
    IsLuxuryInTier = false;
    return OwnLuxuryNeedsSatisfaction =
               NeedsSatisfaction(Data->LuxuryNeeds, resourceSatisfaction, consumedResourceCount);
}

void House::ComputeMoving(Rational resourceSatisfaction, int consumedResourceCount) {
    Grow(BasicNeedsSatisfaction(resourceSatisfaction, consumedResourceCount));
}

void House::Grow(Rational percentage) {
    StepTowards(TargetPopulation(percentage));
}

Rational House::TargetPopulation(Rational percentage) const {
    return TargetPopulation(Data->MaxPopulationPerHouse(), percentage);
}

// Ten places at 3/4 give a target of 7.5. The lower bound keeps a house without any satisfaction
// from aiming below `MinimalPopulation`.
Rational House::TargetPopulation(int maxPopulation, Rational percentage) {
    return (maxPopulation * percentage).Max(MinimalPopulation);
}

// Prepares a target for comparison with whole sixtieths. 7/8 is 52.5 sixtieths, so the ceiling is
// 53 and not exact. If the denominator is not positive or the ceiling is too large, only `Target`
// is filled in.
House::Aim House::Aim::Of(Rational target) {
    Aim aim{.Target = target};
    if (target.Denominator <= 0) return aim;
    // The sixtieths in the target, rounded up, as the step compares whole sixtieths with it.
    __extension__ using Wide = __int128;
    // The wider type keeps the multiplication by 60 from overflowing for any 64-bit numerator.
    const Wide sixtieths = static_cast<Wide>(target.Numerator) * 60;
    Wide ceiling = sixtieths / target.Denominator;
    const bool isExact = sixtieths % target.Denominator == 0;
    // Division truncates towards zero, which already rounds a negative value up, so only positive
    // ones need the increment.
    if (!isExact && sixtieths > 0) ++ceiling;
    constexpr Wide LARGE = Wide{1} << 62;
    if (ceiling <= -LARGE || ceiling >= LARGE) return aim;
    aim.Ceiling = static_cast<std::int64_t>(ceiling);
    aim.IsExact = isExact;
    aim.IsInWords = true;
    return aim;
}

// Moves one step and returns true only if the target was already reached. Steps are not cut to
// fit: from 7.5 towards 7.55 the house goes to 7.6, and the next step leads down again by 1/60.
bool House::StepTowardsInFractions(Rational target) {
    const Rational inhabitants = ExactPopulation();
    if (inhabitants == target) {
        State->IsGrowing.reset();
        return true;
    }
    State->IsGrowing = inhabitants < target;
    MoveTo(*State->IsGrowing ? inhabitants + MOVING_IN : inhabitants - MOVING_OUT);
    return false;
}

// Covers the conditions apart from the price, which `CanPayUpgrade` tests.
bool House::CanUpgradeTheoretical() const {
    return HasUpgrade() && IsFull() && LastBasicNeedsSatisfaction() >= 1 && LastLuxuryNeedsSatisfaction() >= 1;
}

bool House::CanPayUpgrade() const {
    return HasUpgrade() && GlobalResourceManager::CanPay(UpgradesTo->Cost());
}

void House::Upgrade() {
    if (!CanUpgrade()) return;
    // What is needed later is taken into locals, because clearing the field removes this house.
    // Nothing after `Clear` may read its members.
    GridField& field = *Field;
    const rz::GameEntityData* successor = UpgradesTo;
    const Rational inhabitants = ExactPopulation();

    // They move out before they move in, or for a moment the population record would count them twice.
    SetCurrentPopulation(Rational::zero);
    GlobalResourceManager::Pay(successor->Cost());
    field.Clear();
    // The exact number moves over, fractions included. If the successor is not a house, nobody
    // moves in.
    if (House* home = field.Island->Build(&field, successor)->TryGetComponent<House>()) {
        home->SetCurrentPopulation(inhabitants);
    }
}

// A real count is never negative, so -1 marks the counts as unknown.
void House::ForgetEffectsMet() {
    State->BasicEffectsMet = -1;
    LuxuryEffectsMet = -1;
}

// Flags and counts are reset before the house joins the population, so that nothing from an
// earlier place on a grid carries over.
void House::ReadyInGrid(GridField* field) {
    IsBasicInTier = false;
    IsLuxuryInTier = false;
    ForgetEffectsMet();
    GameComponent::ReadyInGrid(field);
    field->OnEffectsChanged.Subscribe<&House::OnFieldEffectsChanged>(this);
    Island()->Population->AddHouse(this);
}

void House::RemoveFromGrid(GridField* field) {
    field->OnEffectsChanged.Unsubscribe<&House::OnFieldEffectsChanged>(this);
    // Must precede `RemoveHouse`, while the tier's values still apply to this house.
    KeepTierSatisfactions(Island()->Population->FindTier(Data->Population));
    Island()->Population->RemoveHouse(this);
    GameComponent::RemoveFromGrid(field);
}

void House::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "CurrentPopulation", ExactPopulation());
}

void House::LoadFromJson(const JsonValue& json) {
    const auto saved = RequiredValue<Rational>(json, "CurrentPopulation");
    // Limits a saved value to what the house can hold now: 12 becomes 10 if the maximum is 10. The
    // minimum is applied last and therefore prevails.
    SetCurrentPopulation(saved.Min(Data->MaxPopulationPerHouse()).Max(MinimalPopulation));
}

}  // namespace rz
