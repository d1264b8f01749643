#pragma once

#include <vector>

#include "core/content/RegionData.h"
#include "foundation/Singleton.h"
#include "foundation/options/SettingsBoolOption.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Template.h"

namespace rz {

class GridField;
class Island;
class SceneObject;
class Tile;
class TileMap;
class TileMapBatchUpdater;

/// Draws the active island, and is the one place that converts between grid cells and world positions. It holds no
/// game state. Where an island is optional, none means the active one.
class MapManager final : public Singleton<MapManager> {
public:
    /// The cells of open sea that are drawn round the grid.
    static constexpr int WATER_MARGIN = 13;
    /// The depth of water this many cells or more from the shore.
    static constexpr int MAX_WATER_DEPTH = 6;
    /// The cells of `Environment` along one side of a grid cell.
    static constexpr int DECORATION_CELLS = 5;

    /// The ground under the land and the shore.
    TileMap* Background = nullptr;
    /// Mountains and deposits.
    TileMap* BackgroundOverlay = nullptr;
    /// A tile's z is minus its depth.
    TileMap* Water = nullptr;
    /// A tile's z tells which way the river flows, and whether this is its mouth.
    TileMap* Rivers = nullptr;
    /// Grass and pebbles.
    TileMap* Environment = nullptr;
    TileMap* Clouds = nullptr;

    const Tile* EmptyTile = nullptr;
    const Tile* DistanceTile = nullptr;
    const Tile* LineDistanceTile = nullptr;
    const Tile* CloudTile = nullptr;

    /// The stakes and stones that mark where an enemy's sector begins.
    std::vector<Template> SectorBorders;
    SceneObject* SectorBorderContainer = nullptr;

    SettingsBoolOption EnableNiceBackground;
    SettingsBoolOption EnableDecoration;

    MapManager();

    /// The centre of the cell.
    [[nodiscard]] Vec2 CoordinateToWorld(Vec2i coordinate) const;
    [[nodiscard]] Vec2i WorldToCoordinate(Vec2 worldPosition) const;
    [[nodiscard]] float CellSize() const;

    /// The island drawn last, with its margin of water.
    [[nodiscard]] Rect GetMapBounds() const;
    /// The bounds that an island of this size has once it is drawn.
    [[nodiscard]] Rect BoundsOfMap(Vec2i mapSize) const;
    [[nodiscard]] Vec2 Center() const { return GetMapBounds().Center(); }
    [[nodiscard]] Vec2 BottomLeft() const { return GetMapBounds().Min(); }
    [[nodiscard]] Vec2 TopLeft() const { return {BottomLeft().x, TopRight().y}; }
    [[nodiscard]] Vec2 BottomRight() const { return {TopRight().x, BottomLeft().y}; }
    [[nodiscard]] Vec2 TopRight() const { return GetMapBounds().Max(); }

    [[nodiscard]] Island* ActiveIsland() const;

    void UpdateActiveIsland();
    /// Redraws everything.
    void UpdateIsland(Island* island);
    /// Takes the borders and the clouds away.
    void Clear();
    void ClearEnvironment();

    /// Draws ground, mountains, deposits, rivers, water and decoration, the same every time.
    void SyncGridToTiles(Island* island = nullptr);
    void UpdateSectorBorders(Island* island = nullptr);
    void UpdateSectorClouds(Island* island = nullptr);
    /// Which decoration it is depends on the position alone.
    void CreateSectorBorder(Vec2 position);

    /// Crops hide the grass under them.
    void UpdateGrassVisibility(const GridField* field, bool visible);
    void TilesAddGrass(const GridField& field, const RegionData& region, TileMapBatchUpdater& environment) const;

    void UpdateWaterMaterial(Island* island = nullptr);
    void UpdateBackgroundMaterial(Island* island = nullptr);

    void OnCreate() override;

private:
    /// Where, in fractions of a cell, a building shows its icon; decoration keeps out of its way.
    static constexpr Rect iconZone{0.2f, 0.02f, 0.6f, 0.2f};

    /// Null when there is no active island either.
    [[nodiscard]] Island* OrActive(Island* island) const { return island ? island : ActiveIsland(); }
    void DrawGround(Island& island);
    void DrawOverlays(Island& island);
    void DrawRivers(Island& island);
    void DrawWater(Island& island);
    void ClearSectorBorders();
};

}  // namespace rz
