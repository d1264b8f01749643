#pragma once

#include "core/entities/GameTimeComponent.h"

namespace rz {

/// A timed behaviour that acts on the fields around it. `GridField::GetNeighbours` defines the shape.
class RangedComponent : public GameTimeComponent {
public:
    static constexpr int MAX_RANGE = 5;

    /// Authored.
    int Range = 1;
    int RangeCornerCutting = 0;
};

}  // namespace rz
