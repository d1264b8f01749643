/*
 * Reduces a mask of eight neighbours to four corner bits, on which both the sprite lookup and the
 * side test rest.
 */
#include "world/map/tiles/CornerTile.h"

#include "world/map/tiles/NeighbourMask.h"

namespace rz {

int CornerTile::MaskToCornerMask(int mask) {
    namespace Around = NeighbourMask;
    int corners = 0;
    if (Around::HasAll(mask, Around::UP | Around::LEFT | Around::UP_LEFT)) corners |= UP_LEFT;
    if (Around::HasAll(mask, Around::UP | Around::RIGHT | Around::UP_RIGHT)) corners |= UP_RIGHT;
    if (Around::HasAll(mask, Around::DOWN | Around::LEFT | Around::DOWN_LEFT)) corners |= DOWN_LEFT;
    if (Around::HasAll(mask, Around::DOWN | Around::RIGHT | Around::DOWN_RIGHT)) corners |= DOWN_RIGHT;
    return corners;
}

bool CornerTile::IsSide(int mask) {
    const int corners = MaskToCornerMask(mask);
    // Two full corners that lie diagonally, 9 or 6, are no side, and neither are three corners or
    // a single one.
    return corners == TOP || corners == BOTTOM || corners == LEFT || corners == RIGHT;
}

std::optional<int> CornerTile::TryMaskToSpriteIndex(int mask) const {
    return FindMask(TileMapping, mask);
}

}  // namespace rz
