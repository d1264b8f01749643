/*
 * Decides when one tile passes for another, and refreshes the whole block round a changed cell.
 */
#include "world/map/tiles/OverrideTile.h"

#include "foundation/collections/ListQueries.h"
#include "platform/graphics/TileMap.h"
#include "world/map/tiles/NeighbourMask.h"

namespace rz {

bool OverrideTile::CountsAs(const Tile* other, const Tile& tile, std::span<const Tile* const> sameType) {
    if (!other) return false;
    if (other == &tile || ContainsF(sameType, other)) return true;
    const auto* standIn = dynamic_cast<const OverrideTile*>(other);
    return standIn && standIn->BaseType == &tile;
}

void OverrideTile::RefreshTile(Vec2i cell, TileMap& map) const {
    NeighbourMask::ForBlock(cell, [&](Vec2i other) { map.RefreshTile(other); });
}

}  // namespace rz
