/*
 * Plain value types for plane and grid arithmetic: vectors, rectangles given by a lower corner and
 * a size, and affine maps. The rectangles derive their upper edges on demand, so moving a lower
 * corner moves the whole rectangle. `Affine` carries points through two axis vectors and an
 * origin, and its maps chain by multiplication, the right-hand one acting first. They are
 * aggregates, so braces fill the fields in declared order, and reordering fields would silently
 * change callers.
 */
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>

namespace rz {

/// A point or a step on the plane. In the world and on the screen x points right and y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    // Compares exactly, without a tolerance, so results that differ only by rounding are unequal.
    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies component by component, as for a scale; it is not a dot product.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 a) { return a * factor; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    [[nodiscard]] float Length() const { return std::sqrt(x * x + y * y); }
    /// The zero vector stays zero.
    [[nodiscard]] Vec2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec2{}; }
};

/// A grid coordinate or step.
struct Vec2i {
    int x = 0;
    int y = 0;

    // Orders by x, then by y: (1, 9) comes before (2, 0).
    friend constexpr auto operator<=>(Vec2i, Vec2i) = default;
    friend constexpr Vec2i operator+(Vec2i a, Vec2i b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2i operator-(Vec2i a, Vec2i b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2i operator*(Vec2i a, int factor) { return {a.x * factor, a.y * factor}; }
    // Cuts towards zero, so -3 / 2 is -1 and not -2: cells on both sides of zero fall together.
    // The divisor must not be 0.
    friend constexpr Vec2i operator/(Vec2i a, int divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2i operator-() const { return {-x, -y}; }
    constexpr Vec2i& operator+=(Vec2i other) { return *this = *this + other; }

    [[nodiscard]] constexpr Vec2 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
};

struct Vec3i {
    int x = 0;
    int y = 0;
    int z = 0;

    friend constexpr bool operator==(Vec3i, Vec3i) = default;
};

struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    friend constexpr bool operator==(Vec4, Vec4) = default;
};

/// Holds its lower edges but not its upper ones.
struct Rect {
    float xMin = 0;
    float yMin = 0;
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Rect, Rect) = default;
    // Does not sort the corners: a `max` below `min` gives a negative size, and such a rectangle
    // contains no point.
    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2, center + size / 2); }

    [[nodiscard]] constexpr float xMax() const { return xMin + width; }
    [[nodiscard]] constexpr float yMax() const { return yMin + height; }
    [[nodiscard]] constexpr Vec2 Min() const { return {xMin, yMin}; }
    [[nodiscard]] constexpr Vec2 Max() const { return {xMax(), yMax()}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 Center() const { return Min() + Size() / 2; }
    // Each side moves out by the margin, hence twice the margin in the size. A negative margin
    // shrinks, and past half the size it leaves the size negative.
    [[nodiscard]] constexpr Rect Grown(float margin) const {
        return {xMin - margin, yMin - margin, width + 2 * margin, height + 2 * margin};
    }
    [[nodiscard]] constexpr bool Contains(Vec2 point) const {
        // With the upper edges left out, a point on the border between two adjoining rectangles
        // belongs to just one of them.
        return point.x >= xMin && point.x < xMax() && point.y >= yMin && point.y < yMax();
    }
    /// Empty, not negative, where the two do not meet.
    [[nodiscard]] Rect Intersection(Rect other) const {
        const Vec2 min{std::fmax(xMin, other.xMin), std::fmax(yMin, other.yMin)};
        const Vec2 max{std::fmin(xMax(), other.xMax()), std::fmin(yMax(), other.yMax())};
        // Raising the upper corner to at least the lower one prevents negative sizes: for 0 to 2
        // and 5 to 6 along x, the lower edge is 5, the upper goes from 2 to 5, and the width is 0.
        return Between(min, {std::fmax(min.x, max.x), std::fmax(min.y, max.y)});
    }
};

struct RectInt {
    int xMin = 0;
    int yMin = 0;
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(RectInt, RectInt) = default;

    [[nodiscard]] constexpr int xMax() const { return xMin + width; }
    [[nodiscard]] constexpr int yMax() const { return yMin + height; }
    // Holds the cells from `xMin` to `xMax() - 1`, so a width of 3 from 4 covers 4, 5 and 6.
    [[nodiscard]] constexpr bool Contains(Vec2i point) const {
        return point.x >= xMin && point.x < xMax() && point.y >= yMin && point.y < yMax();
    }
};

/// An affine map of the plane: where the two unit vectors and the origin go.
struct Affine {
    // The defaults make up the identity map, which `Inverse` returns when there is no inverse.
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    [[nodiscard]] constexpr Vec2 operator()(Vec2 point) const { return XAxis * point.x + YAxis * point.y + Origin; }
    /// The map that applies `inner` first.
    [[nodiscard]] constexpr Affine operator*(const Affine& inner) const {
        // The inner axes are directions, so they pass through the outer axes without the origin;
        // only the inner origin is a point and takes the full map.
        return {XAxis * inner.XAxis.x + YAxis * inner.XAxis.y, XAxis * inner.YAxis.x + YAxis * inner.YAxis.y,
                (*this)(inner.Origin)};
    }
    [[nodiscard]] Affine Inverse() const;
};

}  // namespace rz

template <>
struct std::hash<rz::Vec2i> {
    // Going through unsigned 32-bit values makes negative coordinates well defined. Different
    // cells may collide, as (1, 0) and (0, 7919) both give 7919, so equality still has to tell
    // them apart.
    size_t operator()(rz::Vec2i cell) const {
        return static_cast<size_t>(static_cast<std::uint32_t>(cell.x)) * 7919 + static_cast<std::uint32_t>(cell.y);
    }
};
