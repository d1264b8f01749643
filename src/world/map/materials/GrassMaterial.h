#pragma once

#include "platform/graphics/Material.h"

namespace rz {

/// Decoration, of which the wind tiles bend in gusts that travel across the island.
class GrassMaterial final : public Material {
public:
    void Draw(DrawList& list, const TileMap& map, RectInt cells) const override;
};

}  // namespace rz
