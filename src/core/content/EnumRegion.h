#pragma once

#include "platform/base/Enum.h"

namespace rz {

class RegionData;

/// The seas of the world, in the order in which their islands are listed.
RZ_ENUM(EnumRegion, None = 0, Normal = 1, Southern = 2, Northern = 3, HighSeas = 4);

namespace EnumRegionExtensions {

/// Never null: a region without a record is an error.
const RegionData* Data(EnumRegion region);

}  // namespace EnumRegionExtensions

}  // namespace rz
