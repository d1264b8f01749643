#pragma once

#include <string>

#include "platform/base/Enum.h"

namespace rz {

/// The tabs of the ship dialog.
RZ_ENUM(EnumShipTab, Storage = 0, Units = 1, Travel = 2);

namespace EnumShipTabExtensions {

[[nodiscard]] std::string TabText(EnumShipTab tab);

}  // namespace EnumShipTabExtensions

}  // namespace rz
