#pragma once

#include <string>

#include "platform/base/Enum.h"

namespace rz {

/// The tabs of the waypoint editor.
RZ_ENUM(EnumWaypointTab, Storage = 0, Units = 1, Destination = 2);

namespace EnumWaypointTabExtensions {

[[nodiscard]] std::string TabText(EnumWaypointTab tab);

}  // namespace EnumWaypointTabExtensions

}  // namespace rz
