/*
 * Turns the fields of an island into tiles for the ground, the overlays, the rivers and the water.
 * Each drawing method collects its tiles in batches, which it commits once its walk over the cells
 * is done. Rivers and water also pack a number into a tile's z, for the flow or the depth.
 * DrawOverlays fills two layers in one walk, because a deposit decides about both.
 */
#include <algorithm>

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "foundation/TypeExtensions.h"
#include "platform/base/Error.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/MapManager.h"
#include "world/map/tiles/CornerTile.h"
#include "world/map/tiles/LineTile.h"
#include "world/map/tiles/TileMapBatchUpdater.h"

namespace rz {
namespace {

TileTransform AtZ(int z) {
    return {.Translation = {0, 0, static_cast<float>(z)}};
}

const Tile* DepositTile(const GridField& field, const DepositTileData& tiles) {
    // Type and IsGrass are separate questions: a field of type Mountain can still count as grass,
    // and then gets the tile made for that mix.
    if (field.Type != EnumTileType::Mountain) return tiles.GrassTile.get();
    return field.IsGrass() ? tiles.GrassOnMountainTile.get() : tiles.Tile.get();
}

const Tile* MountainTile(const GridField& field, const RegionData& region) {
    if (!field.IsRiver) return region.MountainTile.get();
    // A river leaves the mountain on the side opposite the full corners.
    switch (CornerTile::MaskToCornerMask(field.NeighbourTypeMask(EnumTileType::Mountain))) {
        case CornerTile::TOP: return region.MountainRiverBottom.get();
        case CornerTile::LEFT: return region.MountainRiverRight.get();
        case CornerTile::RIGHT: return region.MountainRiverLeft.get();
        // Any other combination of corners keeps the plain mountain tile, although a river runs
        // through.
        default: return region.MountainTile.get();
    }
}

/// How many cells each cell of an area lies from the nearest shore water, up to the greatest depth.
class DepthChart {
public:
    DepthChart(const Island& island, RectInt area)
        : Area(area), Depths(static_cast<size_t>(area.width * area.height), MapManager::MAX_WATER_DEPTH) {
        // The shelf stops one cell short of the greatest depth, because cells farther out already
        // hold that value from the start.
        const std::vector<Vec2i> shelf = Neighbours({}, MapManager::MAX_WATER_DEPTH - 1, 0, true);
        for (const GridField* field : island.GridList) {
            if (!field->IsBeach()) continue;
            for (const Vec2i offset : shelf) {
                // Offsets from a beach near the rim can leave the area, where IndexOf would yield
                // the index of a wrong cell or none at all.
                if (!Area.Contains(field->Coordinate + offset)) continue;
                int& depth = Depths[IndexOf(field->Coordinate + offset)];
                // The nearest beach wins: a cell 4 away from one and 2 from another gets 2.
                // Diagonal steps count as one, so offset (3, 1) is 3 away.
                depth = std::min(depth, DistanceChebyshev({}, offset));
            }
        }
    }

    // The cell must lie inside the area given to the constructor; nothing checks it here.
    [[nodiscard]] int At(Vec2i cell) const { return Depths[IndexOf(cell)]; }

private:
    [[nodiscard]] size_t IndexOf(Vec2i cell) const {
        // Rows follow one another from yMin. In an area that starts at (-13, -13) and is 66 wide,
        // cell (0, 0) has index 13 * 66 + 13 = 871.
        return static_cast<size_t>((cell.y - Area.yMin) * Area.width + cell.x - Area.xMin);
    }

    RectInt Area;
    std::vector<int> Depths;
};

}  // namespace

void MapManager::DrawGround(Island& island) {
    TileMapBatchUpdater ground(*Background, true);
    for (const GridField* field : island.GridList) {
        // A field that is neither land nor beach gets no ground tile.
        if (field->IsLand()) ground.SetTile(field->Coordinate, EmptyTile);
        if (field->IsBeach()) ground.SetTile(field->Coordinate, DistanceTile);
    }
    ground.Commit();
}

void MapManager::DrawOverlays(Island& island) {
    const RegionData& region = *island.RegionData();
    TileMapBatchUpdater overlay(*BackgroundOverlay, true);
    TileMapBatchUpdater decoration(*Environment, true);
    island.ExecuteGridAction([&](const GridField* field) {
        if (!field) return;
        if (field->IsDeposit()) {
            const DepositTileData& tiles = *region.DepositTileData[field->DepositType];
            // The tint comes from the plain deposit tile even where a grass variant is drawn, so
            // every deposit record needs that tile.
            overlay.SetTile(field->Coordinate, DepositTile(*field, tiles),
                            Required(tiles.Tile.get(), "deposit tile").Tint);
            // Ends the field here: a deposit gets no decoration, and no mountain tile is set over
            // it.
            return;
        }
        TilesAddGrass(*field, region, decoration);
        if (field->Type == EnumTileType::Mountain) overlay.SetTile(field->Coordinate, MountainTile(*field, region));
    });
    overlay.Commit();
    decoration.Commit();
}

void MapManager::DrawRivers(Island& island) {
    TileMapBatchUpdater rivers(*Rivers, true);
    for (const GridField* field : island.GridList) {
        if (!field->IsRiver) continue;
        // The two facts stay distinguishable in one number: 0 for neither, 1 for flipped, -2 for
        // an end point, and -1 for both.
        const int z =
            (LineTile::FlipProgress(field->RiverFlow) ? 1 : 0) - (LineTile::IsEndPoint(field->RiverFlow) ? 2 : 0);
        rivers.SetTile(field->Coordinate, LineDistanceTile, {}, AtZ(z));
    }
    rivers.Commit();
}

void MapManager::DrawWater(Island& island) {
    const Vec2i size = island.MapSettings->MapSize;
    // A 40 by 30 map gives an area of 66 by 56 cells.
    const RectInt area{-WATER_MARGIN, -WATER_MARGIN, size.x + 2 * WATER_MARGIN, size.y + 2 * WATER_MARGIN};
    const DepthChart depths(island, area);
    TileMapBatchUpdater water(*Water, true);
    for (int x = area.xMin; x < area.xMax(); ++x) {
        for (int y = area.yMin; y < area.yMax(); ++y) {
            const GridField* field = island.GetField({x, y});
            // Cells in the margin have no field and count as open sea. A depth of 4 is stored as z
            // = -4.
            if (!field || field->IsOcean()) water.SetTile({x, y}, DistanceTile, {}, AtZ(-depths.At({x, y})));
        }
    }
    water.Commit();
}

}  // namespace rz
