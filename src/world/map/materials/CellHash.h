#pragma once

#include <cstdint>

#include "platform/base/Geometry.h"

namespace rz {

/// A number from 0 up to 1 that looks random but is the same in every frame. Each `salt` gives a cell another.
constexpr float CellHash(Vec2i cell, int salt) {
    std::uint32_t bits = static_cast<std::uint32_t>(cell.x) * 0x9E3779B1U ^
                         static_cast<std::uint32_t>(cell.y) * 0x85EBCA77U ^
                         static_cast<std::uint32_t>(salt) * 0xC2B2AE3DU;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6DU;
    bits = (bits ^ bits >> 12) * 0x297A2D39U;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

/// One item of a list that is not empty, the same in every frame.
template <class List>
constexpr auto PickForCell(const List& list, Vec2i cell, int salt) {
    return list[static_cast<size_t>(CellHash(cell, salt) * static_cast<float>(list.size())) % list.size()];
}

}  // namespace rz
