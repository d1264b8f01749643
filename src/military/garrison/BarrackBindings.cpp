/*
 * Fills the field panel of a selected barracks: the base class writes first, then come the
 * production flags, the garrison shortcut and the rows for what a cycle takes and gives.
 */
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/translation/Trans.h"
#include "military/garrison/Barrack.h"
#include "military/garrison/GarrisonManager.h"
#include "military/units/UnitStorage.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/UIManager.h"

namespace rz {

void Barrack::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<Barrack>();
    GameTimeComponent::UpdateFieldPanelLiveBinding(handler);
    handler.hasProduction = true;
    handler.dialogShortcut = EnumDialog::Garrison;
    handler.dialogShortcutText = Trans::Translate("Strings", "FieldPanel/Garrison/Open");

    // The input storage has written the good's row already.
    LiveBindingNode& good = handler.nodeInput->T(0);
    good.T("Ratio").UpdateBool(true).UpdateInt(ConsumedResource.Amount);
    if (UIManager::Instance()->ShowSelectionRates.Value()) {
        good.UpdateString(handler.MakeRateFixed(static_cast<float>(ConsumedResource.Amount), Cooldown), "FillString");
    }

    // Idle units are counted in the garrison of the active island, which is reached through the
    // manager and not through the barracks.
    const UnitStorage& garrison = *GarrisonManager::Instance()->IslandUnits();
    const auto unitRow = [&](EnumUnit unit, int perCycle, int index) {
        return PanelRow{.Text = handler.MakeRateFixed(perCycle, Cooldown, garrison.IdleUnits(unit)),
                        .Unit = unit,
                        .Ratio = perCycle,
                        .Index = index};
    };
    // The count is worked out anew at each refresh, so the row follows the Reinforcements
    // challenge: a cost of 5 shows as 2, and a cost of 1 stays 1.
    handler.InputSpecial(unitRow(ConsumedUnit, ConsumedUnitCount(), 1));
    handler.OutputSpecial(unitRow(ProducedUnit, ProducedUnitCount, 0));
}

}  // namespace rz
