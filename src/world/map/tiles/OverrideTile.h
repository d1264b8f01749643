#pragma once

#include <span>

#include "platform/graphics/Tile.h"

namespace rz {

/// Shows its own sprite, while its neighbours take it for another tile: a deposit in a mountain face.
class OverrideTile : public Tile {
public:
    using Tile::Tile;

    const Tile* BaseType = nullptr;

    /// Whether `other` is the tile itself, one of its `sameType`, or stands in for it.
    [[nodiscard]] static bool CountsAs(const Tile* other, const Tile& tile, std::span<const Tile* const> sameType);

    void RefreshTile(Vec2i cell, TileMap& map) const override;
};

}  // namespace rz
