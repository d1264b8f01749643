#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Numbers.h"

namespace rz {

// Picks and copies.

constexpr Vec2 xy(Vec2 v) {
    return v;
}
constexpr Vec2 xy(Vec3 v) {
    return {v.x, v.y};
}
constexpr Vec2i xy(Vec3i v) {
    return {v.x, v.y};
}
constexpr Vec2 xx(Vec2 v) {
    return {v.x, v.x};
}
constexpr Vec2 xx(Vec3 v) {
    return {v.x, v.x};
}
constexpr Vec2 yy(Vec2 v) {
    return {v.y, v.y};
}
constexpr Vec2 yy(Vec3 v) {
    return {v.y, v.y};
}
constexpr Vec2i yx(Vec2i v) {
    return {v.y, v.x};
}
constexpr Vec2 wx(Vec4 v) {
    return {v.w, v.x};
}
constexpr Vec2 wz(Vec4 v) {
    return {v.w, v.z};
}
constexpr Vec3 xy0(Vec2 v) {
    return {v.x, v.y, 0};
}
constexpr Vec3 xy0(Vec3 v) {
    return {v.x, v.y, 0};
}
constexpr Vec3i xy0(Vec2i v) {
    return {v.x, v.y, 0};
}
constexpr Vec3i xyz(Vec2i v, int z) {
    return {v.x, v.y, z};
}
constexpr Vec2 SetX(Vec2 v, float x) {
    return {x, v.y};
}
constexpr Vec2 SetY(Vec2 v, float y) {
    return {v.x, y};
}
constexpr Vec3 SetX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
constexpr Vec3 SetY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Vec3 SetZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}

// The plane.

/// `t` is limited to 0 to 1.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr Vec2 Add(Vec2 v, float added) {
    return {v.x + added, v.y + added};
}
constexpr Vec2 Subtract(Vec2 v, float subtracted) {
    return Add(v, -subtracted);
}
/// Maps -1 to 1 onto 0 to 1.
constexpr Vec2 PackToColor(Vec2 v) {
    return Add(v, 1) * 0.5f;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline Vec2 Abs(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}
/// With the sign of each axis.
inline Vec2 Mod(Vec2 v, float mod) {
    return {std::fmod(v.x, mod), std::fmod(v.y, mod)};
}
inline Vec2 Frac(Vec2 v) {
    return Mod(v, 1);
}
inline Vec2 Floor(Vec2 v) {
    return {std::floor(v.x), std::floor(v.y)};
}
/// Halves to even.
inline Vec2i Round(Vec2 v) {
    return {RoundToInt(v.x), RoundToInt(v.y)};
}
Vec2 Sign(Vec2 v);
constexpr Vec2 OrthogonalCW(Vec2 v) {
    return {v.y, -v.x};
}
constexpr Vec2 OrthogonalCCW(Vec2 v) {
    return {-v.y, v.x};
}
constexpr Vec2 Orthogonal(Vec2 v, bool clockwise) {
    return clockwise ? OrthogonalCW(v) : OrthogonalCCW(v);
}
Vec2 RotateCW(Vec2 v, float radians);
Vec2 RotateCCW(Vec2 v, float radians);
inline bool IsUsableFloat(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool IsUsableFloat(Vec3 v) {
    return IsUsableFloat(xy(v)) && std::isfinite(v.z);
}

inline float DistanceTo(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
float DistanceTo(Vec3 a, Vec3 b);
inline float DistanceManhattan(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}
/// The smaller of the two weighted distances along the axes.
float WeightedAxisDistanceTo(Vec2 a, Vec2 b, Vec2 weights);
inline float MinAxisDistanceTo(Vec2 a, Vec2 b) {
    return WeightedAxisDistanceTo(a, b, {1, 1});
}
/// On the segment, its ends included.
Vec2 NearestPointOnLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd);
float DistanceToLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd);

// The grid.

constexpr bool IsZero(Vec2i v) {
    return v == Vec2i{};
}
constexpr Vec2i Min(Vec2i a, Vec2i b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
constexpr int MinValue(Vec2i v) {
    return std::min(v.x, v.y);
}
/// One number for a coordinate, distinct for those of an island; far out it wraps around.
int CantorPair(Vec2i v);
/// A unit step along the axis with the greater distance; a tie goes to y.
Vec2i DirectionToManhatten(Vec2i from, Vec2i target);
inline float Distance(Vec2i a, Vec2i b) {
    return (a - b).ToFloat().Length();
}
inline int DistanceManhattan(Vec2i a, Vec2i b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}
inline int DistanceChebyshev(Vec2i a, Vec2i b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}
/// To the nearest of the four lines through the rectangle's edges, which do not end at its corners.
int DistanceToRectBorder(Vec2i point, RectInt rect);
/// The square around a cell, column by column, with `rangeCornerCutting` diagonal rows cut off every corner.
std::vector<Vec2i> Neighbours(Vec2i centre, int range, int rangeCornerCutting = 0, bool includeSelf = false);

// Rectangles and colours.

/// The middle of the edge at yMin.
constexpr Vec2 top(Rect rect) {
    return {rect.xMin + rect.width * 0.5f, rect.yMin};
}
/// The middle of the opposite edge.
constexpr Vec2 bottom(Rect rect) {
    return {rect.xMin + rect.width * 0.5f, rect.yMax()};
}
/// The padding moves in the side at xMin by w, at yMin by x, and the opposite sides by y and z.
Rect Shrink(Rect rect, Vec4 padding);

/// "#RRGGBB"
std::string ToHex(Color color);
constexpr Color SetAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace rz
