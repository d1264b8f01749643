#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The shape of one cell of a line, such as a river.
RZ_ENUM(EnumLineTileType, None = 0, Corner = 1, Straight = 2, Startpoint = 3, Endpoint = 4, T = 5, Cross = 6);

}  // namespace rz
