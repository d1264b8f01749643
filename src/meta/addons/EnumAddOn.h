#pragma once

#include <string>

#include "platform/base/Enum.h"

namespace rz {

class AddOn;

/// The optional content packs.
RZ_ENUM(EnumAddOn, None = 0, Northern = 1, JollyLowlanders = 2, OrcReskin = 3, RiduRaziRavozErazedu = 4);

namespace EnumAddOnMethods {

/// The record of a pack. Throws for a pack without one.
[[nodiscard]] const AddOn* Data(EnumAddOn pack);
[[nodiscard]] std::string DisplayName(EnumAddOn pack);
[[nodiscard]] std::string Description(EnumAddOn pack);

}  // namespace EnumAddOnMethods

}  // namespace rz
