/*
 * Fills the upgrade part of the field panel for the selected buildings, and on its event upgrades
 * them one by one.
 */
#include "economy/production/Upgrade.h"

#include <vector>

#include "core/content/GameEntityData.h"
#include "economy/construction/UpgradePanel.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/translation/Trans.h"
#include "platform/base/Handle.h"
#include "ui/selection/FieldPanelHandler.h"

namespace rz {
namespace {

/// In selection order, until one cannot be paid for.
void UpgradeAll(const std::vector<Handle<Upgrade>>& buildings) {
    std::vector<GridField*> upgraded;
    for (Upgrade* building : buildings) {
        // Asked anew for each building, since every upgrade before it has lowered what is left to
        // pay with.
        if (!building || !building->CanUpgrade()) break;
        // Noted before the upgrade, which destroys the component that holds the field.
        upgraded.push_back(building->Field);
        building->ExecuteUpgrade();
    }
    // With three buildings and goods for two, two fields are handed on and the upgrade counts as
    // partial.
    UpgradePanel::Finish(upgraded, /*isPartial=*/upgraded.size() < buildings.size());
}

}  // namespace

void Upgrade::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.hasUpgrade = HasUpgrade() && !handler.isPreview;
    if (!handler.hasUpgrade) return;
    handler.UpdateSelectedComponents<Upgrade>();
    const std::vector<Upgrade*> selected = handler.SelectedComponents<Upgrade>();

    LiveBindingNode& node = handler.nodeSelection->T("Upgrade");
    UpgradePanel::UpdateCost(node, *UpgradesTo, static_cast<int>(selected.size()));
    // Asks for the price of one building, while the cost above is given the number selected.
    node.UpdateBool(CanUpgrade(), "CanUpgrade")
        .UpdateSprite(handler.shownEntityData->Icon(), "CurrentIcon")
        .UpdateSprite(UpgradesTo->Icon(), "NextIcon")
        .UpdateString(Trans::Translate("Buildings", UpgradeText), "UpgradeText")
        .UpdateEvent(
            [buildings = std::vector<Handle<Upgrade>>(selected.begin(), selected.end())] { UpgradeAll(buildings); },
            "OnUpgrade");
}

}  // namespace rz
