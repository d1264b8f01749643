/*
 * Turns gestures into input events and runs the game frame by frame so that it can respond to
 * them. Most gestures are built from Press and Release, which act as mouse or finger according to
 * the last UseFinger, and all input goes through Step or is posted just before it. Click finds a
 * control by path, scrolls to it and taps a point where it can be reached; BringIntoView does the
 * like for a cell of the map by moving the camera.
 */
#include "Player.h"

#include <chrono>
#include <thread>

#include "app/Inspection.h"
#include "app/screens/Clickables.h"
#include "desktop/Window.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"
#include "platform/controls/Control.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Element.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Frame.h"
#include "platform/system/Application.h"
#include "platform/system/Display.h"
#include "platform/system/Time.h"
#include "ui/input/InputManager.h"
#include "world/map/MapManager.h"

namespace rz::Player {
namespace {

// Game time that passes in each frame, however long the frame really takes.
constexpr double FRAME_SECONDS = 1.0 / 30;
constexpr int GESTURE_FRAMES = 12;

bool usesFinger = false;
// While this is null, frames run without events, presenting or sleeping, as fast as the machine
// allows.
Window* shownIn = nullptr;

Vec2 ScreenSize() {
    return Display::Current().Size.ToFloat();
}

// Each happening gets a frame of its own, so a press and its release never fall into the same one.
void Step(Input::Happening happening) {
    Input::Current().Post(std::move(happening));
    RunFrames(1);
}

void Press(Vec2 point) {
    if (usesFinger) return Step(Touch{0, point, TouchPhase::Began});
    // A button event carries no position, so the pointer has to be moved there first.
    Step(Input::MouseMove{point});
    Step(Input::MouseButton{0, true});
}

void Release(Vec2 point) {
    // The mouse is released wherever it was last moved to; only the finger uses the point.
    usesFinger ? Step(Touch{0, point, TouchPhase::Ended}) : Step(Input::MouseButton{0, false});
    // One frame for the game to refresh its nodes, and one for rows that this makes.
    RunFrames(2);
}

bool IsOnOpenWorld(Vec2 point) {
    return Rect::Between({}, ScreenSize()).Contains(point) && !Controls::IsOverControl(point);
}

bool IsUsable(const Clickable& control) {
    return control.Target->Object().Require<Control>().Interactable;
}

/// Scrolls to the control and finds a point at which a press would reach it.
std::optional<Vec2> Reach(const Clickable& control) {
    Controls::ScrollIntoView(*control.Target);
    // The layout is brought up to date after scrolling, before the control's place is read.
    Controls::Layout();
    const Rect area = Controls::ScreenRect(*control.Target);
    // The centre comes first, then points near the edges, for a control that is partly covered. On
    // one that is 200 wide, a share of 0.1 lies 20 from its left edge.
    for (const Vec2 share :
         {Vec2{0.5f, 0.5f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.5f, 0.9f}, {0.5f, 0.1f}, {0.02f, 0.98f}}) {
        const Vec2 point = area.Min() + area.Size() * share;
        if (Controls::IsReachableAt(*control.Target, point)) return point;
    }
    return std::nullopt;
}

}  // namespace

void ShowIn(Window* window) {
    shownIn = window;
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (shownIn) shownIn->HandleEvents();
        Time::Pass(FRAME_SECONDS);
        RunFrame();
        if (!shownIn) continue;
        shownIn->PresentFrame();
        std::this_thread::sleep_for(std::chrono::duration<double>(FRAME_SECONDS));
    }
}

void Wait(double seconds) {
    // Rounded up, so 0.05 seconds, or one and a half frames, runs two.
    RunFrames(CeilToInt(seconds / FRAME_SECONDS));
}

void WaitUntilSettled() {
    constexpr int MOST_FRAMES = 1'000'000;
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        RunFrames(1);
        // A request to quit also ends the wait, so returning doesn't prove that the game has
        // settled.
        if (IsGameSettled() || Application::Current().IsQuitRequested()) return RunFrames(2);
    }
    throw Error("the game never went live");
}

void GoAway(double seconds) {
    Application::Current().SetPaused(true);
    // The whole absence passes in one go while the game is paused, with no frames in between.
    Time::Pass(seconds);
    Application::Current().SetPaused(false);
    WaitUntilSettled();
}

