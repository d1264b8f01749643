#pragma once

#include "platform/base/Geometry.h"

namespace rz {

/// A directed segment, such as the course of a river through a tile.
struct Line2D {
    Vec2 Origin;
    Vec2 Target;

    /// Of length 1; zero when the ends coincide.
    Vec2 Direction() const { return (Target - Origin).Normalized(); }
    float Length() const { return (Target - Origin).Length(); }
    /// The point that far from the origin, also beyond the ends.
    Vec2 GetPoint(float distance) const { return Origin + Direction() * distance; }
    /// Where the perpendicular from the point meets the line: 0 at the origin and 1 at the target.
    float ProjectedDistance(Vec2 point) const;
    Vec2 Project(Vec2 point) const { return Origin + (Target - Origin) * ProjectedDistance(point); }
    void Reverse() { *this = {Target, Origin}; }

    /// A point within `distance` of the segment, from three unit draws. A clamped end pulls a point beyond it back by
    /// its share of the segment, which is all the way on a segment of length 1.
    Vec2 Random(float distance, bool clampOrigin = false, bool clampTarget = false) const;
};

/// The anchor points of a unit square whose y grows downward.
namespace Constants {

inline constexpr Vec2 EdgeTopLeft{0, 0};
inline constexpr Vec2 EdgeTop{0.5f, 0};
inline constexpr Vec2 EdgeTopRight{1, 0};
inline constexpr Vec2 EdgeLeft{0, 0.5f};
inline constexpr Vec2 EdgeCenter{0.5f, 0.5f};
inline constexpr Vec2 EdgeRight{1, 0.5f};
inline constexpr Vec2 EdgeBottomLeft{0, 1};
inline constexpr Vec2 EdgeBottom{0.5f, 1};
inline constexpr Vec2 EdgeBottomRight{1, 1};

}  // namespace Constants
}  // namespace rz
