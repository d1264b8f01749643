#pragma once

#include <vector>

#include "core/entities/GameComponent.h"
#include "core/islands/EnumFieldFlag.h"

namespace rz {

class FieldPanelHandler;
class GridField;

/// Lays its effects on the fields in range for as long as the building stands.
class EffectEmitter final : public GameComponent {
public:
    /// With range 0 it reaches its own field, with any other only the fields around.
    int Range = 1;
    int RangeCornerCutting = 0;
    std::vector<EnumFieldFlag> EmittedFlags;
    /// The effect is a need of houses, as opposed to a boost or heat.
    bool EmitsNeed = true;

    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler);
};

}  // namespace rz
