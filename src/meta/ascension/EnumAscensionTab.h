#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The tabs of the ascension dialog.
RZ_ENUM(EnumAscensionTab, Custodians = 0, Challenges = 1, Statistics = 2);

}  // namespace rz
