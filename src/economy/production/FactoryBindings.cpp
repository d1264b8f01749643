/*
 * Fills the selection panel of a factory with a rate for each input and product. It reads the
 * authored lists, not the copies kept for the cycle, and takes the rates from the amount and
 * `Cooldown`.
 */
#include "economy/production/Factory.h"

#include "core/resources/EnumResource.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/production/PanelRows.h"
#include "foundation/binding/LiveBindingNode.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/UIManager.h"

namespace rz {

void Factory::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<Factory>();
    GameTimeComponent::UpdateFieldPanelLiveBinding(handler);
    handler.hasProduction = true;

    for (int row = 0; const ResourceItem input : Consumes) {
        PanelRows::ShowPerCycle(handler, handler.nodeInput->T(row++), input.Amount, Cooldown);
    }
    for (int row = 0; const ResourceItem product : Produces) {
        // Global products are not held by the building, so their rate is shown against the balance
        // of the global storage.
        if (EnumResourceExtensions::IsGlobal(product.Resource)) {
            const int balance = GlobalResourceManager::GlobalStorage.Balance(product.Resource);
            handler.OutputSpecial({.Text = handler.MakeRateFixed(product.Amount, Cooldown, balance),
                                   .Resource = product.Resource,
                                   .Ratio = product.Amount});
        } else {
            PanelRows::ShowPerCycle(handler, handler.nodeOutput->T(row), product.Amount, Cooldown);
        }
        // Global products count as well, so a local product keeps its place in `Produces`: after
        // one global product it uses output row 1.
        ++row;
    }
}

}  // namespace rz
