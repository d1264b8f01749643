#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/Picture.h"

/// PNG and JPEG. Each operation throws when it fails.
namespace rz::PictureFiles {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Picture Load(const std::filesystem::path& file);
/// Reads a PNG a band of rows at a time, so that the whole picture is never in memory: `begin` hears its size, then
/// `band` gets each band, with the row where it starts, from the top down. The last band may be shorter.
void LoadPngInBands(const std::filesystem::path& file, int rowsPerBand, const std::function<void(Vec2i)>& begin,
                    const std::function<void(Picture&, int)>& band);
std::string EncodePng(const Picture& picture);
std::string EncodeJpeg(const Picture& picture, int quality);

/// A view of the picture's pixels, only to be read.
Surface SurfaceOf(const Picture& picture);

}  // namespace rz::PictureFiles
