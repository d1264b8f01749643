/*
 * Owns SDL's video system, the native window and its renderer, and turns SDL events into calls on
 * the rest of the game. HandleEvents drains the queue through Handle, which posts pointer, key and
 * text input to Input and passes quitting, pausing and focus to Application. ReportDisplay keeps
 * Display's size current, and pointer positions are scaled by that size, with y turned to count
 * upwards from the bottom. Frames go straight to the renderer.
 */
#include "desktop/Window.h"

#include <algorithm>

#include "desktop/PictureFiles.h"
#include "desktop/SdlCheck.h"
#include "desktop/SdlRenderer.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/system/Display.h"

namespace rz {
namespace {

constexpr Vec2i SMALLEST_SIZE{320, 320};

// Fits a 16:9 window into five sixths of the usable desktop, whichever side is the tighter. For
// 1920 x 1040 the height allows a width of 1848, which gives 1540 x 866. SDL's video must already
// be running, or the fixed size is returned.
Vec2i DefaultSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {1280, 720};
    const int width = std::min(desktop.w, desktop.h * 16 / 9) * 5 / 6;
    return {width, width * 9 / 16};
}

// Key codes follow the keyboard layout, so a letter is the one the layout gives, not a place on
// the keyboard. Several codes may share one key, as both Enter keys do; a code that is not listed
// yields nothing and its event is dropped.
std::optional<Key> KeyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> KEYS[] = {{SDLK_ESCAPE, Key::Escape},
                                                           {SDLK_AC_BACK, Key::Escape},
                                                           {SDLK_RETURN, Key::Return},
                                                           {SDLK_KP_ENTER, Key::Return},
                                                           {SDLK_TAB, Key::Tab},
                                                           {SDLK_BACKSPACE, Key::Backspace},
                                                           {SDLK_DELETE, Key::Delete},
                                                           {SDLK_HOME, Key::Home},
                                                           {SDLK_END, Key::End},
                                                           {SDLK_PAGEUP, Key::PageUp},
                                                           {SDLK_PAGEDOWN, Key::PageDown},
                                                           {SDLK_LEFT, Key::LeftArrow},
                                                           {SDLK_RIGHT, Key::RightArrow},
                                                           {SDLK_UP, Key::UpArrow},
                                                           {SDLK_DOWN, Key::DownArrow},
                                                           {SDLK_LSHIFT, Key::LeftShift},
                                                           {SDLK_RSHIFT, Key::RightShift},
                                                           {SDLK_LCTRL, Key::LeftControl},
                                                           {SDLK_RCTRL, Key::RightControl},
                                                           {SDLK_a, Key::A},
                                                           {SDLK_c, Key::C},
                                                           {SDLK_d, Key::D},
                                                           {SDLK_s, Key::S},
                                                           {SDLK_v, Key::V},
                                                           {SDLK_w, Key::W},
                                                           {SDLK_x, Key::X}};
    const auto* found = std::ranges::find(KEYS, code, &std::pair<SDL_Keycode, Key>::first);
    return found != std::end(KEYS) ? std::optional(found->second) : std::nullopt;
}

// The order differs from SDL's own, which counts the middle button before the right one. Further
// buttons yield nothing and are ignored.
std::optional<size_t> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return std::nullopt;
    }
}

void PostFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // A touchpad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives fingers as fractions of the window, measured from the top left. At 800 x 600 a
    // finger at (0.25, 0.25) becomes (200, 450).
    Input::Current().Post(
        Touch{finger.fingerId, Vec2{finger.x, 1 - finger.y} * Display::Current().Size.ToFloat(), phase});
}

}  // namespace

