/*
 * Scales and binds the price of an upgrade, and afterwards adjusts the selection and plays the
 * build sound.
 */
#include "economy/production/Upgrade.h"

#include <vector>

#include "core/content/GameEntityData.h"
#include "core/resources/ResourceItem.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/construction/UpgradePanel.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/collections/ListQueries.h"
#include "ui/shell/UIManager.h"

namespace rz {

// Multiplies each item by the number of buildings: 5 of a resource for 3 buildings shows 15. A
// free target clears the list and sets `HasCost` to false.
void UpgradePanel::UpdateCost(LiveBindingNode& node, const GameEntityData& target, int times) {
    const std::vector<ResourceItem> cost = SelectF(target.Cost(), [times](ResourceItem item) { return item * times; });
    node.UpdateBool(!cost.empty(), "HasCost").UpdateList(cost, "Cost");
}

void UpgradePanel::Finish(const std::vector<GridField*>& upgraded, bool isPartial) {
    // If nothing was upgraded, the selection stays and no sound is played.
    if (upgraded.empty()) return;
    if (isPartial) {
        UIManager& ui = *UIManager::Instance();
        ui.SetSelectedFields(
            WhereF(ui.SelectedFields(), [&](GridField* field) { return !ContainsF(upgraded, field); }));
    }
    ConstructionManager::Instance()->PlayBuildSound();
}

}  // namespace rz
