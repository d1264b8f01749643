// The course of a battle: its rounds and stages, the rescue of the fallen, and the settlement of the losses.

#include <algorithm>
#include <functional>
#include <utility>

#include "foundation/collections/ListQueries.h"
#include "foundation/collections/RandomChoice.h"
#include "meta/ascension/AscensionManager.h"
#include "military/battle/BattleManager.h"
#include "military/battle/BattleResult.h"
#include "military/units/UnitData.h"
#include "platform/base/Numbers.h"
#include "platform/system/RandomGenerator.h"

namespace rz {
namespace {

constexpr float HALF_CHANCE = 0.5f;
/// Burnout takes one in this many survivors.
constexpr int BURNOUT_SHARE = 10;
constexpr int SECONDS_PER_RETREAT_DAMAGE = 60;

// An empty side counts as destroyed, so a battle against no defenders is won after the first
// round.
bool IsDestroyed(const std::vector<BattleUnit>& side) {
    return std::ranges::none_of(side, &BattleUnit::IsAlive);
}

/// The stacks that strike in a stage, the back of the battle line first. A confused side strikes last or not at all.
std::vector<BattleUnit*> Strikers(std::vector<BattleUnit>& side, EnumAttackStage stage, bool isConfused) {
    std::vector<BattleUnit*> strikers;
    for (BattleUnit& stack : side) {
        const UnitData& data = *stack.Data();
        // Confusion replaces a stack's own stages: one that can attack strikes in LastStrike
        // alone, and one without an attack not at all.
        if (isConfused ? stage == EnumAttackStage::LastStrike && data.HasAttack() : data.AttacksAt(stage)) {
            strikers.push_back(&stack);
        }
    }
    std::ranges::stable_sort(strikers, std::greater{}, &BattleUnit::TargetPriority);
    return strikers;
}

}  // namespace

void BattleResult::ExecuteBattle(EnumBattleResultCase resultCase) {
    // Must be set before anything rolls, as CheckRandom and RandomValueForAlly read it.
    ResultCase = resultCase;
    Duration = SiegeDuration();
    for (auto* side : {&AttackingUnits, &DefendingUnits}) {
        for (BattleUnit& stack : *side) stack.CurrentHealth = stack.Data()->Health;
    }

    // At least one round is fought. If both sides fall in the same round, HasWon is true and the
    // player wins. Reaching MAX_ROUNDS leaves it false, a defeat.
    do {
        FightRound();
        HasWon = IsDestroyed(DefendingUnits);
    } while (!HasWon && !IsDestroyed(AttackingUnits) && Rounds < MAX_ROUNDS);

    // The winner is fixed by now; the settlement changes only the counts of lost and rescued
    // units, not HasWon or the recorded phases.
    SettleCamp();
    SettleAttackers();
}

int BattleResult::SiegeDuration() const {
    const auto strength = [](const BattleUnit& stack) { return stack.Data()->Strength(stack.UnitCount); };
    const auto encourages = [](const BattleUnit& stack) { return stack.Data()->HasEncourage; };
    // The third sum counts the attacking units in stacks with HasEncourage. All three use the
    // starting counts, so the length does not depend on how the battle goes.
    return BattleManager::ComputeDuration(SumF(AttackingUnits, strength), SumF(DefendingUnits, strength),
                                          SumF(AttackingUnits, &BattleUnit::UnitCount, encourages));
}

void BattleResult::FightRound() {
    ++Rounds;
    // Confusion outlasts its caster.
    const bool isConfused =
        std::ranges::any_of(DefendingUnits, [](const BattleUnit& stack) { return stack.Data()->HasConfusion; });

    for (const EnumAttackStage stage : EnumValues<EnumAttackStage>()) {
        const bool isEventful =
            stage == EnumAttackStage::Preparation ? UseAbilities() : ExchangeBlows(stage, isConfused);
        // The copy has to be taken before CloseStage, since the replay shows the losses of the
        // running stage, which FoldStage merges into the totals. Stages without events are not
        // recorded but are closed all the same.
        if (isEventful) Phases.emplace_back(Rounds, stage, AttackingUnits, DefendingUnits);
        CloseStage();
    }
}

bool BattleResult::ExchangeBlows(EnumAttackStage stage, bool isConfused) {
    bool hasStruck = Attack(Strikers(AttackingUnits, stage, isConfused), DefendingUnits, false);
    // The camp passes `false`, as confusion affects the player's stacks alone. `|=` does not
    // short-circuit, so the camp gets its turn even when the player has already struck.
    hasStruck |= Attack(Strikers(DefendingUnits, stage, false), AttackingUnits, true);
    if (hasStruck) Rescue(AttackingUnits);
    return hasStruck;
}

void BattleResult::CloseStage() {
    for (BattleUnit& stack : AttackingUnits) stack.FoldStage();
    for (BattleUnit& stack : DefendingUnits) {
        // Loot is earned from the losses of this stage, so it is read before FoldStage. At 2 per
        // unit, 5 fallen add 10. Units that SettleCamp later revives have still paid. The product
        // is 64 bits wide to keep it from overflowing.
        const std::int64_t loot = std::int64_t{stack.Data()->CarthographyLoot} * stack.CurrentUnitLost;
        CarthographyLoot = Saturate(CarthographyLoot + loot);
        stack.FoldStage();
    }
}

void BattleResult::Rescue(std::vector<BattleUnit>& units) const {
    // Only the first stack with the trait is considered, and if it has been wiped out nobody is
    // carried off.
    const auto rescuer = std::ranges::find_if(units, [](const BattleUnit& stack) { return stack.Data()->HasRescuer; });
    if (rescuer == units.end() || !rescuer->CurrentIsAlive()) return;

    // Holds one pointer for each fallen unit, so larger losses weigh more in the draw: 3 fallen of
    // one stack and 1 of another make 4 entries.
    std::vector<BattleUnit*> fallen;
    for (BattleUnit& stack : units)
        fallen.insert(fallen.end(), static_cast<std::size_t>(stack.CurrentUnitLost), &stack);
    Shuffle(fallen);
    // Each living rescuer carries one unit at most: 4 fallen and 3 rescuers give 3 attempts.
    fallen.resize(std::min(fallen.size(), static_cast<std::size_t>(rescuer->CurrentUnitsAliveCount())));

    // A rescuer leaves the fight with the one it carries; both come home, or neither does.
    for (BattleUnit* carried : fallen) {
        ++rescuer->CurrentUnitLost;
        if (!CheckRandomForAlly(HALF_CHANCE)) continue;
        // Both pointers may name the same stack when a rescuer carries one of its own kind. It is
        // then counted twice, rightly, for two units.
        for (BattleUnit* saved : {&*rescuer, carried}) {
            ++saved->UnitRescuedCount;
            ++saved->CurrentUnitRescuedCount;
        }
    }
}

void BattleResult::SettleCamp() {
    // A living reviver turns the losses of the other stacks into rescues but not its own. After a
    // victory no defender lives, so the defeated stay defeated.
    const BattleUnit* reviver = FirstLiving(DefendingUnits, &UnitData::HasRevive);
    if (!reviver) return;
    for (BattleUnit& stack : DefendingUnits) {
        if (&stack != reviver && stack.UnitLostCount >= 1)
            stack.UnitRescuedCount = std::exchange(stack.UnitLostCount, 0);
    }
}

void BattleResult::SettleAttackers() {
    const bool everyoneBurnsOut = AscensionManager::Has(EnumChallenge::Mobilization);
    for (BattleUnit& stack : AttackingUnits) {
        // Rescued units were counted as lost when they left the fight. From here on UnitLostCount
        // is the net loss that BringHome deducts.
        stack.UnitLostCount -= stack.UnitRescuedCount;

        if (AscensionManager::Has(EnumChallenge::WarWeary)) {
            // The whole stack is lost, rescued units included, and Resurrect gets no chance to
            // lessen it.
            stack.UnitLostCount = stack.UnitCount;
        } else if (AscensionManager::Has(EnumCustodian::Resurrect)) {
            const int resurrected = CountLuckyRolls(stack.UnitLostCount);
            stack.UnitLostCount -= resurrected;
            stack.UnitRescuedCount += resurrected;
        }

        // The integer division spares small stacks: 19 survivors lose 1, and 9 lose none.
        if (everyoneBurnsOut || stack.Data()->HasBurnout)
            stack.UnitLostCount += stack.UnitsAliveCount() / BURNOUT_SHARE;
    }
}

Retreat BattleResult::ComputeRetreat(int lastedSeconds) const {
    // One point for each full minute: 150 seconds make 2, which destroys stacks whose units have 2
    // health and spares those with 3. Under a minute costs nothing.
    const int damage = AscensionManager::Has(EnumCustodian::Resurrect) ? 0 : lastedSeconds / SECONDS_PER_RETREAT_DAMAGE;
    Retreat retreat{.Units = {}, .Damage = damage};
    for (const BattleUnit& stack : AttackingUnits) {
        BattleUnit& leaving = retreat.Units.emplace_back(stack.Clone());
        // The clone carries the losses of the finished battle, which the player has not yet
        // suffered; they are overwritten with all or nothing.
        leaving.UnitLostCount = damage >= stack.Data()->Health ? stack.UnitCount : 0;
        leaving.UnitRescuedCount = 0;
    }
    return retreat;
}

bool BattleResult::CheckRandom(float threshold, bool forEnemy) const {
    const auto luckyCase = forEnemy ? EnumBattleResultCase::WorstCase : EnumBattleResultCase::BestCase;
    // In the worst case the enemy's rolls succeed and the player's fail; in the best case it is
    // the other way round. The threshold plays no part in either.
    if (IsPreview() && ResultCase != luckyCase) return false;
    const float drawn = RandomGenerator::Value();
    return IsPreview() || drawn <= threshold;
}

float BattleResult::RandomValueForAlly() const {
    switch (ResultCase) {
        case EnumBattleResultCase::WorstCase: return 0.0f;
        case EnumBattleResultCase::BestCase: return 1.0f;
        default: return RandomGenerator::Value();
    }
}

int BattleResult::CountLuckyRolls(int rolls) const {
    int successes = 0;
    // In a preview this yields the extremes: 4 rolls give 0 in the worst case and 4 in the best.
    for (int i = 0; i < rolls; ++i) successes += CheckRandomForAlly(HALF_CHANCE) ? 1 : 0;
    return successes;
}

}  // namespace rz
