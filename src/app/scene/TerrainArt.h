#pragma once

#include "platform/scene/Component.h"
#include "world/map/materials/CloudMaterial.h"
#include "world/map/materials/GrassMaterial.h"
#include "world/map/tiles/BlobTile.h"
#include "world/map/tiles/LineTile.h"

namespace rz {

class RegionData;

/// Makes tiles and materials of the terrain sprites, which it finds by the names that docs/art.md lists. As a component
/// it keeps those that all regions share, for as long as the map that uses them.
class TerrainArt final : public Component {
public:
    /// Shows nothing by itself; it marks a cell for the material of its map.
    Tile Plain;
    BlobTile Depth;
    LineTile River;
    GrassMaterial Grass;
    CloudMaterial Clouds;

    TerrainArt();

    /// Gives a region its materials, mountains, deposits and decoration.
    static void Dress(RegionData& region);
};

}  // namespace rz
