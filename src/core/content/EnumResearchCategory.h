#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The rows of a research tree.
// clang-format off
RZ_ENUM(EnumResearchCategory,
    None = 0, Buildings = 1, Island = 2, Military = 3, Discovery = 4, Ships = 5, Population = 6);
// clang-format on

}  // namespace rz
