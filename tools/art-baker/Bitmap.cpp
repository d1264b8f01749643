/*
 * Measures, copies, hashes and saves premultiplied pixels that lie in one packed buffer. Cropping
 * and pasting copy whole pixels without blending, so callers must pass places that lie inside both
 * bitmaps. Drawing goes through a cairo view of the same buffer, and saving turns the colours back
 * to straight alpha, as PNG wants them.
 */
#include "Bitmap.h"

#include <png.h>

#include "Support.h"

namespace rz::art {
namespace {

constexpr uint32_t OPAQUE = 255;

uint32_t AlphaOf(uint32_t pixel) {
    return pixel >> 24;
}

}  // namespace

PixelRect Bitmap::Ink() const {
    int left = Width, top = Height, right = -1, bottom = -1;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (AlphaOf(At(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // The +1 is there because both ends are inclusive: ink in columns 3 to 5 is 3 wide.
    return right < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::Crop(const PixelRect& rect) const {
    Bitmap part(rect.Width, rect.Height);
    for (int y = 0; y < rect.Height; ++y) {
        for (int x = 0; x < rect.Width; ++x) part.At(x, y) = At(rect.X + x, rect.Y + y);
    }
    return part;
}

// Clamping makes the extrusion: with a width of 10 and an extrusion of 4, columns -4 to -1 read
// column 0 and 10 to 13 read column 9. The target needs that much room on every side.
void Bitmap::Paste(const Bitmap& source, int left, int top, int extrusion) {
    for (int y = -extrusion; y < source.Height + extrusion; ++y) {
        for (int x = -extrusion; x < source.Width + extrusion; ++x) {
            At(left + x, top + y) = source.At(std::clamp(x, 0, source.Width - 1), std::clamp(y, 0, source.Height - 1));
        }
    }
}

size_t Bitmap::Hash() const {
    const std::string_view bytes(reinterpret_cast<const char*>(Pixels.data()), Pixels.size() * sizeof(uint32_t));
    return std::hash<std::string_view>{}(bytes);
}

Surface Bitmap::AsSurface() {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Pixels.data()), CAIRO_FORMAT_ARGB32,
                                                Width, Height, Width * static_cast<int>(sizeof(uint32_t))),
            cairo_surface_destroy};
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> straight(Pixels.size() * sizeof(uint32_t));
    auto out = straight.begin();
    for (const uint32_t pixel : Pixels) {
        const uint32_t alpha = AlphaOf(pixel);
        for (const int shift : {16, 8, 0}) {
            // Undoes the premultiplication, rounded to nearest: channel 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and 255 changes nothing, so
            // both keep the channel.
            const uint32_t channel = (pixel >> shift) & 0xff;
            *out++ = static_cast<uint8_t>(alpha % OPAQUE == 0 ? channel : (channel * OPAQUE + alpha / 2) / alpha);
        }
        *out++ = static_cast<uint8_t>(alpha);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(Width);
    image.height = static_cast<png_uint_32>(Height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, straight.data(), 0, nullptr)) {
        Fail("cannot write {}: {}", file.string(), static_cast<const char*>(image.message));
    }
}

}  // namespace rz::art
