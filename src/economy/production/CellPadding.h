#pragma once

#include "platform/base/Geometry.h"

namespace rz {

/// The margins of a cell that are kept free, in cell fractions.
struct CellPadding {
    float Top = 0.2f;
    float Right = 0.1f;
    float Bottom = 0.0f;
    float Left = 0.1f;

    /// A random point within the margins of the cell around `center`.
    Vec2 RandomPoint(Vec2 center) const;
};

}  // namespace rz
