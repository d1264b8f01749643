#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "foundation/math/Line2D.h"
#include "world/map/tiles/EnumLineTileType.h"
#include "world/map/tiles/TileWithMaskBase.h"

namespace rz {

/// A tile that joins its four straight neighbours into a line: a river.
///
/// Its static operations read and make a field's flow byte, which holds the direction that the water comes from in its
/// high four bits and the direction it goes to in its low four; 0 means none.
class LineTile final : public TileWithMaskBase {
public:
    /// The directions, in line masks and in both halves of a flow byte.
    static constexpr int LEFT = 1;
    static constexpr int DOWN = 2;
    static constexpr int RIGHT = 4;
    static constexpr int UP = 8;
    /// The line mask that each sprite stands for.
    static constexpr std::array<int, 16> TileMapping{6, 3, 14, 7, 12, 9, 13, 11, 2, 4, 1, 10, 8, 0, 5, 15};

    [[nodiscard]] static int MakeDirectionMask(Vec2i direction);
    [[nodiscard]] static std::uint8_t MakeSourceDestinationMask(Vec2i source, Vec2i destination);
    /// The zero vector for anything but a single direction.
    [[nodiscard]] static Vec2 MaskToDirection(int direction);

    [[nodiscard]] static constexpr int Source(std::uint8_t flow) { return flow >> 4; }
    [[nodiscard]] static constexpr int Destination(std::uint8_t flow) { return flow & 15; }
    /// Whether the water enters or leaves in this direction.
    [[nodiscard]] static constexpr bool Touches(std::uint8_t flow, int direction) {
        return ((Source(flow) | Destination(flow)) & direction) != 0;
    }
    [[nodiscard]] static constexpr bool IsStartPoint(std::uint8_t flow) { return Source(flow) == 0; }
    [[nodiscard]] static constexpr bool IsEndPoint(std::uint8_t flow) { return Destination(flow) == 0; }
    [[nodiscard]] static bool IsStraight(std::uint8_t flow);
    /// Whether the water runs against the direction in which its shape of tile is drawn.
    [[nodiscard]] static bool FlipProgress(std::uint8_t flow);
    /// The kind of piece, and the line from the source's direction to the destination's.
    [[nodiscard]] static std::pair<EnumLineTileType, Line2D> ExtractInOut(std::uint8_t flow);

    [[nodiscard]] int MakeFinalMask(int mask) const override { return mask / 16 % 16; }
    [[nodiscard]] std::optional<int> TryMaskToSpriteIndex(int mask) const override;
};

}  // namespace rz
