#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"

namespace rz {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in memory, row by row from the top, not premultiplied.
struct Picture {
    Picture() = default;
    explicit Picture(Vec2i size) : Size(size), Pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) {}

    Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y * Size.x + x)]; }

    Vec2i Size;
    std::vector<Pixel> Pixels;
};

}  // namespace rz
