/*
 * Emits the effects once the base has entered the grid and withdraws them before the base leaves
 * it; range, corner cutting and flags must not change in between, or the withdrawal would not
 * mirror the emission.
 */
#include "economy/production/EffectEmitter.h"

#include "economy/production/FieldEffects.h"

namespace rz {

void EffectEmitter::ReadyInGrid(GridField* field) {
    GameComponent::ReadyInGrid(field);
    FieldEffects::Emit(*field, Range, RangeCornerCutting, EmittedFlags, /*apply=*/true);
}

void EffectEmitter::RemoveFromGrid(GridField* field) {
    FieldEffects::Emit(*field, Range, RangeCornerCutting, EmittedFlags, /*apply=*/false);
    GameComponent::RemoveFromGrid(field);
}

}  // namespace rz
