#pragma once

#include <string>

#include "platform/base/Enum.h"

namespace rz {

/// The tabs of the route list: simple routes, complex routes, and all routes filtered by an item.
RZ_ENUM(EnumRoutesTab, Simple = 0, Normal = 1, Filter = 2);

namespace EnumEnumRoutesTab {

/// The tab's character of the icon font.
[[nodiscard]] std::string TabIcon(EnumRoutesTab tab);

}  // namespace EnumEnumRoutesTab

}  // namespace rz
