#pragma once

#include <filesystem>
#include <vector>

#include "Painter.h"

namespace rz::art {

/// Packs the paintings into pages and writes those and `atlas.txt` into the folder. A page's file is named after
/// its pixels, so one that has not changed is not written again. Returns the number of pixels on the pages that a
/// game in one look draws from, in the look that has the most.
size_t WriteAtlas(const std::vector<Painting>& paintings, const std::filesystem::path& folder);

}  // namespace rz::art
