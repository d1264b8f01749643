#pragma once

#include <string>

#include "platform/base/Geometry.h"

namespace rz {

struct Texture;

/// A named picture on an atlas page.
struct Sprite {
    struct Insets {
        float Left = 0;
        float Top = 0;
        float Right = 0;
        float Bottom = 0;
    };

    std::string Name;
    /// Null for a sprite that the atlas lacks, which draws as nothing.
    const Texture* Page = nullptr;
    /// Its place on the page, in fractions from the page's top left.
    Rect Uv;
    Vec2 PixelSize{1, 1};
    /// The point that lies at its object's position, in fractions from its bottom left.
    Vec2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 128;
    /// The pixels at its edges that keep their size when it is stretched.
    Insets Border;
    /// The part of it that the page holds, in fractions from its bottom left: an icon's frame keeps its size on
    /// screen, while its clear edges stay off the page. The rest is clear.
    Rect Ink{0, 0, 1, 1};

    /// What it covers in world units, seen from the pivot.
    [[nodiscard]] Rect Bounds() const {
        const Vec2 size = PixelSize / PixelsPerUnit;
        return Rect::Between(-(size * Pivot), size - size * Pivot);
    }

    /// Where the pixels of the page lie when the whole sprite covers `area`.
    [[nodiscard]] Rect InkOf(Rect area) const {
        return {area.xMin + Ink.xMin * area.width, area.yMin + Ink.yMin * area.height, Ink.width * area.width,
                Ink.height * area.height};
    }

    /// The `Uv` of a part, given in fractions from the bottom left of its `Ink`.
    [[nodiscard]] Rect UvOf(Rect part) const {
        return {Uv.xMin + part.xMin * Uv.width, Uv.yMin + (1 - part.yMax()) * Uv.height, part.width * Uv.width,
                part.height * Uv.height};
    }
};

}  // namespace rz
