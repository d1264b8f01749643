#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/graphics/Picture.h"

namespace rz {

/// White in memory, one byte a pixel for how much of it covers the pixel, row by row from the top.
struct Coverage {
    Coverage() = default;
    explicit Coverage(Vec2i size) : Size(size), Values(static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) {}

    std::uint8_t& At(int x, int y) { return Values[static_cast<size_t>(y * Size.x + x)]; }

    Vec2i Size;
    std::vector<std::uint8_t> Values;
};

/// Something to draw from: an atlas page on disk, which is read only when it is first drawn, or white in memory,
/// such as the letters that are drawn.
struct Texture {
    std::filesystem::path File;
    /// Used when there is no file. Raise `Revision` after changing it.
    Coverage Contents;
    int Revision = 0;

    /// The renderer's own copy, which goes when the texture does.
    mutable std::shared_ptr<void> Uploaded;
};

}  // namespace rz
