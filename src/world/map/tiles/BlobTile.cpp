#include "world/map/tiles/BlobTile.h"

#include "platform/graphics/TileMap.h"
#include "world/map/tiles/NeighbourMask.h"

namespace rz {

std::optional<int> BlobTile::TryMaskToSpriteIndex(int mask) const {
    return mask == UNUSED ? std::nullopt : FindMask(TileMapping, mask);
}

int BlobTile::MakeMask(Vec2i cell, const TileMap& map) const {
    using namespace NeighbourMask;
    // What each bit of the result needs, from the lowest on. A corner counts only together with both of its edges.
    constexpr std::array NEEDS{UP | LEFT | UP_LEFT,     UP,   UP | RIGHT | UP_RIGHT,    LEFT, RIGHT,
                               DOWN | LEFT | DOWN_LEFT, DOWN, DOWN | RIGHT | DOWN_RIGHT};
    const int neighbours = TileWithMaskBase::MakeMask(cell, map);
    int mask = 0;
    for (size_t bit = 0; bit < NEEDS.size(); ++bit) {
        if (HasAll(neighbours, NEEDS[bit])) mask |= 1 << bit;
    }
    return mask;
}

bool BlobTile::HasSameTile(const TileMap& map, Vec2i cell, const Tile* other, Vec2i otherCell) const {
    return TileWithMaskBase::HasSameTile(map, cell, other, otherCell) &&
           map.At(cell).Transform.Translation.z >= map.At(otherCell).Transform.Translation.z;
}

}  // namespace rz
