#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// How the rolls of a battle are decided: by chance, all against the player, or all for the player.
RZ_ENUM(EnumBattleResultCase, Normal = 0, WorstCase = 1, BestCase = 2);

}  // namespace rz
