#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The kinds of things that stand on fields.
RZ_ENUM(EnumGameEntityType, None = 0, Building = 1, Crop = 2, Tree = 3);

}  // namespace rz
