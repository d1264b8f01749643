/*
 * Converts between direction vectors, line masks and flow bytes, and sorts flows into kinds of
 * river piece.
 */
#include "world/map/tiles/LineTile.h"

#include "foundation/collections/ListQueries.h"

namespace rz {

int LineTile::MakeDirectionMask(Vec2i direction) {
    // The horizontal part wins, so a diagonal (1, 1) gives RIGHT.
    if (direction.x != 0) return direction.x < 0 ? LEFT : RIGHT;
    if (direction.y != 0) return direction.y < 0 ? DOWN : UP;
    return 0;
}

// Water from the left (-1, 0) to the right (1, 0) gives 1 << 4 | 4, which is 0x14.
std::uint8_t LineTile::MakeSourceDestinationMask(Vec2i source, Vec2i destination) {
    return static_cast<std::uint8_t>(MakeDirectionMask(source) << 4 | MakeDirectionMask(destination));
}

Vec2 LineTile::MaskToDirection(int direction) {
    switch (direction) {
        case LEFT: return {-1, 0};
        case DOWN: return {0, -1};
        case RIGHT: return {1, 0};
        case UP: return {0, 1};
        default: return {};
    }
}

bool LineTile::IsStraight(std::uint8_t flow) {
    constexpr std::array<std::uint8_t, 4> STRAIGHT{0x14, 0x41, 0x28, 0x82};
    return ContainsF(STRAIGHT, flow);
}

bool LineTile::FlipProgress(std::uint8_t flow) {
    // Of two opposite flows through the same sides, one is listed: 0x41 but not 0x14. Flows with
    // only a source are listed too, those with only a destination are not.
    constexpr std::array<std::uint8_t, 10> FLIPPED{0x10, 0x18, 0x20, 0x21, 0x24, 0x28, 0x40, 0x41, 0x48, 0x80};
    return ContainsF(FLIPPED, flow);
}

std::pair<EnumLineTileType, Line2D> LineTile::ExtractInOut(std::uint8_t flow) {
    const Line2D line{MaskToDirection(Source(flow)), MaskToDirection(Destination(flow))};
    // Tested first, so a flow of 0 also comes out as a Startpoint, with a line of two zero
    // vectors.
    if (IsStartPoint(flow)) return {EnumLineTileType::Startpoint, line};
    if (IsEndPoint(flow)) return {EnumLineTileType::Endpoint, line};
    return {IsStraight(flow) ? EnumLineTileType::Straight : EnumLineTileType::Corner, line};
}

std::optional<int> LineTile::TryMaskToSpriteIndex(int mask) const {
    return FindMask(TileMapping, mask);
}

}  // namespace rz
