/*
 * Small value types for working with rectangles by their four sides. Sizes and centers are
 * computed from the sides on each call, and no method changes the object it is called on. The
 * sides are not kept in order: an inset or an intersection may cross them, and `IsEmpty` is the
 * way to find out.
 */
#pragma once

#include <algorithm>

#include "platform/base/Geometry.h"

namespace rz {

/// A distance for each side of a box: padding, margin or the fixed rim of a nine-slice picture.
struct Edges {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    [[nodiscard]] float Horizontal() const { return Left + Right; }
    [[nodiscard]] float Vertical() const { return Top + Bottom; }
    [[nodiscard]] Edges operator*(float k) const { return {Left * k, Top * k, Right * k, Bottom * k}; }
};

/// A rectangle in reading direction: y grows downwards, unlike on the screen and in the world.
struct Box {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static Box At(Vec2 corner, Vec2 size) { return {corner.x, corner.y, corner.x + size.x, corner.y + size.y}; }
    static Box Around(Vec2 center, Vec2 size) { return At(center - size * 0.5f, size); }

    [[nodiscard]] float Width() const { return Right - Left; }
    [[nodiscard]] float Height() const { return Bottom - Top; }
    [[nodiscard]] Vec2 Size() const { return {Width(), Height()}; }
    [[nodiscard]] Vec2 Corner() const { return {Left, Top}; }
    [[nodiscard]] Vec2 Center() const { return {(Left + Right) / 2, (Top + Bottom) / 2}; }
    // Negated so that a NaN side, which fails its comparison, counts as empty, as crossed or equal
    // sides do.
    [[nodiscard]] bool IsEmpty() const { return !(Right > Left && Bottom > Top); }
    // The right and bottom edges lie outside, so a point on the border between two adjoining boxes
    // belongs to only one.
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= Left && p.x < Right && p.y >= Top && p.y < Bottom; }

    [[nodiscard]] Box Moved(Vec2 by) const { return {Left + by.x, Top + by.y, Right + by.x, Bottom + by.y}; }
    [[nodiscard]] Box Scaled(float k) const { return {Left * k, Top * k, Right * k, Bottom * k}; }
    // Insetting a width of 10 by 6 from both sides gives a width of -2, while negative edges
    // enlarge the box.
    [[nodiscard]] Box Inset(const Edges& by) const {
        return {Left + by.Left, Top + by.Top, Right - by.Right, Bottom - by.Bottom};
    }
    [[nodiscard]] Box Inset(float by) const { return Inset({by, by, by, by}); }
    // Spans 0 to 10 and 20 to 30 give a left of 20 and a right of 10, which reads as empty.
    [[nodiscard]] Box Intersection(const Box& other) const {
        return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                std::min(Bottom, other.Bottom)};
    }
};

}  // namespace rz
