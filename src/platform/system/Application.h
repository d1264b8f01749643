#pragma once

#include <string_view>

#include "platform/base/Event.h"

namespace rz {

/// The life cycle of the process. Whoever runs the frame loop reports the changes; the game listens.
class Application {
public:
    static Application& Current();
    static std::string_view Version();

    /// True on going to the background, false on coming back.
    Event<bool> OnPause;
    /// True on gaining the focus, false on losing it.
    Event<bool> OnFocus;
    /// No frame follows.
    Event<> OnQuit;

    /// Ends the frame loop after this frame.
    void RequestQuit() { QuitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return QuitRequested; }
    [[nodiscard]] bool IsPaused() const { return Paused; }

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void Quit();

private:
    bool QuitRequested = false;
    bool Paused = false;
};

}  // namespace rz
