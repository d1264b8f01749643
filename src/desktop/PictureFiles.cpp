/*
 * Converts between image files and Picture, whose rows of RGBA pixels lie without padding. Load
 * decodes a whole file through SDL_image; LoadPngInBands drives libpng through PngReader, first
 * Start and then ReadRows from the top down, to hold one band at a time. The encoders lend the
 * pixels to SDL through SurfaceOf and gather the output in a string. Failures of SDL and libpng
 * alike leave as exceptions.
 */
#include "desktop/PictureFiles.h"

#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "desktop/SdlCheck.h"
#include "platform/base/Error.h"

namespace rz::PictureFiles {
namespace {

int PitchOf(const Picture& picture) {
    return picture.Size.x * static_cast<int>(sizeof(Pixel));
}

/// Runs an encoder on a stream that collects its output.
template <class Encoder>
std::string Encode(const Picture& picture, Encoder encoder) {
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream.seek = [](SDL_RWops*, Sint64, int) { return Sint64{0}; };
    SdlCheck(encoder(SurfaceOf(picture).get(), &stream), "encode the picture");
    return bytes;
}

/// The reading state of one PNG file; libpng reports a failure by a long jump back into `ReadRows`.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& file) : File(std::fopen(file.c_str(), "rb"), std::fclose) {
        if (!File) throw Error("Cannot read {}: it cannot be opened", file.string());
        // libpng keeps the address of Message for Fail to write to, so the reader must stay where
        // it is; copying is deleted.
        Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &Message, &Fail, &Ignore);
        if (Png) Info = png_create_info_struct(Png);
        if (!Info) {
            // The destructor does not run for a constructor that throws, so the read struct is
            // released by hand; File closes itself.
            png_destroy_read_struct(&Png, nullptr, nullptr);
            throw Error("Cannot read {}: out of memory", file.string());
        }
        png_init_io(Png, File.get());
    }
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&Png, &Info, nullptr); }

    /// Reads the header and asks for eight bits of red, green, blue and alpha; false on a failure.
    bool Start(Vec2i& size, bool& isInterlaced) {
        // A jump may only land in a function that is still running, so each reading method sets
        // its own target before it calls libpng.
        if (setjmp(png_jmpbuf(Png))) return false;
        png_read_info(Png, Info);
        // Expanding turns palettes and small grey depths into eight bits and a transparent colour
        // into alpha; the filler of 255 then goes only to pictures still without alpha.
        png_set_expand(Png);
        png_set_strip_16(Png);
        png_set_gray_to_rgb(Png);
        png_set_add_alpha(Png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(Png, Info);
        size = {static_cast<int>(png_get_image_width(Png, Info)), static_cast<int>(png_get_image_height(Png, Info))};
        isInterlaced = png_get_interlace_type(Png, Info) != PNG_INTERLACE_NONE;
        return png_get_rowbytes(Png, Info) == static_cast<png_size_t>(size.x) * sizeof(Pixel);
    }

    /// Fills the rows of `band` one after another; false on a failure.
    bool ReadRows(Picture& band, int rows) {
        if (setjmp(png_jmpbuf(Png))) return false;
        for (int row = 0; row < rows; ++row) {
            png_read_row(Png, reinterpret_cast<png_bytep>(&band.At(0, row)), nullptr);
        }
        return true;
    }

    std::string Message = "it is no picture of eight-bit channels";

private:
    static void Fail(png_structp png, png_const_charp message) {
        *static_cast<std::string*>(png_get_error_ptr(png)) = message;
        png_longjmp(png, 1);
    }
    static void Ignore(png_structp, png_const_charp) {}

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> File;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
};

}  // namespace

void LoadPngInBands(const std::filesystem::path& file, int rowsPerBand, const std::function<void(Vec2i)>& begin,
                    const std::function<void(Picture&, int)>& band) {
    PngReader reader(file);
    Vec2i size;
    bool isInterlaced = false;
    if (!reader.Start(size, isInterlaced)) throw Error("Cannot read {}: {}", file.string(), reader.Message);
    // An interlaced file stores its picture in passes, so no band would be finished before the
    // last pass.
    if (isInterlaced) throw Error("Cannot read {} in bands: it is interlaced", file.string());
    begin(size);
    Picture rows({size.x, std::min(rowsPerBand, size.y)});
    // With 70 rows and 32 to a band, the bands start at 0, 32 and 64, and the last has 6 rows. A
    // rowsPerBand of zero would never advance, so it must be positive.
    for (int top = 0; top < size.y; top += rows.Size.y) {
        const int count = std::min(rows.Size.y, size.y - top);
        if (count < rows.Size.y) rows = Picture({size.x, count});
        if (!reader.ReadRows(rows, count)) throw Error("Cannot read {}: {}", file.string(), reader.Message);
        band(rows, top);
    }
}

Picture Load(const std::filesystem::path& file) {
    const std::string action = "read " + file.string();
    Surface surface(SdlCheck(IMG_Load(file.c_str()), action), SDL_FreeSurface);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SdlCheck(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), action));
    }
    Picture picture({surface->w, surface->h});
    // Copied by SDL and not in one block, as a surface may pad its rows: its pitch can exceed that
    // of the picture.
    SdlCheck(SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                               SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), PitchOf(picture)),
             action);
    return picture;
}

std::string EncodePng(const Picture& picture) {
    return Encode(picture, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string EncodeJpeg(const Picture& picture, int quality) {
    return Encode(picture,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

Surface SurfaceOf(const Picture& picture) {
    // SDL asks for a mutable pointer and does not copy: the surface borrows the pixels, so the
    // picture must outlive it.
    auto* pixels = const_cast<Pixel*>(picture.Pixels.data());
    return {SdlCheck(SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.Size.x, picture.Size.y, 32, PitchOf(picture),
                                                        SDL_PIXELFORMAT_RGBA32),
                     "make a surface"),
            SDL_FreeSurface};
}

}  // namespace rz::PictureFiles
