/*
 * Chooses a cell's sprite from its neighbours. A query builds a mask through the virtual
 * HasSameTile, reduces it with MakeFinalMask and looks the result up in Sprites. A refresh works
 * outwards instead: it makes the neighbours that count as the same refresh too.
 */
#include "world/map/tiles/TileWithMaskBase.h"

#include "foundation/collections/ListQueries.h"
#include "platform/base/Error.h"
#include "platform/graphics/TileMap.h"
#include "world/map/tiles/NeighbourMask.h"
#include "world/map/tiles/OverrideTile.h"

namespace rz {

void TileWithMaskBase::GetTileData(Vec2i cell, const TileMap& map, TileData& data) const {
    data.Variant = MakeFinalMask(MakeMask(cell, map));
    data.Sprite = GetSprite(data.Variant);
}

void TileWithMaskBase::RefreshTile(Vec2i cell, TileMap& map) const {
    // The z plays no part here: a higher neighbour joins this cell although this cell does not join it.
    NeighbourMask::ForBlock(cell, [&](Vec2i other) {
        if (OverrideTile::CountsAs(map.GetTile(other), *this, SameType)) map.RefreshTile(other);
    });
}

int TileWithMaskBase::MakeMask(Vec2i cell, const TileMap& map) const {
    return NeighbourMask::Of(cell, [&](Vec2i other) { return HasSameTile(map, cell, other); });
}

bool TileWithMaskBase::HasSameTile(const TileMap&, Vec2i, const Tile* other, Vec2i) const {
    return OverrideTile::CountsAs(other, *this, SameType);
}

bool TileWithMaskBase::HasSameTile(const TileMap& map, Vec2i cell, Vec2i otherCell) const {
    return HasSameTile(map, cell, map.GetTile(otherCell), otherCell);
}

const Sprite* TileWithMaskBase::GetSprite(int mask) const {
    // An unmapped mask becomes index -1, which yields null like an empty place in the list, so
    // both fall back to the tile's own sprite.
    const rz::Sprite* listed = ItemOrDefault(Sprites, TryMaskToSpriteIndex(mask).value_or(-1));
    return listed ? listed : Sprite;
}

void TileWithMaskBase::SetSprite(int mask, const rz::Sprite* sprite) {
    const std::optional<int> index = TryMaskToSpriteIndex(mask);
    if (!index) throw Error("The tile has no shape for the mask {}", mask);
    // Growing fills the gaps with null: index 5 in a list of two makes six places, and 2 to 4 fall
    // back to the tile's own sprite.
    if (!HasIndex(Sprites, *index)) Sprites.resize(*index + 1);
    Sprites[*index] = sprite;
}

std::optional<int> TileWithMaskBase::FindMask(std::span<const int> mapping, int mask) {
    const auto found = std::ranges::find(mapping, mask);
    if (found == mapping.end()) return std::nullopt;
    return static_cast<int>(found - mapping.begin());
}

}  // namespace rz
