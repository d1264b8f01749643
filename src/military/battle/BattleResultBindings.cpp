// The result view and the replay.

#include <algorithm>

#include "foundation/binding/LiveBindingNode.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/translation/Trans.h"
#include "military/battle/BattleResult.h"
#include "military/units/UnitData.h"
#include "military/units/UnitTexts.h"

namespace rz {
namespace {

constexpr int STACK_STATE = 1;
constexpr int BOSS_STATE = 3;

/// "-3", "-3 (2)" with two units saved, or "-" when nobody fell.
std::string LossText(bool anyFell, int lost, int rescued) {
    // `anyFell` is passed separately because `lost` may be 0 although units fell: two fallen and
    // both saved gives "0 (2)", not "-".
    if (!anyFell) return "-";
    return rescued > 0 ? fmt::format("{} ({})", -lost, rescued) : std::to_string(-lost);
}

/// What the stack had, and what it lost.
std::pair<std::string, std::string> OutcomeTexts(const BattleUnit& stack) {
    if (stack.Data()->IsBoss) {
        // A surviving boss is shown with its full health, whatever damage it took in the battle,
        // and a fallen one with 0.
        return {UnitTexts::BossHealth(stack.IsAlive() ? stack.Data()->Health : 0),
                LossText(stack.UnitLostCount > 0, stack.UnitLostCount, 0)};
    }
    // Rescued units are no longer part of UnitLostCount after the settlement, so either count
    // proves that somebody fell.
    return {std::to_string(stack.UnitsAliveCount()), LossText(stack.UnitLostCount > 0 || stack.UnitRescuedCount > 0,
                                                              stack.UnitLostCount, stack.UnitRescuedCount)};
}

std::pair<std::string, std::string> StageTexts(const BattleUnit& stack) {
    if (stack.Data()->IsBoss) {
        const std::int64_t damage = stack.CurrentHealthLost;
        // The damage of the stage is added back to show the health before it: 70 left after 30
        // damage reads as 100 and -30. This works because a phase is recorded before its stage is
        // folded. `damage` is 64 bits wide, so the sum is too.
        return {UnitTexts::BossHealth(stack.CurrentIsAlive() ? stack.CurrentHealth + damage : 0),
                damage > 0 ? UnitTexts::BossHealth(-damage) : "-"};
    }
    return {std::to_string(stack.UnitsAliveCount()),
            LossText(stack.CurrentUnitLost > 0, stack.CurrentUnitLost, stack.CurrentUnitRescuedCount)};
}

void UpdateSide(LiveBindingNode& list, const std::vector<BattleUnit>& side, bool isResult) {
    // The outcome keeps wiped-out stacks so that their losses can be read, while the replay leaves
    // out the dead ones.
    auto shown = WhereF(side, [&](const BattleUnit& stack) { return isResult || stack.IsAlive(); });
    // Lowest TargetPriority first, with ties in their stored order. Only the filtered list is
    // sorted; the battle's own order, on which the pairing of previews depends, stays as it is.
    std::ranges::stable_sort(shown, {}, &BattleUnit::TargetPriority);
    list.UpdateList(shown,
                    [&](LiveBindingNode& row, const BattleUnit& stack) { stack.UpdateLiveBindings(row, isResult); });
}

}  // namespace

void BattleUnit::UpdateLiveBindings(LiveBindingNode& node, bool showResult) const {
    const auto [text, secondText] = showResult ? OutcomeTexts(*this) : StageTexts(*this);
    // The attack marks belong to a single stage, so they are suppressed in the outcome.
    node.UpdateObject(Data())
        .UpdateBool(WasAttacking && !showResult, "WasAttacking")
        .UpdateBool(WasAttacked && !showResult, "WasAttacked")
        .UpdateInt(Data()->IsBoss ? BOSS_STATE : STACK_STATE, "State")
        .UpdateString(text, "Text")
        .UpdateString(secondText, "SecondText");
}

void BattleResult::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateBool(HasWon, "HasWon");
    node.T("CarthographyLoot").UpdateBool(CarthographyLoot > 0).UpdateInt(CarthographyLoot);
}

void BattleResult::UpdateLiveBindings(LiveBindingNode& node, int shownPhaseIndex) {
    UpdateLiveBindings(node);

    // The outcome takes one position besides the phases. With 4 phases, index 4 reaches the first
    // stage and index 5 is the outcome again. Without phases there is one position, so the step is
    // 0 and nothing is read from the empty list.
    const int stepsBack = Helper::WrapIndex(shownPhaseIndex, static_cast<int>(Phases.size()) + 1);
    const BattlePhase* phase = stepsBack == 0 ? nullptr : &*(Phases.end() - stepsBack);
    const std::string round = phase ? Trans::TranslateFormat("Strings", "BattleResult/Round", phase->Round)
                                    : Trans::Translate("Strings", "BattleResult/Result");
    // The outcome belongs to no stage; NormalStrike merely stands in so that the Phase text below
    // has a key.
    const EnumAttackStage stage = phase ? phase->Phase : EnumAttackStage::NormalStrike;

    // Both directions share one condition, because the index runs round: with a single phase there
    // is already somewhere to go either way.
    node.UpdateBool(!phase, "IsResult")
        .UpdateBool(!Phases.empty(), "HasPrevious")
        .UpdateBool(!Phases.empty(), "HasNext")
        .UpdateString(round, "Round")
        .UpdateString(Trans::Translate("Strings", "BattleResult/" + EnumName(stage)), "Phase");
    UpdateSide(node.T("DefendingUnits"), phase ? phase->DefendingUnits : DefendingUnits, !phase);
    UpdateSide(node.T("AttackingUnits"), phase ? phase->AttackingUnits : AttackingUnits, !phase);
}

}  // namespace rz
