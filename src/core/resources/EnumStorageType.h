#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The two sides of a building's own storage.
RZ_ENUM(EnumStorageType, Input = 0, Output = 1);

}  // namespace rz
