/*
 * Maps each visible tile to its own square of one repeating pattern image, tinted by the tile.
 */
#include "world/map/materials/GroundMaterial.h"

#include "foundation/math/Arithmetic.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/TileMap.h"

namespace rz {

void GroundMaterial::Draw(DrawList& list, const TileMap& map, RectInt cells) const {
    const float share = 1 / static_cast<float>(PatternCells);
    map.ForEachTile(cells, [&](Vec2i cell, const TileData& data) {
        // With four cells to a side, cell x = 5 wraps to 1 and starts at u = 0.25.
        const Vec2 corner =
            Vec2i{Helper::WrapIndex(cell.x, PatternCells), Helper::WrapIndex(cell.y, PatternCells)}.ToFloat() * share;
        list.AddQuad(Pattern.Page, map.CellArea(cell), Pattern.UvOf({corner.x, corner.y, share, share}), data.Tint);
    });
}

}  // namespace rz
