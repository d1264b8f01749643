/*
 * Answers stateless questions about a field for the tap and panel code, and opens a battle dialog
 * for a camp.
 */
#include "ui/selection/SelectionRules.h"

#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/battle/BattleManager.h"
#include "ui/shell/UIManager.h"

namespace rz::SelectionRules {

const GameEntityData* RecordOn(const GridField& field) {
    return field.Object ? field.Object->Data : nullptr;
}

bool IsHidden(const GridField& field) {
    const EnumTutorialStep step = TutorialManager::Instance()->CurrentStep;
    // Step None lies outside the range, so without a running tutorial locked land is hidden only
    // while it is unrevealed.
    const bool campsAreSecret = step > EnumTutorialStep::None && step <= EnumTutorialStep::Battle;
    return !field.IsRevealed || (campsAreSecret && !field.IsUnlocked);
}

void OpenBattleDialog(EnemyCamp* camp, EnumDialog dialog) {
    if (!camp) return;
    BattleManager::Instance()->SelectCamp(camp);
    UIManager::Instance()->OpenDialog(dialog);
}

}  // namespace rz::SelectionRules
