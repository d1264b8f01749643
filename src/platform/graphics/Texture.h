#pragma once

#include <filesystem>
#include <memory>

#include "platform/graphics/Picture.h"

namespace rz {

/// Something to draw from: an atlas page on disk, which is read only when it is first drawn, or a picture in memory.
struct Texture {
    std::filesystem::path File;
    /// Used when there is no file. Raise `Revision` after changing it.
    Picture Contents;
    int Revision = 0;

    /// The renderer's own copy, which goes when the texture does.
    mutable std::shared_ptr<void> Uploaded;
};

}  // namespace rz
