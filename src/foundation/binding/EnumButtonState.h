#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// How a button looks and whether it reacts; pushed into a node as an int.
RZ_ENUM(EnumButtonState, Disabled = 0, Normal = 1, Down = 2, DisabledClickable = 3, DisabledDown = 4);

}  // namespace rz
