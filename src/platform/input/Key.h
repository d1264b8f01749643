#pragma once

#include "platform/base/Enum.h"

namespace rz {

/// The keys that mean something to the game or its text fields. Typed characters come as text instead.
RZ_ENUM(Key, Escape, Return, Tab, Backspace, Delete, Home, End, PageUp, PageDown, LeftArrow, RightArrow, UpArrow,
        DownArrow, LeftShift, RightShift, LeftControl, RightControl, A, C, D, S, V, W, X);

}  // namespace rz