void UseFinger(bool useFinger) {
    usesFinger = useFinger;
}

void Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Hold(Vec2 point) {
    Press(point);
    Wait(1);
    Release(point);
}

void Drag(Vec2 from, Vec2 to) {
    Press(from);
    for (int frame = 1; frame <= GESTURE_FRAMES; ++frame) {
        // The last step lands exactly on the end, so the release doesn't jump. A drag of 120
        // pixels moves 10 in each of the 12 frames.
        const Vec2 point = from + (to - from) * (static_cast<float>(frame) / GESTURE_FRAMES);
        usesFinger ? Step(Touch{0, point, TouchPhase::Moved}) : Step(Input::MouseMove{point});
    }
    Release(to);
}

// Always uses two fingers, whatever UseFinger says. On a screen 1200 wide they begin 200 to either
// side of the centre; a factor of 2 spreads them to 400, and one below 1 draws them together.
void Pinch(float factor) {
    const auto touch = [](float scale, TouchPhase phase) {
        const Vec2 reach{ScreenSize().x / 6 * scale, 0};
        // Only posted, not stepped, so that both fingers arrive in the same frame.
        Input::Current().Post(Touch{0, ScreenSize() / 2 - reach, phase});
        Step(Touch{1, ScreenSize() / 2 + reach, phase});
    };
    touch(1, TouchPhase::Began);
    for (int frame = 1; frame <= GESTURE_FRAMES; ++frame) {
        touch(std::lerp(1.f, factor, static_cast<float>(frame) / GESTURE_FRAMES), TouchPhase::Moved);
    }
    touch(factor, TouchPhase::Ended);
    RunFrames(2);
}

void TurnWheel(float steps) {
    Step(Input::Wheel{steps});
    RunFrames(2);
}

void PressKey(Key key, double seconds) {
    Step(Input::KeyChange{key, true});
    // Even with zero seconds the key is down for one frame, the one that Step runs.
    Wait(seconds);
    Step(Input::KeyChange{key, false});
    RunFrames(1);
}

void Type(const std::string& text) {
    Step(Input::Typed{text});
    RunFrames(2);
}

Vec2 BringIntoView(Vec2i cell) {
    const Vec2 world = MapManager::Instance()->CoordinateToWorld(cell);
    // Worked out anew at each call, because the camera moves in between.
    const auto shownAt = [world] { return Camera::Main().WorldToScreen(world); };
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, {0.5f, 0.7f}, {0.3f, 0.5f}, {0.7f, 0.5f}, {0.5f, 0.3f}}) {
        if (IsOnOpenWorld(shownAt())) break;
        // There is no use in moving the cell to a part of the screen that the interface covers, so
        // the next place is tried.
        if (!IsOnOpenWorld(share * ScreenSize())) continue;
        InputManager::Instance()->MoveCameraTo(world, share);
        // The camera glides, and the cell's place on the screen is only read once the move has had
        // time to end.
        Wait(InputManager::Instance()->MoveDuration + 0.1);
    }
    if (!IsOnOpenWorld(shownAt())) throw Error("the interface covers the cell {} {}", cell.x, cell.y);
    return shownAt();
}

void Click(std::string_view path) {
    const char* obstacle = "has no control on the screen";
    // Several controls can share a path: the first that is enabled and reachable is tapped. If
    // none is, the error tells what stood in the way of the last one.
    for (const Clickable& control : FindClickables()) {
        if (control.Path != path) continue;
        if (!IsUsable(control)) {
            obstacle = "is disabled";
        } else if (const std::optional<Vec2> point = Reach(control)) {
            return Tap(*point);
        } else {
            obstacle = "is covered";
        }
    }
    throw Error("{} {}", path, obstacle);
}

std::vector<std::string> ListControls() {
    std::vector<std::string> paths;
    for (const Clickable& control : FindClickables()) {
        // Reach scrolls to each control it tests, so listing can leave lists scrolled elsewhere
        // than before.
        if (IsUsable(control) && Reach(control)) paths.push_back(control.Path);
    }
    return paths;
}

}  // namespace rz::Player
