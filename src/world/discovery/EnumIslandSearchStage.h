#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The pages of the discovery dialog: where to sail, with which ship, and what to look for.
RZ_ENUM(EnumIslandSearchStage, Region = 0, Ship = 1, Island = 2);

}  // namespace rz
