#pragma once

#include <vector>

#include "Drawing.h"
#include "Library.h"

namespace rz::art {

/// All sprites, by name. A composition makes one for each look and blob shape.
std::vector<Drawing> Compose(const Library& library);

}  // namespace rz::art
