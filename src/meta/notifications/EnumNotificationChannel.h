#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// What a local notification is about. Saved as its integer.
RZ_ENUM(EnumNotificationChannel, Idle = 0, BattleVictory = 1, Island = 2, Ship = 3, Trading = 4, BattleDefeat = 5);

}  // namespace rz
