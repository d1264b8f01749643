#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// What sets an island apart from the ordinary discovered ones.
RZ_ENUM(EnumSpecialIslandType, None = 0, RegionStarter = 1, IsleOfMagicians = 2);

}  // namespace rz
