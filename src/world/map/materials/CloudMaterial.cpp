#include "world/map/materials/CloudMaterial.h"

#include "platform/graphics/DrawList.h"
#include "platform/graphics/TileMap.h"
#include "world/map/materials/CellHash.h"
#include "world/map/materials/Cycle.h"
#include "world/map/tiles/NeighbourMask.h"

namespace rz {
namespace {

/// The shade of a puff's underside.
constexpr Color HAZE = Color::Rgb(0xCBD3EA);
constexpr double HEAVE_SECONDS = 11;
// In world units. At the rim of the bank a puff stays in its place, so that it covers little of the open land.
constexpr float HEAVE = 0.035f;
constexpr float RIM_SCATTER = 0.08f;
constexpr float INNER_SCATTER = 0.4f;
/// How much larger than its picture a puff inside the bank may be.
constexpr float INNER_GROWTH = 0.45f;
enum PuffSalt { PuffShape, PuffX, PuffY, PuffPhase, PuffSize };

int CloudyNeighbours(const TileMap& map, Vec2i cell) {
    return NeighbourMask::Of(cell, [&](Vec2i other) { return map.GetTile(other) != nullptr; });
}

Affine PuffPlacement(const TileMap& map, Vec2i cell, float phase) {
    const bool isInside = CloudyNeighbours(map, cell) == NeighbourMask::ALL;
    const Vec2 scatter = Vec2{2 * CellHash(cell, PuffX) - 1, 2 * CellHash(cell, PuffY) - 1};
    const float angle = 2 * PI * (phase + CellHash(cell, PuffPhase));
    const Vec2 shift =
        scatter * (isInside ? INNER_SCATTER : RIM_SCATTER) + Vec2{std::cos(angle), std::sin(angle)} * HEAVE;
    const float size = 1 + (isInside ? INNER_GROWTH * CellHash(cell, PuffSize) : 0);
    return {{size, 0}, {0, size}, map.CellArea(cell).Center() + shift};
}

}  // namespace

void CloudMaterial::Draw(DrawList& list, const TileMap& map, RectInt cells) const {
    // Haze between the middles of every four clouded cells, so that no land shows between the puffs.
    map.ForEachTile(cells, [&](Vec2i cell, const TileData& data) {
        using namespace NeighbourMask;
        if (!HasAll(CloudyNeighbours(map, cell), UP | RIGHT | UP_RIGHT)) return;
        list.AddFill(Rect::Between(map.CellArea(cell).Center(), map.CellArea(cell + Vec2i{1, 1}).Center()),
                     HAZE * data.Tint);
    });

    const float now = Cycle::Phase(HEAVE_SECONDS);
    map.ForEachTile(cells, [&](Vec2i cell, const TileData& data) {
        list.AddSprite(*PickForCell(Puffs, cell, PuffShape), PuffPlacement(map, cell, now), data.Tint);
    });
}

}  // namespace rz
