#pragma once

#include <array>

#include "platform/base/Geometry.h"

/// The bits that stand for the eight neighbours of a cell, on the island grid and in tile maps alike.
namespace rz::NeighbourMask {

inline constexpr int UP = 128;
inline constexpr int RIGHT = 64;
inline constexpr int DOWN = 32;
inline constexpr int LEFT = 16;
inline constexpr int UP_LEFT = 8;
inline constexpr int UP_RIGHT = 4;
inline constexpr int DOWN_RIGHT = 2;
inline constexpr int DOWN_LEFT = 1;
inline constexpr int ORTHOGONAL = UP | RIGHT | DOWN | LEFT;
inline constexpr int ALL = 255;

/// The neighbours that the bits stand for, from the highest bit to the lowest.
inline constexpr std::array<Vec2i, 8> OFFSETS{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

/// The mask of the neighbours of a cell for which `counts(neighbour)` holds.
template <class Predicate>
int Of(Vec2i cell, Predicate counts) {
    int mask = 0;
    for (const Vec2i offset : OFFSETS) mask = mask << 1 | (counts(cell + offset) ? 1 : 0);
    return mask;
}

constexpr bool HasAll(int mask, int bits) {
    return (mask & bits) == bits;
}

/// Visits a cell and its eight neighbours, row by row from the bottom.
template <class Visit>
void ForBlock(Vec2i cell, Visit visit) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) visit(cell + Vec2i{dx, dy});
    }
}

}  // namespace rz::NeighbourMask
