#pragma once

#include <array>

#include "world/map/tiles/TileWithMaskBase.h"

namespace rz {

/// An area with edges and inner corners, in 47 shapes. It joins only neighbours whose z is not above its own, so that
/// each depth of water gets a rim towards the shallower one.
///
/// Its mask counts the neighbours row by row: 1, 2, 4 above, 8 and 16 beside, 32, 64, 128 below.
class BlobTile final : public TileWithMaskBase {
public:
    static constexpr int UNUSED = -1;
    static constexpr int SURROUNDED = 255;
    /// The mask that each sprite stands for.
    static constexpr std::array<int, 50> TileMapping{64,     208,    248, 104, 80,  88,     72, 127, 95,  223,  //
                                                     66,     214,    255, 107, 82,  UNUSED, 74, 123, 90,  222,  //
                                                     2,      22,     31,  11,  18,  26,     10, 251, 250, 254,  //
                                                     UNUSED, 16,     24,  8,   120, 75,     86, 216, 91,  94,   //
                                                     0,      UNUSED, 219, 126, 210, 30,     27, 106, 122, 218};

    [[nodiscard]] std::optional<int> TryMaskToSpriteIndex(int mask) const override;
    [[nodiscard]] int MakeMask(Vec2i cell, const TileMap& map) const override;
    using TileWithMaskBase::HasSameTile;
    [[nodiscard]] bool HasSameTile(const TileMap& map, Vec2i cell, const Tile* other, Vec2i otherCell) const override;
};

}  // namespace rz
