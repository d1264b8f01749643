#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// What a building can signal, the most urgent first.
RZ_ENUM(EnumIndicator, Paused = 0, Frozen = 1, StorageFull = 2, ResourcesMissing = 3, BattleVictory = 4,
        BattleDefeat = 5, UnderSiege = 6, Idle = 7, WaitingForCropGrowth = 8, Custom = 9);

namespace EnumIndicatorExtensions {

inline const std::vector<EnumIndicator>& Indicators() {
    return EnumValues<EnumIndicator>();
}

}  // namespace EnumIndicatorExtensions
}  // namespace rz
