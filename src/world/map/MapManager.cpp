/*
 * Redraws the layers of an island in a fixed order and converts between grid cells and world
 * positions. The conversions all go through the Water map, whose cell size and anchor therefore
 * set the scale. A full redraw takes away borders and clouds, then draws the terrain, the borders
 * and the clouds again. Each drawing step replaces a null island with the active one and leaves
 * its layer undrawn if there is none.
 */
#include "world/map/MapManager.h"

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/islands/Sector.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/graphics/TileMap.h"
#include "platform/scene/SceneObject.h"
#include "ui/graphics/GraphicsManager.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/tiles/TileMapBatchUpdater.h"

namespace rz {

// The callbacks read the tile maps only when they run, so the pointers may still be null during
// construction, but Environment must be set before its option reports a value.
MapManager::MapManager()
    : EnableNiceBackground("Graphics", "EnableNiceBackground", true,
                           [this](bool, bool) { UpdateBackgroundMaterial(); }),
      EnableDecoration("Graphics", "EnableDecoration", true,
                       [this](bool enabled, bool) { Environment->Object().SetActive(enabled); }) {}

void MapManager::OnCreate() {
    Singleton::OnCreate();
    EnableNiceBackground.Init();
    EnableDecoration.Init();
}

Vec2 MapManager::CoordinateToWorld(Vec2i coordinate) const {
    // The anchor is a fraction of a cell. With an anchor of (0.5, 0.5), a cell size of 2 and the
    // map at the origin, cell (3, 2) gives (6, 4) + (1, 1) = (7, 5).
    return Water->CellToWorld(coordinate) + Water->TileAnchor * CellSize();
}

Vec2i MapManager::WorldToCoordinate(Vec2 worldPosition) const {
    return Water->WorldToCell(worldPosition);
}

float MapManager::CellSize() const {
    return Water->CellSize;
}

Rect MapManager::GetMapBounds() const {
    return Water->LocalBounds();
}

Rect MapManager::BoundsOfMap(Vec2i mapSize) const {
    // For a 40 by 30 map with cells of size 1 this runs from (-13, -13) to (53, 43), the same area
    // that DrawWater fills.
    return Rect::Between({}, mapSize.ToFloat() * CellSize()).Grown(WATER_MARGIN * CellSize());
}

Island* MapManager::ActiveIsland() const {
    const IslandManager* islands = IslandManager::Instance();
    return islands ? islands->ActiveIsland : nullptr;
}

void MapManager::UpdateActiveIsland() {
    UpdateIsland(ActiveIsland());
}

void MapManager::UpdateIsland(Island* island) {
    Clear();
    SyncGridToTiles(island);
    UpdateSectorBorders(island);
    UpdateSectorClouds(island);
}

void MapManager::Clear() {
    ClearSectorBorders();
    Clouds->ClearAllTiles();
}

void MapManager::ClearEnvironment() {
    Environment->ClearAllTiles();
}

void MapManager::SyncGridToTiles(Island* island) {
    island = OrActive(island);
    if (!island) return;
    // Must be in place before the first draw: the decoration rolls its random numbers from this
    // stored state. An extra roll anywhere in the drawing steps shifts all the decoration after
    // it.
    const RandomScope chance(island->MapSettings->MapRenderingRandomState);
    UpdateWaterMaterial(island);
    UpdateBackgroundMaterial(island);
    Rivers->Material = island->RegionData()->River.get();

    DrawGround(*island);
    DrawOverlays(*island);
    DrawRivers(*island);
    DrawWater(*island);
}

void MapManager::UpdateWaterMaterial(Island* island) {
    island = OrActive(island);
    if (!island) return;
    const RegionData& region = *island->RegionData();
    Water->Material =
        (GraphicsManager::Instance()->EnableNiceWater.Value() ? region.Water : region.SimplifiedWater).get();
}

void MapManager::UpdateBackgroundMaterial(Island* island) {
    island = OrActive(island);
    if (!island) return;
    const RegionData& region = *island->RegionData();
    Background->Material = (EnableNiceBackground.Value() ? region.Ground : region.SimplifiedGround).get();
}

void MapManager::UpdateSectorClouds(Island* island) {
    island = OrActive(island);
    TileMapBatchUpdater clouds(*Clouds, true);
    if (!island) return;
    const bool showsCamps = TutorialManager::Instance()->UIShowCamps();
    for (const GridField* field : island->GridList) {
        // A field outside every sector is never clouded.
        if (!field->SectorID) continue;
        const Sector& sector = *island->GetSector(*field->SectorID);
        // An unrevealed sector is always covered. A revealed but unconquered one is covered only
        // while the tutorial still hides the camps.
        if (!sector.IsRevealed || (!showsCamps && !sector.IsConquered)) clouds.SetTile(field->Coordinate, CloudTile);
    }
    clouds.Commit();
}

}  // namespace rz
