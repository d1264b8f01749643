#pragma once

#include "core/entities/GameComponent.h"

namespace rz {

class GridField;

/// Nudges a building's picture, the first child of its object, towards the water next to it.
class FishingPlacementHelper final : public GameComponent {
public:
    void ReadyInGrid(GridField* field) override;
};

}  // namespace rz
