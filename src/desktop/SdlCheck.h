#pragma once

#include <SDL.h>

#include "platform/base/Error.h"

namespace rz {

/// Turn SDL's two ways of failing into exceptions; `action` completes "Cannot ...".
inline void SdlCheck(int result, std::string_view action) {
    if (result < 0) throw Error("Cannot {}: {}", action, SDL_GetError());
}

template <class T>
T* SdlCheck(T* made, std::string_view action) {
    SdlCheck(made ? 0 : -1, action);
    return made;
}

}  // namespace rz
