#include "world/map/materials/GrassMaterial.h"

#include "foundation/math/Vectors.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/TileMap.h"
#include "world/map/materials/Cycle.h"
#include "world/map/tiles/WindTile.h"

namespace rz {
namespace {

constexpr double GUST_SECONDS = 3.7;
/// The radians by which a gust is ahead for each world unit.
constexpr Vec2 GUST_SLOPE{0.9f, 0.5f};
/// How far a blade leans, as a share of its height.
constexpr float LEAN = 0.17f;

}  // namespace

void GrassMaterial::Draw(DrawList& list, const TileMap& map, RectInt cells) const {
    const float gust = 2 * PI * Cycle::Phase(GUST_SECONDS);
    map.ForEachTile(cells, [&](Vec2i cell, const TileData& data) {
        if (!data.Sprite || data.Tint.a == 0) return;
        Affine placement = map.Placement(cell, data.Transform);
        if (data.Variant == WindTile::SWAYING) {
            const float impact = static_cast<const WindTile*>(data.Tile)->WindImpact;
            placement.YAxis.x += LEAN * impact * std::sin(gust + Dot(GUST_SLOPE, placement.Origin));
        }
        list.AddSprite(*data.Sprite, placement, data.Tint);
    });
}

}  // namespace rz
