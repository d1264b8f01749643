#pragma once

#include <vector>

#include "Painter.h"

namespace rz::art {

/// The paintings side by side with their names: each on grass at its own size, and on a panel at 48 pixels.
Bitmap MakeContactSheet(std::vector<Painting> paintings);

}  // namespace rz::art
