#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The tint of a field on the overlay. Where ranges overlap, the higher value wins.
RZ_ENUM(EnumSelectionState, Clear = 0, Muted = 1, Success = 2, Overbuild = 3, Warning = 4, StrongWarning = 5,
        Danger = 6, Enemy = 7, Secondary = 8);

}  // namespace rz
