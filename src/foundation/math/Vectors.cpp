/*
 * Computes rotations, distances, grid neighbourhoods, padded rectangles and colour codes from the
 * arguments alone, with no shared state. DistanceToLine measures to the point that
 * NearestPointOnLine finds.
 */
#include "foundation/math/Vectors.h"

#include <fmt/format.h>

namespace rz {
namespace {

template <class Number>
Number SignOf(Number value) {
    return static_cast<Number>((value > 0) - (value < 0));
}

}  // namespace

Vec2 Sign(Vec2 v) {
    return {SignOf(v.x), SignOf(v.y)};
}

// The vector and its orthogonal have equal length, so the length is kept. With y up, (1, 0) turned
// by a quarter gives (0, -1).
Vec2 RotateCW(Vec2 v, float radians) {
    return v * std::cos(radians) + OrthogonalCW(v) * std::sin(radians);
}

Vec2 RotateCCW(Vec2 v, float radians) {
    return v * std::cos(radians) + OrthogonalCCW(v) * std::sin(radians);
}

float DistanceTo(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Zero as soon as the points share one coordinate: with weights of 1, (0, 0) and (3, 10) are 3
// apart.
float WeightedAxisDistanceTo(Vec2 a, Vec2 b, Vec2 weights) {
    const Vec2 weighted = Abs(a - b) * weights;
    return std::min(weighted.x, weighted.y);
}

Vec2 NearestPointOnLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    const Vec2 line = lineEnd - lineStart;
    const float length = line.Length();
    if (length == 0) return lineStart;
    // The dot product is the distance along the line, and the second division makes it a share,
    // which Lerp clamps. From (0, 0) to (10, 0), the point (4, 3) gives 0.4 and so (4, 0), while
    // (15, 0) gives 1.5 and ends at the target.
    return Lerp(lineStart, lineEnd, Dot(line / length, point - lineStart) / length);
}

float DistanceToLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    return DistanceTo(point, NearestPointOnLine(point, lineStart, lineEnd));
}

int CantorPair(Vec2i v) {
    // Unsigned arithmetic makes the wrap well defined. (1, 2) gives 12 / 2 + 2 = 8 and (2, 1)
    // gives 7.
    const std::uint32_t sum = static_cast<std::uint32_t>(v.x) + static_cast<std::uint32_t>(v.y);
    return static_cast<int>(std::int64_t{v.y} + static_cast<int>(sum * (sum + 1)) / 2);
}

// Equal points give a zero step, since SignOf(0) is 0.
Vec2i DirectionToManhatten(Vec2i from, Vec2i target) {
    const Vec2i d = target - from;
    return std::abs(d.y) < std::abs(d.x) ? Vec2i{SignOf(d.x), 0} : Vec2i{0, SignOf(d.y)};
}

int DistanceToRectBorder(Vec2i point, RectInt rect) {
    return std::min({std::abs(point.x - rect.xMin), std::abs(point.x - rect.xMax()), std::abs(point.y - rect.yMin),
                     std::abs(point.y - rect.yMax())});
}

std::vector<Vec2i> Neighbours(Vec2i centre, int range, int rangeCornerCutting, bool includeSelf) {
    std::vector<Vec2i> cells;
    for (int dx = -range; dx <= range; ++dx) {
        for (int dy = -range; dy <= range; ++dy) {
            // The left side counts the steps to the nearest corner of the square. With range 1 and
            // a cutting of 1, the corners have 0 and drop out, which leaves the four direct
            // neighbours.
            const bool isCut = 2 * range - std::abs(dx) - std::abs(dy) < rangeCornerCutting;
            if (!isCut && (dx != 0 || dy != 0 || includeSelf)) cells.push_back(centre + Vec2i{dx, dy});
        }
    }
    return cells;
}

Rect Shrink(Rect rect, Vec4 padding) {
    return {rect.xMin + padding.w, rect.yMin + padding.x, rect.width - padding.w - padding.y,
            rect.height - padding.x - padding.z};
}

std::string ToHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b));
}

}  // namespace rz
