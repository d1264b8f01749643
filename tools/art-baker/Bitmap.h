#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace rz::art {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// Premultiplied ARGB pixels, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

    [[nodiscard]] uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
    uint32_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }

    /// The smallest rectangle that holds everything visible; without width when nothing is.
    [[nodiscard]] PixelRect Ink() const;
    [[nodiscard]] Bitmap Crop(const PixelRect& rect) const;
    /// Copies `source` to (left, top) and repeats its edge pixels `extrusion` times outwards.
    void Paste(const Bitmap& source, int left, int top, int extrusion);
    [[nodiscard]] size_t Hash() const;
    /// A view for drawing to and from these pixels; it must not outlive them.
    Surface AsSurface();
    void WritePng(const std::filesystem::path& file) const;

    bool operator==(const Bitmap&) const = default;

    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

}  // namespace rz::art
