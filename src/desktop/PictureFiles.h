#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/graphics/Picture.h"

/// PNG and JPEG. Each operation throws when it fails.
namespace rz::PictureFiles {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Picture Load(const std::filesystem::path& file);
std::string EncodePng(const Picture& picture);
std::string EncodeJpeg(const Picture& picture, int quality);

/// A view of the picture's pixels, only to be read.
Surface SurfaceOf(const Picture& picture);

}  // namespace rz::PictureFiles
