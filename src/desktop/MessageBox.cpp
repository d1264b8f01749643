#include "desktop/MessageBox.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/base/ScopeExit.h"

namespace rz {

bool ShowMessageBox(const std::string& title, const std::string& text) {
    // Asked to look for a display where none is named, SDL's search writes errors of its own on the stream.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const ScopeExit quit([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
    // SDL falls back to these when it finds no display.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace rz
