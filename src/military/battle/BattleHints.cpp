/*
 * Turns battle results and camp line-ups into an icon and text keys for the preparation dialog.
 * ForOutcome() compares the worst and the best case of the same attack, and grades a sure win or a
 * sure defeat by the units lost on both sides. ForCamp() ignores the attack and walks a ranked
 * table of predicates over the camp's battle line, returning the first that matches. Both only
 * read their arguments and keep no state between calls.
 */
#include "military/battle/BattleHints.h"

#include "foundation/collections/ListQueries.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitData.h"

namespace rz::BattleHints {
namespace {

constexpr std::string_view THUMBS_UP = "\uF164";
constexpr std::string_view THUMBS_DOWN = "\uF165";
constexpr std::string_view CLOVER = "\uE139";

// Absolute numbers of units lost, not percentages.
constexpr int MODERATE_LOSSES = 20;
constexpr int HEAVY_LOSSES = 50;
/// Armour and charges are worth a warning only in stacks larger than this.
constexpr int SMALL_STACK = 10;

// Losses are graded by their size and by what they cost the enemy. With 10 lost, 5 enemy losses
// give Good (2 * 5 >= 10), but 4 give Bad. With 30 lost, it takes 30 enemy losses for Okay. From
// 50 on, the result is Bad whatever the enemy loses. The 64-bit parameters keep the doubling from
// overflowing.
std::string_view VictoryKey(std::int64_t own, std::int64_t enemy) {
    if (own == 0) return "BattlePreparation/ResultHint/Victory/Perfect";
    if (own < MODERATE_LOSSES) {
        if (2 * enemy >= own) return "BattlePreparation/ResultHint/Victory/Good";
    } else if (own < HEAVY_LOSSES && enemy >= own) {
        return "BattlePreparation/ResultHint/Victory/Okay";
    }
    return "BattlePreparation/ResultHint/Victory/Bad";
}

// A defeat is graded more kindly the more it hurts the enemy. With 60 lost, up to 120 enemy losses
// are Bad and 121 are Good. With 30 lost, up to 30 are Okay and 31 are Good. Below 20 own losses
// it is Good as soon as the enemy loses anything.
std::string_view DefeatKey(std::int64_t own, std::int64_t enemy) {
    if (enemy == 0) return "BattlePreparation/ResultHint/Defeat/Ineffective";
    if (own >= HEAVY_LOSSES) {
        if (enemy <= 2 * own) return "BattlePreparation/ResultHint/Defeat/Bad";
    } else if (own >= MODERATE_LOSSES && own >= enemy) {
        return "BattlePreparation/ResultHint/Defeat/Okay";
    }
    return "BattlePreparation/ResultHint/Defeat/Good";
}

/// A stack and its place in the battle line.
struct Stack {
    // Refers to the unit's record without owning it, so a Stack should live no longer than the
    // check it is built for.
    const UnitData& Unit;
    int Count;
    // A lone stack is both first and last.
    bool IsFirst;
    bool IsLast;
};

struct Threat {
    std::string_view Key;
    bool (*IsPosedBy)(Stack);
};

// clang-format off
/// The most dangerous first.
constexpr Threat THREATS[] = {
    {"BattlePreparation/CampHint/Armageddon", [](Stack s) { return s.Unit.HasArmageddon; }},
    {"BattlePreparation/CampHint/LightningBolt", [](Stack s) { return s.Unit.HasLightningBolt; }},
    {"BattlePreparation/CampHint/Revive", [](Stack s) { return s.Unit.HasRevive; }},
    {"BattlePreparation/CampHint/Summon", [](Stack s) { return s.Unit.HasSummon; }},
    {"BattlePreparation/CampHint/Bulletproof", [](Stack s) { return s.Unit.HasBulletproof; }},
    {"BattlePreparation/CampHint/Confusion", [](Stack s) { return s.Unit.HasConfusion; }},
    {"BattlePreparation/CampHint/Mazoga", [](Stack s) { return s.Unit.IsBoss && !s.IsLast; }},
    {"BattlePreparation/CampHint/Hork", [](Stack s) { return s.Unit.IsBoss && s.Unit.HasFlanking && s.Unit.Ranged; }},
    {"BattlePreparation/CampHint/Durz", [](Stack s) { return s.Unit.IsBoss && s.Unit.FirstStrike && s.Unit.Ranged; }},
    {"BattlePreparation/CampHint/BossAdds", [](Stack s) { return s.Unit.IsBoss && !s.IsFirst; }},
    {"BattlePreparation/CampHint/Boss", [](Stack s) { return s.Unit.IsBoss; }},
    {"BattlePreparation/CampHint/Assassin",
     [](Stack s) { return s.Unit.HasFlanking && s.Unit.FirstStrike && s.Unit.Ranged; }},
    {"BattlePreparation/CampHint/Explosive", [](Stack s) { return s.Unit.HasExplosive; }},
    {"BattlePreparation/CampHint/Stalwart", [](Stack s) { return s.Unit.HasStalwart; }},
    {"BattlePreparation/CampHint/Evade", [](Stack s) { return s.Unit.HasEvade; }},
    {"BattlePreparation/CampHint/Flanking", [](Stack s) { return s.Unit.HasFlanking && !s.Unit.Ranged; }},
    {"BattlePreparation/CampHint/FirstStrike", [](Stack s) { return s.Unit.FirstStrike; }},
    {"BattlePreparation/CampHint/Cannoneer", [](Stack s) { return s.Unit.HasFlanking && s.Unit.LastStrike; }},
    {"BattlePreparation/CampHint/Armored", [](Stack s) { return s.Unit.HasArmored && s.Count > SMALL_STACK; }},
    {"BattlePreparation/CampHint/Charge", [](Stack s) { return s.Unit.HasCharge && s.Count > SMALL_STACK; }},
    {"BattlePreparation/CampHint/Piercing", [](Stack s) { return s.Unit.HasPiercing; }},
    {"BattlePreparation/CampHint/DefenderWithRanged", [](Stack s) { return s.Unit.HasDefender && !s.IsLast; }},
    {"BattlePreparation/CampHint/Defender", [](Stack s) { return s.Unit.HasDefender; }},
    {"BattlePreparation/CampHint/Splash", [](Stack s) { return s.Unit.HasSplash; }},
    {"BattlePreparation/CampHint/Ranged", [](Stack s) { return s.Unit.Ranged; }},
};
// clang-format on

}  // namespace

Verdict ForOutcome(const BattleResult& worstCase, const BattleResult& bestCase) {
    // Both sums come from the worst case, even though the best case may decide the icon.
    const int own = SumF(worstCase.AttackingUnits, &BattleUnit::UnitLostCount);
    const int enemy = SumF(worstCase.DefendingUnits, &BattleUnit::UnitLostCount);
    if (worstCase.HasWon) return {THUMBS_UP, VictoryKey(own, enemy)};
    // Reached only when the worst case is lost, so the clover means that the attack can go either
    // way.
    if (bestCase.HasWon) return {CLOVER, "BattlePreparation/ResultHint/Luck"};
    return {THUMBS_DOWN, DefeatKey(own, enemy)};
}

std::string_view ForCamp(const EnemyCamp& camp) {
    const std::vector<const UnitStorageItem*> line = camp.BattleLine();
    // Threats form the outer loop, so rank in the table beats place in the line: Armageddon in the
    // last stack wins over Ranged in the first. Narrow rows must therefore stay above the broad
    // ones that include them, as Assassin above FirstStrike, or DefenderWithRanged above Defender.
    for (const Threat& threat : THREATS) {
        for (const UnitStorageItem* stack : line) {
            // Place is told by comparing pointers with the ends of the line. A boss on its own
            // fails the tests for Mazoga and BossAdds, and can get as far as Boss. An empty line
            // never gets here, so front() and back() have an element to return.
            if (threat.IsPosedBy({*stack->Data(), stack->Count, stack == line.front(), stack == line.back()})) {
                return threat.Key;
            }
        }
    }
    return "BattlePreparation/CampHint/None";
}

}  // namespace rz::BattleHints
