/*
 * Answers questions about a field's surroundings with a bit mask of its eight neighbours.
 * `NeighbourTypeMask` sets a bit for each side whose type is in the given list, and the predicates
 * compare the mask with groups of sides. River and destruction checks read the state of the fields
 * directly. The mask is built anew on every call, so it follows changes of type.
 */
#include <array>
#include <bit>

#include "core/islands/GridField.h"

namespace rz {
namespace {

// Each side has a bit of its own, so sides combine with `|` and all eight add up to 255. North is
// the direction of growing y.
enum Side : int {
    NORTH = 128,
    EAST = 64,
    SOUTH = 32,
    WEST = 16,
    NORTH_WEST = 8,
    NORTH_EAST = 4,
    SOUTH_EAST = 2,
    SOUTH_WEST = 1
};

struct Direction {
    Side Bit;
    Vec2i Offset;
};
constexpr std::array<Direction, 8> DIRECTIONS{{{NORTH, {0, 1}},
                                               {EAST, {1, 0}},
                                               {SOUTH, {0, -1}},
                                               {WEST, {-1, 0}},
                                               {NORTH_WEST, {-1, 1}},
                                               {NORTH_EAST, {1, 1}},
                                               {SOUTH_EAST, {1, -1}},
                                               {SOUTH_WEST, {-1, -1}}}};

constexpr int ALL_SIDES = 255;
constexpr int STRAIGHT_SIDES = NORTH | EAST | SOUTH | WEST;
/// The map shows the south faces of a mountain, so its flat top is wherever the rock goes on to the sides and below.
constexpr int PLATEAU_SIDES = EAST | WEST | SOUTH | SOUTH_EAST | SOUTH_WEST;
constexpr int ROCK_FACE_SIDES = EAST | WEST | NORTH | NORTH_EAST | NORTH_WEST;

/// The bits of both halves of `RiverFlow`.
constexpr int FLOW_EAST_WEST = 0x55;
constexpr int FLOW_NORTH_SOUTH = 0xAA;

}  // namespace

int GridField::NeighbourTypeMask(std::span<const EnumTileType> types) const {
    int mask = 0;
    for (const auto& [bit, offset] : DIRECTIONS) {
        const GridField* neighbour = GetNeighbour(offset);
        // A missing neighbour counts as water, so the rim of the grid behaves like the coast.
        if (std::ranges::find(types, neighbour ? neighbour->Type : EnumTileType::Water) != types.end()) mask |= bit;
    }
    return mask;
}

int GridField::NeighbourTypeCount(std::span<const EnumTileType> types) const {
    return std::popcount(static_cast<unsigned>(NeighbourTypeMask(types)));
}

bool GridField::IsPlateau() const {
    return (NeighbourTypeMask(EnumTileType::Mountain) & PLATEAU_SIDES) == PLATEAU_SIDES;
}

bool GridField::IsNextToLand() const {
    return NeighbourTypeMask(EnumTileType::Water) != ALL_SIDES;
}

bool GridField::IsNextToLandStraight() const {
    // Inverting the water mask leaves the sides that are not water. With only the west dry the
    // mask is 239, and the inverted bits within 240 leave 16, so the answer is true.
    return (~NeighbourTypeMask(EnumTileType::Water) & STRAIGHT_SIDES) != 0;
}

bool GridField::IsNextToOcean() const {
    return (NeighbourTypeMask(EnumTileType::Water) & STRAIGHT_SIDES) != 0;
}

bool GridField::IsNextToRiver() const {
    return std::ranges::any_of(DIRECTIONS, [this](Direction direction) {
        // Diagonal sides yield null here, so only the four straight neighbours can match.
        const GridField* neighbour = direction.Bit & STRAIGHT_SIDES ? GetNeighbour(direction.Offset) : nullptr;
        return neighbour && neighbour->HasRiver();
    });
}

bool GridField::IsRiverBuildSpot() const {
    // The river may run along one axis only. A flow of 0x05 touches just the east-west bits and
    // passes; 0x03 touches both axes and fails.
    return HasRiver() && !((RiverFlow & FLOW_EAST_WEST) && (RiverFlow & FLOW_NORTH_SOUTH));
}

bool GridField::CanBeMiningDeposit() const {
    // South is among the tested bits but not in the expected value, so it must not be mountain. A
    // mask of 220 passes, while 252, which adds south, fails. The two southern diagonals do not
    // matter.
    return Type == EnumTileType::Mountain &&
           (NeighbourTypeMask(EnumTileType::Mountain) & (ROCK_FACE_SIDES | SOUTH)) == ROCK_FACE_SIDES;
}

bool GridField::CanBeDestructionTarget() const {
    return IsUnlocked && (IsGrass() || Object || (IsDeposit() && EnumDepositMethods::IsBuildOnDeposit(DepositType)));
}

}  // namespace rz
