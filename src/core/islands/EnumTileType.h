#pragma once

#include <string>
#include <utility>

#include "platform/base/Enum.h"

namespace rz {

/// The terrain of a field.
RZ_ENUM(EnumTileType, None = 0, Grass = 1, Water = 2, Mountain = 3, River = 4, Coast = 5);

namespace EnumTileTypeMethods {

/// The name and the description that the field panel shows.
std::pair<std::string, std::string> NameDescription(EnumTileType type);

}  // namespace EnumTileTypeMethods

}  // namespace rz
