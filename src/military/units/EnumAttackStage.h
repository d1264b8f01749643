#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The stages of a battle round, in the order they run. Special abilities act in Preparation; nobody strikes there.
RZ_ENUM(EnumAttackStage, Preparation = 0, FirstStrike = 1, NormalStrike = 2, LastStrike = 3);

}  // namespace rz
