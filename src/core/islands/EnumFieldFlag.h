#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The effects that buildings lay on the fields around them. Each is one bit.
// clang-format off
RZ_ENUM(EnumFieldFlag,
    None = 0, UsedByGatherer = 1, DrinkingWater = 2, Community = 4, Education = 8, Hygiene = 16, MedicalCare = 32,
    HigherEducation = 64, Gambling = 128, Entertainment = 256, PhysicalActivity = 512, RanchBoost = 1024,
    UsedByStoneGatherer = 2048, UsedByHarvester = 4096, FishBoost = 8192, FarmBoost = 16384, Administration = 32768,
    Pride = 65536, Trading = 131072, Devotion = 262144, Heated = 524288, UsedByChicken = 1048576,
    CommunitySouthern = 2097152, BlockedByOversized = 4194304, BuildingNeed0 = 8388608, BuildingNeed1 = 16777216);
// clang-format on

constexpr EnumFieldFlag operator|(EnumFieldFlag a, EnumFieldFlag b) {
    return static_cast<EnumFieldFlag>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace rz
