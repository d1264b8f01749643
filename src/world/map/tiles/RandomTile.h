#pragma once

#include <vector>

#include "world/map/tiles/OverrideTile.h"
#include "world/map/tiles/RandomSprite.h"

namespace rz {

/// Draws one of its sprites whenever it is asked for its look.
class RandomTile final : public OverrideTile {
public:
    std::vector<RandomSprite> Sprites;
    /// Gives every cell a number of its own as its z.
    bool PackCoordinatesIntoZ = false;

    void GetTileData(Vec2i cell, const TileMap& map, TileData& data) const override;
};

}  // namespace rz
