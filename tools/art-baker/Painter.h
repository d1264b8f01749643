#pragma once

#include <filesystem>
#include <vector>

#include "Bitmap.h"
#include "Drawing.h"

namespace rz::art {

/// A drawing's pixels, and where in its frame they begin.
struct Painting {
    const Drawing* Source = nullptr;
    Bitmap Image;
    int Left = 0;
    int Top = 0;
};

std::vector<Painting> Paint(const std::vector<Drawing>& drawings);

/// Paints only the drawings that the cache folder does not hold yet, and drops from it those that are gone.
std::vector<Painting> PaintCached(const std::vector<Drawing>& drawings, const std::filesystem::path& cache);

}  // namespace rz::art
