#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The frame-rate policy: the platform's default, a slow rate, or the display's own.
RZ_ENUM(EnumPerformanceMode, None = 0, BatterySaver = 1, HighPerformanceMode = 2);

}  // namespace rz
