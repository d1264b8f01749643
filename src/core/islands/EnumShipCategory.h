#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The tabs of the ship list.
RZ_ENUM(EnumShipCategory, PerIsland = 0, Travelling = 1, Idle = 2, Route = 3);

}  // namespace rz
