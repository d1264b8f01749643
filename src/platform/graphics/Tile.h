#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

struct Sprite;
class Tile;
class TileMap;

/// How a cell's sprite lies against the cell's anchor.
struct TileTransform {
    /// In world units. The z moves nothing: it is data for tiles and materials.
    Vec3 Translation;
    /// Degrees, counter-clockwise.
    float Rotation = 0;
    Vec2 Scale{1, 1};

    friend bool operator==(const TileTransform&, const TileTransform&) = default;
};

/// What one cell of a tile map holds and shows.
struct TileData {
    /// Null in an empty cell.
    const rz::Tile* Tile = nullptr;
    const rz::Sprite* Sprite = nullptr;
    Color Tint;
    TileTransform Transform;
    /// The tile's own note to the material, such as which of its shapes it chose.
    int Variant = 0;
};

/// What can be put into the cells of tile maps. This one always shows its own sprite; subclasses choose by their
/// neighbours or by chance. A tile must outlive its use in a map.
class Tile {
public:
    explicit Tile(const rz::Sprite* sprite = nullptr) : Sprite(sprite) {}
    virtual ~Tile() = default;

    const rz::Sprite* Sprite;
    /// The colour of a cell for which no other is given.
    Color Tint;

    /// Decides a cell's look. `data` arrives with this tile's own sprite and the cell's colour and transform.
    virtual void GetTileData(Vec2i /*cell*/, const TileMap& /*map*/, TileData& /*data*/) const {}
    /// Has the map refresh the cells whose look may depend on this one, after the tile was put there or taken away.
    virtual void RefreshTile(Vec2i cell, TileMap& map) const;
};

}  // namespace rz
