// The special abilities, which act in the preparation stage of every round.

#include <algorithm>

#include "military/battle/BattleResult.h"
#include "military/units/UnitData.h"

namespace rz {
namespace {

// Each summon adds these amounts to UnitCount again, so a summoner that lives through two rounds
// brings 200 militia and 800 ranged militia.
constexpr int SUMMONED_MILITIA = 100;
constexpr int SUMMONED_RANGED_MILITIA = 400;
constexpr int CHAOTIC_SPELL_DAMAGE = 3;
constexpr int ARMAGEDDON_DAMAGE = 5;

// Tops up the stack of this type, or first creates one with a count of 0 and the health of one
// whole unit. The list is sorted only when a stack is added.
void SummonInto(std::vector<BattleUnit>& camp, EnumUnit type, int count) {
    if (std::ranges::find(camp, type, &BattleUnit::Type) == camp.end()) {
        BattleUnit& stack = camp.emplace_back(type, 0);
        stack.CurrentHealth = stack.Data()->Health;
        std::ranges::stable_sort(camp, {}, &BattleUnit::TargetPriority);
    }
    // Searches again because the sort may have moved another stack to where the reference from
    // emplace_back points.
    std::ranges::find(camp, type, &BattleUnit::Type)->UnitCount += count;
}

// Assigns the loss instead of adding to it, so whatever was recorded before is replaced by the
// full count.
void WipeOut(BattleUnit& stack) {
    stack.CurrentUnitLost = stack.UnitsAliveCount();
    stack.WasAttacked = true;
}

void SufferArmageddon(BattleUnit& stack) {
    // Raised before CurrentMaxHealth() is read, so that the check below can take this loss into
    // account. A stack left with no health per unit is lost whole and skips ReceiveDamage().
    stack.CurrentGlobalHealthLost += ARMAGEDDON_DAMAGE;
    if (stack.CurrentMaxHealth() <= 0) {
        WipeOut(stack);
        return;
    }
    int damage = ARMAGEDDON_DAMAGE;
    stack.ReceiveDamage(damage, false);
    stack.WasAttacked = true;
}

}  // namespace

// Takes the first match in list order. The pointer goes into the vector, so it must not be kept
// across a call that adds or sorts stacks, as SummonInto() does.
BattleUnit* BattleResult::FirstLiving(std::vector<BattleUnit>& side, bool UnitData::*trait) {
    const auto found =
        std::ranges::find_if(side, [&](const BattleUnit& stack) { return stack.Data()->*trait && stack.IsAlive(); });
    return found == side.end() ? nullptr : &*found;
}

bool BattleResult::UseAbilities() {
    bool acted = Summon();
    // Uses |= and not ||, which would skip the remaining abilities once one had acted.
    acted |= Revive();
    acted |= CastChaoticSpells();
    acted |= CastArmageddon();
    acted |= CastLightningBolt();
    return acted;
}

bool BattleResult::Summon() {
    if (!FirstLiving(DefendingUnits, &UnitData::HasSummon)) return false;
    SummonInto(DefendingUnits, EnumUnit::OrcMilitia, SUMMONED_MILITIA);
    SummonInto(DefendingUnits, EnumUnit::OrcRangedMilitia, SUMMONED_RANGED_MILITIA);
    return true;
}

bool BattleResult::Revive() {
    const BattleUnit* reviver = FirstLiving(DefendingUnits, &UnitData::HasRevive);
    if (!reviver) return false;

    bool revived = false;
    for (BattleUnit& stack : DefendingUnits) {
        if (&stack == reviver || stack.UnitLostCount < 1) continue;
        // Halves the losses, rounded down: 5 lost become 2, and 1 becomes 0. A stack that was lost
        // entirely comes back too, but the reviver's own stack is passed over.
        stack.UnitLostCount /= 2;
        revived = true;
    }
    return revived;
}

bool BattleResult::CastChaoticSpells() {
    BattleUnit* caster = FirstLiving(AttackingUnits, &UnitData::HasChaoticSpellcasting);
    if (!caster) return false;

    caster->WasAttacking = true;
    const int total = CHAOTIC_SPELL_DAMAGE * CountLuckyRolls(caster->CurrentUnitsAliveCount());
    // A cast without a lucky roll still counts as an action, but marks no defender as attacked.
    // With 4 lucky rolls, each defending stack takes 12.
    if (total == 0) return true;
    for (BattleUnit& stack : DefendingUnits) {
        // A fresh copy for each stack, so that a change to the variable cannot carry over to the
        // next one.
        int damage = total;
        stack.ReceiveDamage(damage, true);
        stack.WasAttacked = true;
    }
    return true;
}

bool BattleResult::CastArmageddon() {
    BattleUnit* caster = FirstLiving(DefendingUnits, &UnitData::HasArmageddon);
    if (!caster) return false;

    caster->WasAttacking = true;
    for (BattleUnit& stack : AttackingUnits) SufferArmageddon(stack);
    for (BattleUnit& stack : DefendingUnits) {
        // Only the caster's own stack is spared; its allies suffer like the attackers.
        if (&stack != caster) SufferArmageddon(stack);
    }
    return true;
}

bool BattleResult::CastLightningBolt() {
    BattleUnit* caster = FirstLiving(DefendingUnits, &UnitData::HasLightningBolt);
    if (!caster) return false;

    caster->WasAttacking = true;
    const auto strongest = std::ranges::max_element(AttackingUnits, {}, &BattleUnit::CurrentTotalHealth);
    // On a tie the first stack in the list is struck. An empty army gives end(), which must not be
    // dereferenced.
    if (strongest != AttackingUnits.end()) WipeOut(*strongest);
    return true;
}

}  // namespace rz
