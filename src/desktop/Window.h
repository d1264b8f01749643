#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/graphics/Picture.h"

struct SDL_Window;
union SDL_Event;

namespace rz {

class SdlRenderer;
struct Sprite;

/// The game's window. It reports to `Input`, `Display` and `Application`: minimising is the pause, and closing, SIGTERM
/// and SIGINT ask to quit.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Without a size it takes most of the desktop. Off screen it needs no display.
    Window(const std::string& title, std::optional<Vec2i> size, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(const Sprite& icon);

    /// Passes on all that has happened, after waiting that long for something to happen.
    void HandleEvents(int waitMilliseconds = 0);

    void PresentFrame();
    [[nodiscard]] Picture CaptureFrame();

private:
    struct Library {
        explicit Library(Kind kind);
        ~Library();
    };

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int change);
    void ReportDisplay();
    [[nodiscard]] Vec2 ToPixels(int x, int y) const;

    Library Sdl;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Native;
    std::unique_ptr<SdlRenderer> Drawing;
};

}  // namespace rz
