#pragma once

#include "platform/base/Geometry.h"

namespace rz {

class DrawList;
class TileMap;

/// How a tile map is drawn. This one shows each cell's sprite; subclasses make water move and grass sway.
class Material {
public:
    virtual ~Material() = default;

    /// Adds the cells within `cells`, which covers the view and a rim round it, in the map's own coordinates.
    virtual void Draw(DrawList& list, const TileMap& map, RectInt cells) const;
};

}  // namespace rz
