/*
 * Scatters grass and pebbles over the land, with at most one decoration on each of a field's 25
 * spots. TilesAddGrass rolls the dice and writes into a batch that its caller has to commit, while
 * UpdateGrassVisibility recolours the Environment map directly. Both find their cells through
 * DecorationCell and so must keep sharing it.
 */
#include <algorithm>
#include <cstdlib>

#include "core/islands/GridField.h"
#include "foundation/math/Vectors.h"
#include "platform/system/RandomGenerator.h"
#include "world/map/MapManager.h"
#include "world/map/tiles/CornerTile.h"
#include "world/map/tiles/LineTile.h"
#include "world/map/tiles/TileMapBatchUpdater.h"

// A spot is one of a field's decoration cells, counted from its bottom left.

namespace rz {
namespace {

constexpr int LAST_SPOT = MapManager::DECORATION_CELLS - 1;
// With 5 cells a side this is (2, 2). An even number would leave no true middle, and the river bed
// would lie off centre.
constexpr Vec2i MIDDLE_SPOT{LAST_SPOT / 2, LAST_SPOT / 2};
/// How far, in world units, a decoration strays from the middle of its cell.
constexpr float SCATTER = 0.1f;
constexpr float ICON_CLEARANCE = 0.15f;

// The order of the visits decides which random numbers a spot receives, so changing it rearranges
// the decoration.
template <class Visit>
void ForEachSpot(Visit visit) {
    for (int row = 0; row <= LAST_SPOT; ++row) {
        for (int column = 0; column <= LAST_SPOT; ++column) visit(Vec2i{column, row});
    }
}

Vec2i DecorationCell(const GridField& field, Vec2i spot) {
    // Spot (4, 1) of field (3, 2) is cell (19, 11).
    return field.Coordinate * MapManager::DECORATION_CELLS + spot;
}

/// The rock leaves only the open edges of a mountain's field free.
bool IsBesideRock(Vec2i spot, int corners) {
    // The upper edge is not tested, so its spots stay bare unless they also belong to an open left
    // or right side.
    return (spot.x == LAST_SPOT && !(corners & CornerTile::RIGHT)) ||
           (spot.y == 0 && !(corners & CornerTile::BOTTOM)) || (spot.x == 0 && !(corners & CornerTile::LEFT));
}

// The bed is three spots wide. If the river touches the upper side, spot (3, 4) has offset (1, 2)
// and lies in the channel, while spot (4, 4) with offset (2, 2) is on the bank.
bool IsInChannel(Vec2i spot, std::uint8_t flow) {
    const Vec2i offset = spot - MIDDLE_SPOT;
    const auto runs = [flow](int direction) { return LineTile::Touches(flow, direction); };
    const bool isOnUprightBed = std::abs(offset.x) <= 1;
    const bool isOnLevelBed = std::abs(offset.y) <= 1;
    // A bend does not fill the whole middle: between up and right, offset (-1, -1) touches neither
    // arm and may carry grass.
    const bool fillsMiddle = LineTile::IsStartPoint(flow) || LineTile::IsStraight(flow);
    return IsZero(offset) || (isOnUprightBed && isOnLevelBed && fillsMiddle) ||
           (isOnUprightBed && offset.y != 0 && runs(offset.y < 0 ? LineTile::DOWN : LineTile::UP)) ||
           (isOnLevelBed && offset.x != 0 && runs(offset.x < 0 ? LineTile::LEFT : LineTile::RIGHT));
}

}  // namespace

void MapManager::TilesAddGrass(const GridField& field, const RegionData& region,
                               TileMapBatchUpdater& environment) const {
    if (field.IsOcean()) return;
    const bool isRock = field.VirtualTileType() == EnumTileType::Mountain;
    const int corners = isRock ? CornerTile::MaskToCornerMask(field.NeighbourTypeMask(EnumTileType::Mountain)) : 0;
    // Under a crop the tiles are still placed, only transparent, so that UpdateGrassVisibility can
    // bring them back by colour alone.
    const Color color = field.HasCrop() ? Color::Clear() : Color::White();

    ForEachSpot([&](Vec2i spot) {
        if ((isRock && !IsBesideRock(spot, corners)) || (field.IsRiver && IsInChannel(spot, field.RiverFlow))) return;
        if (RandomGenerator::Value() > region.DecoRate) return;

        const Vec2i cell = DecorationCell(field, spot);
        Vec2 offset{(2 * RandomGenerator::Value() - 1) * SCATTER, 2 * RandomGenerator::Value() * SCATTER};
        // The decoration is lowered, but never below its starting height: an offset of 0.18
        // becomes 0.03, and one of 0.1 becomes 0.
        if (iconZone.Contains(Frac(Environment->CellArea(cell).Center() + offset)))
            offset.y -= std::min(offset.y, ICON_CLEARANCE);

        TileTransform transform{.Translation = xy0(offset)};
        const bool isStatic = RandomGenerator::Value() <= region.DecoStaticRate;
        // Only tiles that are not static are mirrored, about half of them.
        if (!isStatic && RandomGenerator::Value() < 0.5f) transform.Scale.x = -1;
        environment.SetTile(cell, (isStatic ? region.DecoStaticTile : region.DecoWindTile).get(), color, transform);
    });
}

void MapManager::UpdateGrassVisibility(const GridField* field, bool visible) {
    ForEachSpot([&](Vec2i spot) {
        Environment->SetColor(DecorationCell(*field, spot), visible ? Color::White() : Color::Clear());
    });
}

}  // namespace rz
