/*
 * Redraws the sprite on every query, and leaves the data's sprite untouched when the list is
 * empty.
 */
#include "world/map/tiles/RandomTile.h"

#include "foundation/math/Vectors.h"

namespace rz {

void RandomTile::GetTileData(Vec2i cell, const TileMap&, TileData& data) const {
    if (!Sprites.empty()) data.Sprite = RandomSprite::Draw(Sprites);
    if (PackCoordinatesIntoZ) data.Transform = {.Translation = {0, 0, static_cast<float>(CantorPair(cell))}};
}

}  // namespace rz