Window::Library::Library(Kind kind) {
    if (kind == Kind::OffScreen) {
        // Hints have to be set before SDL_Init to steer the choice of driver. The override
        // priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without SDL's handlers SIGINT and SIGTERM do not turn into SDL_QUIT off screen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would add made-up mouse events to each touch, and one tap would be posted
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SdlCheck(SDL_Init(SDL_INIT_VIDEO), "reach the display");
    // Left to itself SDL falls back to these, and the game would run where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name, through the hint or the environment, is accepted even
    // if it shows nothing.
    if (kind == Kind::OnScreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw Error("There is no display to open a window on");
    }
}

// Runs after the renderer and the window are gone, because Sdl is declared before them; keep that
// order of members.
Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(const std::string& title, std::optional<Vec2i> size, Kind kind)
    : Sdl(kind), Native(nullptr, SDL_DestroyWindow) {
    const Vec2i wanted = size.value_or(DefaultSize());
    // Everything is drawn in order, one layer over the other: a depth buffer would only take memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    Native.reset(SdlCheck(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x, wanted.y, flags),
        "open a window"));
    SDL_SetWindowMinimumSize(Native.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    Drawing = std::make_unique<SdlRenderer>(Native.get(), kind == Kind::OffScreen);
    // Has to follow the creation of Drawing, which ReportDisplay asks for the output size.
    if (kind == Kind::OnScreen) ReportDisplay();
}

// Defined here because the unique_ptr can only delete SdlRenderer where that type is complete.
Window::~Window() = default;

void Window::SetIcon(const Sprite& icon) {
    DrawList list;
    list.AddSprite(icon, Rect::Between({}, icon.PixelSize));
    const Picture picture =
        Drawing->Render(list, {RoundToInt(icon.PixelSize.x), RoundToInt(icon.PixelSize.y)}, Color::Clear());
    // SDL keeps its own copy of the icon, so the temporary surface need only last for this call.
    SDL_SetWindowIcon(Native.get(), PictureFiles::SurfaceOf(picture).get());
}

void Window::HandleEvents(int waitMilliseconds) {
    // Given no event to fill in, the wait leaves what arrived in the queue, and the loop below
    // still gets it.
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::PresentFrame() {
    Drawing->PresentFrame();
}

Picture Window::CaptureFrame() {
    return Drawing->CaptureFrame();
}

void Window::Handle(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_QUIT: return Application::Current().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION: return input.Post(Input::MouseMove{ToPixels(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL: return input.Post(Input::Wheel{event.wheel.preciseY});
        case SDL_TEXTINPUT: return input.Post(Input::Typed{event.text.text});
        case SDL_FINGERDOWN: return PostFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return PostFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return PostFinger(event.tfinger, TouchPhase::Ended);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button)) {
                // The position goes first, so that the button acts where it was pressed even if no
                // motion was reported before it.
                input.Post(Input::MouseMove{ToPixels(event.button.x, event.button.y)});
                input.Post(Input::MouseButton{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send repeated key-down events, and each is posted as pressed.
            // Text comes separately, as SDL_TEXTINPUT.
            if (const auto key = KeyOf(event.key.keysym.sym))
                input.Post(Input::KeyChange{*key, event.type == SDL_KEYDOWN});
            return;
    }
}

// Losing focus alone does not pause; minimising does. Gaining focus also lifts the pause, as being
// shown, maximised or restored does.
void Window::HandleWindowEvent(int change) {
    Application& application = Application::Current();
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReportDisplay();
        case SDL_WINDOWEVENT_MINIMIZED: return application.SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return application.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: application.SetPaused(false); return application.SetFocused(true);
    }
}

void Window::ReportDisplay() {
    Display& display = Display::Current();
    display.Size = Drawing->OutputSize();
    const int index = SDL_GetWindowDisplayIndex(Native.get());
    // A failed query or a zero leaves the former value in place, here and for the refresh rate
    // below.
    if (float dpi = 0; SDL_GetDisplayDPI(index, &dpi, nullptr, nullptr) == 0 && dpi > 0) display.Dpi = dpi;
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
        display.RefreshRate = static_cast<float>(mode.refresh_rate);
    }
}

// Mouse events come in window units, which on a high-density display are coarser than pixels. In a
// window of 800 x 600 units with 1600 x 1200 pixels, (100, 99) is flipped to (100, 500) and scaled
// to (200, 1000).
Vec2 Window::ToPixels(int x, int y) const {
    Vec2i points;
    SDL_GetWindowSize(Native.get(), &points.x, &points.y);
    return Vec2i{x, points.y - 1 - y}.ToFloat() * Display::Current().Size.ToFloat() / points.ToFloat();
}

}  // namespace rz
