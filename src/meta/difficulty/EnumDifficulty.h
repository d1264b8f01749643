#pragma once

#include "platform/base/Enum.h"

namespace rz {

struct Sprite;

/// The presets from easiest to hardest, then Custom. The statistics compare them by value.
RZ_ENUM(EnumDifficulty, None = 0, Easy = 1, Medium = 2, Hard = 3, VeryHard = 4, Custom = 5);

namespace EnumDifficultyHelper {

[[nodiscard]] const Sprite* Icon(EnumDifficulty difficulty);

}  // namespace EnumDifficultyHelper

}  // namespace rz
