#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// A prompt's scene object is named after its value followed by "Prompt".
RZ_ENUM(EnumPrompt, None = 0, Quit = 1, Item = 2, Good = 3, Message = 4);

}  // namespace rz
