/*
 * Writes the camp part of the selection panel and tints the sector which the camp guards.
 * UpdateSelectionCamp first publishes whether there is a camp and whether it is under siege, then
 * fills in the defenders, and after them either the siege with its retreat or the bribery and
 * battle entries. Commands bound to buttons hold a Handle to the camp, since they run later than
 * the update that made them.
 */
#include <algorithm>

#include "core/islands/GridField.h"
#include "core/islands/Sector.h"
#include "foundation/binding/EnumButtonState.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "military/battle/BattleManager.h"
#include "military/battle/BattleResult.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitData.h"
#include "ui/selection/SelectionRules.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

std::vector<BattleUnit> InTargetOrder(std::vector<BattleUnit> stacks) {
    // Lower values come first. The sort is stable, so stacks of equal priority keep their given
    // order and the rows do not swap places between updates.
    std::ranges::stable_sort(stacks, {}, &BattleUnit::TargetPriority);
    return stacks;
}

auto OpenDialogCommand(EnemyCamp& camp, EnumDialog dialog) {
    return [target = Handle(&camp), dialog] { SelectionRules::OpenBattleDialog(target, dialog); };
}

void UpdateDefenders(LiveBindingNode& node, const EnemyCamp& camp) {
    // The camp is const here, so a copy is sorted and the camp's own order stays as it is.
    std::vector<UnitStorageItem> stacks = camp.Units;
    std::ranges::stable_sort(stacks, {}, [](const UnitStorageItem& stack) { return stack.Data()->DefensePriority; });
    const auto writeStack = [](LiveBindingNode& row, const UnitStorageItem& stack) {
        stack.UpdateLiveBindings(row, false);
        row.UpdateInt(stack.Data()->IsBoss ? EnumButtonState::DisabledClickable : EnumButtonState::Normal, "State");
    };
    node.UpdateList(stacks, writeStack, "Defender");
}

void UpdateRetreat(LiveBindingNode& node, EnemyCamp& camp) {
    const Retreat retreat = camp.ComputeRetreat();
    // A single stack with a loss is enough: losses of 0, 0 and 2 give the hint that names the
    // damage, while 0, 0 and 0 give the other one.
    const bool costsUnits = AnyF(retreat.Units, [](const BattleUnit& stack) { return stack.UnitLostCount > 0; });
    const std::string hint = costsUnits
                                 ? Trans::TranslateFormat("Strings", "FieldPanel/Battle/RetreatHint", retreat.Damage)
                                 : Trans::Translate("Strings", "FieldPanel/Battle/RetreatSaveHint");
    const auto writeStack = [](LiveBindingNode& row, const BattleUnit& stack) { stack.UpdateLiveBindings(row, true); };
    const auto leave = [target = Handle(&camp)] {
        // Tested at the click, because the camp can vanish while the button is still bound.
        if (target) BattleManager::Instance()->RetreatBattle(target);
    };
    node.UpdateString(hint, "RetreatHint")
        .UpdateList(InTargetOrder(retreat.Units), writeStack, "AttackerRetreat")
        .UpdateEvent(leave, "OnRetreat");
}

void UpdateSiege(LiveBindingNode& node, EnemyCamp& camp) {
    // The result and its click are bound before the return below, so they are there for a finished
    // battle as well.
    node.UpdateObject(camp.BattleResult, "Result")
        .UpdateEvent(OpenDialogCommand(camp, EnumDialog::BattleResult), "Result", "OnClick");
    // Progress, remaining time, attackers and retreat are written only while the battle still
    // runs.
    if (node.IfUpdateBool(camp.IsBattleOver, "IsBattleOver")) return;

    const auto writeStack = [](LiveBindingNode& row, const BattleUnit& stack) {
        row.UpdateObject(stack.Data())
            .UpdateInt(EnumButtonState::Normal, "State")
            .UpdateString(stack.UnitCount, "Text");
    };
    node.UpdateFloat(camp.Timer.ExecutionProgress(), "BattleProgress")
        .UpdateString(Helper::SecondsToTimeString(camp.Timer.SecondsToNextExecution()), "RemainingBattleDuration")
        .UpdateList(InTargetOrder(camp.BattleResult->AttackingUnits), writeStack, "Attacker");
    UpdateRetreat(node, camp);
}

}  // namespace

void UIManager::UpdateSelectionCamp(SceneObject* shown) {
    EnemyCamp* camp = shown ? shown->Find<EnemyCamp>() : nullptr;
    LiveBindingNode& selection = LiveBindingManager::T("Selection");
    // Both flags are written before the return for a missing camp, so that selecting something
    // else turns both off. With a camp exactly one of them is true.
    selection.UpdateBool(camp && !camp->IsUnderSiege(), "HasUnsiegedCamp")
        .UpdateBool(camp && camp->IsUnderSiege(), "HasSiegedCamp");
    if (!camp) return;

    LiveBindingNode& node = selection.T("Camp");
    UpdateDefenders(node, *camp);
    if (camp->IsUnderSiege()) {
        UpdateSiege(node, *camp);
    } else {
        BattleManager::Instance()->UpdateBriberyPanel(node, camp);
        node.UpdateEvent(OpenDialogCommand(*camp, EnumDialog::BattlePreparation), "Battle", "OnClick");
    }

    const Sector* sector = camp->GuardedSector();
    if (!sector) return;
    for (const GridField* field : sector->Fields) {
        // The center gets the clear color, which replaces a selection mark drawn on that cell
        // earlier in the same update.
        SetOverlayTile(field->Coordinate,
                       field == sector->Center ? EnumSelectionState::Clear : EnumSelectionState::Enemy);
    }
}

}  // namespace rz
