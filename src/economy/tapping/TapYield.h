#pragma once

#include "core/resources/EnumResource.h"

namespace rz {

/// What tapping a place gives next, and how much tap damage that takes.
struct TapYield {
    EnumResource Resource = EnumResource::None;
    int Threshold = 0;
};

}  // namespace rz
