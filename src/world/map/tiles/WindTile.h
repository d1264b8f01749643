#pragma once

#include <vector>

#include "platform/graphics/Tile.h"
#include "world/map/tiles/RandomSprite.h"

namespace rz {

/// A plant that sways. It draws one of its sprites whenever it is asked for its look.
class WindTile final : public Tile {
public:
    /// The `Variant` of its cells, by which a material tells them from the cells that stand still.
    static constexpr int SWAYING = 1;

    /// Scales how far it sways.
    float WindImpact = 1;
    std::vector<RandomSprite> Sprites;

    void GetTileData(Vec2i cell, const TileMap& map, TileData& data) const override;
};

}  // namespace rz
