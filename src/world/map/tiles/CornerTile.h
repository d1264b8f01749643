#pragma once

#include <array>

#include "world/map/tiles/TileWithMaskBase.h"

namespace rz {

/// A tile whose shape is the set of its full corners, those whose three neighbours are all the same tile: a mountain.
class CornerTile final : public TileWithMaskBase {
public:
    /// The bits of a corner mask. The lower two are the other way round than in a neighbour mask.
    static constexpr int UP_LEFT = 8;
    static constexpr int UP_RIGHT = 4;
    static constexpr int DOWN_LEFT = 2;
    static constexpr int DOWN_RIGHT = 1;
    static constexpr int TOP = UP_LEFT | UP_RIGHT;
    static constexpr int BOTTOM = DOWN_LEFT | DOWN_RIGHT;
    static constexpr int LEFT = UP_LEFT | DOWN_LEFT;
    static constexpr int RIGHT = UP_RIGHT | DOWN_RIGHT;
    /// The corner mask that each sprite stands for.
    static constexpr std::array<int, 15> TileMapping{1, 3, 2, 14, 13, 5, 15, 10, 11, 7, 4, 12, 8, 6, 9};

    // These take neighbour masks.
    [[nodiscard]] static int MaskToCornerMask(int mask);
    /// At least one corner is full.
    [[nodiscard]] static bool IsValid(int mask) { return MaskToCornerMask(mask) != 0; }
    /// Exactly the two corners of one side are full.
    [[nodiscard]] static bool IsSide(int mask);

    [[nodiscard]] int MakeFinalMask(int mask) const override { return MaskToCornerMask(mask); }
    [[nodiscard]] std::optional<int> TryMaskToSpriteIndex(int mask) const override;
};

}  // namespace rz
