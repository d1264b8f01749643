/*
 * Fills the selection panel for both kinds of effect emitter: one row for each emitted flag, with
 * the number of users in range as its text. The emitter with a cost also lists its upkeep, read
 * from the storage it pays from. Both write into the handler they are given and leave the
 * emitter's own state alone.
 */
#include "economy/production/EffectEmitter.h"

#include <string>

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/ResourceItem.h"
#include "core/resources/ResourceStorage.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/FieldEffects.h"
#include "economy/production/PanelRows.h"
#include "foundation/binding/LiveBindingNode.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/UIManager.h"

namespace rz {

void EffectEmitter::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<EffectEmitter>();
    // An emitter that reaches only its own field gets no production section and no user count.
    if (Range <= 0) return;
    handler.hasProduction = true;
    handler.hasSpecialCenter = true;

    // Counted once over all flags together, so every row below shows the same number beside its
    // own icon.
    const int users = FieldEffects::CountUsers(handler, Range, RangeCornerCutting, EmittedFlags, EmitsNeed);
    for (int row = 0; const EnumFieldFlag flag : EmittedFlags) {
        handler.Special({.Text = std::to_string(users), .Icon = FieldEffects::Icon(flag, Island()), .Index = row++});
    }
}

void EffectEmitterWithCost::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<EffectEmitterWithCost>();
    RangedComponent::UpdateFieldPanelLiveBinding(handler);
    handler.hasProduction = true;

    if (UsesIslandStorage) {
        // While the component has no island, the current island's storage supplies the balances.
        const ResourceStorage& storage = *(Island() ? Island() : IslandManager::CurrentIsland())->Storage;
        for (int row = 0; const ResourceItem upkeep : Consumes) {
            handler.InputSpecial(
                {.Text = handler.MakeRateFixed(upkeep.Amount, Cooldown, storage.FreeBalance(upkeep.Resource)),
                 .Resource = upkeep.Resource,
                 .Ratio = upkeep.Amount,
                 .Index = row++});
        }
    } else if (!Consumes.empty()) {
        // From the building's own storage only the first good is shown, in input row 0; the check
        // for emptiness keeps `front()` valid.
        PanelRows::ShowPerCycle(handler, handler.nodeInput->T(0), Consumes.front().Amount, Cooldown);
    }

    const int users = FieldEffects::CountUsers(handler, Range, RangeCornerCutting, EmittedFlags, EmitsNeed);
    for (int row = 0; const EnumFieldFlag flag : EmittedFlags) {
        handler.OutputSpecial(
            {.Text = std::to_string(users), .Icon = FieldEffects::Icon(flag, Island()), .Index = row++});
    }
}

}  // namespace rz
