#include "desktop/PictureFiles.h"

#include <SDL_image.h>

#include "desktop/SdlCheck.h"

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

}  // namespace

Picture Load(const std::filesystem::path& file) {
    const std::string action = "read " + file.string();
    Surface surface(SdlCheck(IMG_Load(file.c_str()), action), SDL_FreeSurface);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SdlCheck(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), action));
    }
    Picture picture({surface->w, surface->h});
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
    auto* pixels = const_cast<Pixel*>(picture.Pixels.data());
    return {SdlCheck(SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.Size.x, picture.Size.y, 32, PitchOf(picture),
                                                        SDL_PIXELFORMAT_RGBA32),
                     "make a surface"),
            SDL_FreeSurface};
}

}  // namespace rz::PictureFiles
