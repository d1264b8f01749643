#include "world/map/materials/CloudMaterial.h"

#include "platform/graphics/DrawList.h"
#include "platform/graphics/TileMap.h"
#include "world/map/materials/CellHash.h"
#include "world/map/materials/Cycle.h"

namespace rz {
namespace {

constexpr double HEAVE_SECONDS = 11;
/// Both in world units, and small enough that no gap opens between two puffs.
constexpr float HEAVE = 0.035f;
constexpr float SCATTER = 0.08f;
enum PuffSalt { PuffShape, PuffX, PuffY, PuffPhase };

}  // namespace

void CloudMaterial::Draw(DrawList& list, const TileMap& map, RectInt cells) const {
    const float now = Cycle::Phase(HEAVE_SECONDS);
    map.ForEachTile(cells, [&](Vec2i cell, const TileData& data) {
        const float angle = 2 * PI * (now + CellHash(cell, PuffPhase));
        const Vec2 scatter = Vec2{2 * CellHash(cell, PuffX) - 1, 2 * CellHash(cell, PuffY) - 1} * SCATTER;
        const Vec2 heave = Vec2{std::cos(angle), std::sin(angle)} * HEAVE;
        list.AddSprite(*PickForCell(Puffs, cell, PuffShape),
                       Affine{.Origin = map.CellArea(cell).Center() + scatter + heave}, data.Tint);
    });
}

}  // namespace rz
