/*
 * Marks its cells as swaying even when there is no sprite to draw.
 */
#include "world/map/tiles/WindTile.h"

namespace rz {

void WindTile::GetTileData(Vec2i, const TileMap&, TileData& data) const {
    if (!Sprites.empty()) data.Sprite = RandomSprite::Draw(Sprites);
    data.Variant = SWAYING;
}

}  // namespace rz
