/*
 * Fills the selection panel for a shipyard and ties its buttons to the yard. A single selected
 * yard shows either its production, with progress and a cancel button, or a button that opens the
 * shipyard dialog. With several fields selected, the yard's own parts are switched off.
 */
#include "economy/production/Shipyard.h"

#include "core/resources/InternalStorage.h"
#include "economy/production/PanelRows.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/text/DisplayText.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/EnumDialog.h"
#include "ui/shell/UIManager.h"
#include "world/ships/ShipData.h"
#include "world/ships/ShipyardManager.h"

namespace rz {

void Shipyard::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<Shipyard>();
    GameTimeComponent::UpdateFieldPanelLiveBinding(handler);

    const bool isSingle = handler.selectedFields.size() <= 1;
    handler.hasShipyard = isSingle;
    handler.hasProgress = isSingle;
    handler.hasProduction = isSingle && IsProducing();
    // An idle yard offers the switch only while it is paused, so that it can still be resumed.
    handler.canBePaused = isSingle && (IsProducing() || (IsReadyInGrid() && Timer.IsPaused));
    if (!isSingle) return;

    LiveBindingNode& node = handler.nodeSelection->T("Shipyard");
    if (node.IfUpdateBool(IsProducing(), "IsProducing")) {
        UpdateProductionRows(handler, node);
        return;
    }
    node.UpdateEvent(
        [shipyard = Handle(this)] {
            // The button may be pressed after the building has gone or left the grid, so the
            // handle is checked at that moment.
            if (!shipyard || !shipyard->IsReadyInGrid()) return;
            ShipyardManager::Instance()->SelectShipyard(shipyard);
            UIManager::Instance()->OpenDialog(EnumDialog::Shipyard);
        },
        "OnBuild");
}

void Shipyard::UpdateProductionRows(FieldPanelHandler& handler, LiveBindingNode& node) {
    handler.OutputSpecial({.Text = Helper::Percentage(Progress()), .Icon = ProducedShip->Icon});
    // One row for each input slot, including goods that the current ship does not need.
    for (int row = 0; const StorageSlotTemplate& slot : InternalStorage()->InputResourceList) {
        PanelRows::ShowPerCycle(handler, handler.nodeInput->T(row++), slot.Cap, Cooldown);
    }
    node.UpdateFloat(Progress(), "Progress")
        .UpdateString(Helper::SecondsToShortHumanTimeString(SecondsToFinish()), "ProgressText")
        .UpdateObject(ProducedShip, "Ship")
        .UpdateEvent(
            [shipyard = Handle(this)] {
                if (shipyard) shipyard->Cancel();
            },
            "OnCancel");
}

}  // namespace rz
