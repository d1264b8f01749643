#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/TileMap.h"

namespace rz {

/// Collects changes to a tile map, so that each cell works out its look once instead of after every neighbour.
class TileMapBatchUpdater {
public:
    /// With `clear` the map is emptied at once.
    TileMapBatchUpdater(TileMap& map, bool clear) : Map(map) {
        if (clear) Map.ClearAllTiles();
    }

    void SetTile(Vec2i coordinate, const Tile* tile, std::optional<Color> color = {},
                 std::optional<TileTransform> transform = {}) {
        TileData.push_back({coordinate, tile, color.value_or(Color::White()), transform.value_or(TileTransform{})});
    }

    void Commit() { Map.SetTiles(TileData); }

private:
    TileMap& Map;
    std::vector<TileChange> TileData;
};

}  // namespace rz
