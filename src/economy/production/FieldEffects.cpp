/*
 * Lays effect flags on the fields around an emitter or takes them off, counts the fields near a
 * selection that use such flags, and looks up a flag's icon. Nothing is remembered between calls,
 * so whoever has laid effects must pass the same origin, range, corner cutting and flags again to
 * take them off.
 */
#include <span>
#include <vector>

#include "core/content/EnumRegion.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/production/FieldEffects.h"
#include "foundation/collections/ListQueries.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/selection/FieldPanelHandler.h"

namespace rz {

void FieldEffects::Emit(const GridField& origin, int range, int cornerCutting, std::span<const EnumFieldFlag> flags,
                        bool apply) {
    // Range 0 stands for the emitter's own field, which is included only then: with range 1 the
    // neighbours get the flags and the origin does not.
    for (GridField* field : origin.GetNeighbours(range, cornerCutting, /*includeSelf=*/range == 0)) {
        for (const EnumFieldFlag flag : flags) {
            if (apply) {
                field->ApplyEffect(flag);
            } else {
                field->RemoveEffect(flag);
            }
        }
    }
}

int FieldEffects::CountUsers(FieldPanelHandler& handler, int range, int cornerCutting,
                             const std::vector<EnumFieldFlag>& flags, bool emitsNeed) {
    // The neighbourhoods of several selected fields can overlap, so duplicates go before the
    // count.
    const auto reached = GridField::GetNeighbours(handler.SelectedFields(), range, cornerCutting, /*includeSelf=*/false,
                                                  /*heightMustEqual=*/false, /*removeDuplicates=*/true);
    return CountF(reached, [&](GridField* field) { return handler.EffectUsedOnField(field, flags, emitsNeed); });
}

const Sprite* FieldEffects::Icon(EnumFieldFlag flag, const Island* island) {
    const EnumRegion region = island ? island->Region() : IslandManager::CurrentRegion();
    return SpriteMappingManager::Instance()->FieldFlagToIcon(flag, region);
}

}  // namespace rz
