#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "ui/selection/EnumSelectionState.h"

namespace rz {

class Tile;

/// One tinted field of the overlay.
struct RangeDisplayEntry {
    Vec2i Coordinate;
    EnumSelectionState State = EnumSelectionState::Clear;
    /// Null for the overlay's plain tile.
    const rz::Tile* Tile = nullptr;

    friend bool operator==(const RangeDisplayEntry&, const RangeDisplayEntry&) = default;
};

/// In drawing order: a later entry paints over an earlier one.
using RangeDisplay = std::vector<RangeDisplayEntry>;

}  // namespace rz
