/*
 * Reads mouse, touches and keys each frame and turns them into camera moves, clicks and long
 * presses. `OnFrame` takes one of three paths: it continues a glide, drops the gestures while the
 * cursor is over the UI or no savegame runs, or calls the gesture handlers. These share
 * `PreventClick`: once a pan, a pinch or a long press has set it, hold and click are skipped until
 * a frame finds nothing pressed. Pan and pinch each wait in `Pressed` until the pointers have
 * moved far enough, then stay `Active`.
 */
#include <algorithm>

#include "core/save/SavegameManager.h"
#include "foundation/math/Vectors.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "ui/input/InputManager.h"
#include "ui/shell/UIManager.h"
#include "ui/widgets/CircularProgressBar.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

constexpr std::size_t MAIN_BUTTON = 0;
constexpr std::size_t SECOND_BUTTON = 1;

Vec2 ToWorld(Vec2 screenPoint) {
    return Camera::Main().ScreenToWorld(screenPoint);
}

// Touches take precedence over the mouse, and of several fingers the first in the list counts.
Vec2 PointerPosition(const Input& input) {
    return input.Touches().empty() ? input.MousePosition() : input.Touches().front().Position;
}

bool IsMouseDown(const Input& input) {
    return input.IsMouseHeld(MAIN_BUTTON) || input.IsMouseHeld(SECOND_BUTTON);
}

// A finger that has lifted can still be in the list, where `HandleClicks` looks for it, so a touch
// in the list is not enough to count as pressed.
bool IsAnythingPressed(const Input& input) {
    return IsMouseDown(input) || !std::ranges::all_of(input.Touches(), &Touch::IsOver);
}

/// 1 while one of the first keys is held, -1 for the second, 0 for both or neither.
float Axis(std::initializer_list<Key> positive, std::initializer_list<Key> negative) {
    const auto isHeld = [](Key key) { return Input::Current().IsKeyHeld(key); };
    return static_cast<float>(std::ranges::any_of(positive, isHeld) - std::ranges::any_of(negative, isHeld));
}

}  // namespace

void InputManager::OnFrame() {
    const Input& input = Input::Current();
    UIManager& ui = *UIManager::Instance();
    // Hidden afresh each frame and shown again by `ShowHoldProgress`, so it vanishes as soon as
    // the hold is no longer pursued.
    if (HoldIndicator) HoldIndicator->SetActive(false);

    // Last frame counts too: a button that closes its dialog is gone by the time its click arrives here.
    if (MoveTimer.IsActive) {
        UpdateGlide();
    } else if (WasCursorOverUI || ui.IsCursorOverUI() || !SavegameManager::IsRunning()) {
        Panning = {};
        Multitouch = {};
    } else {
        HandleGestures();
    }

    WasCursorOverUI = ui.IsCursorOverUI();
    const bool isPressed = IsAnythingPressed(input);
    if (WasCursorOverUI || !isPressed) HoldTimer.Stop();
    if (!isPressed) {
        // Cleared only after the handlers have run, so the frame of the release still sees the
        // flag and the end of a pan is not taken for a click.
        PreventClick = false;
        Panning = {};
        Multitouch = {};
    }
    if (input.WasKeyPressed(Key::Escape) && !Controls::HasTextFocus()) ui.ExecuteBack();
}

void InputManager::HandleGestures() {
    HandleWheel();
    // `|=` keeps what earlier frames have set and still calls both handlers, which lets each reset
    // its state when the number of fingers changes.
    PreventClick |= HandlePanning();
    PreventClick |= HandlePinching();
    if (!PreventClick) HandleHold();
    // Tested again because `HandleHold` may just have set the flag.
    if (!PreventClick) HandleClicks();
    if (!Controls::HasTextFocus()) HandleKeys();
}

void InputManager::HandleWheel() {
    // Also without a step of the wheel: this is what fits the view to a window that was resized or turned.
    ChangeCameraSize(-Input::Current().Scroll() * WheelZoomSpeed);
    // Sets the position to itself to have it clamped for the new size; after zooming out at an
    // edge the view would otherwise reach past the map.
    SetCameraPosition(CameraPosition());
}

bool InputManager::HandlePanning() {
    const Input& input = Input::Current();
    const bool isDragging = input.Touches().empty() ? IsMouseDown(input) : input.Touches().size() == 1;
    if (!isDragging) {
        Panning = {};
        return false;
    }

    const Vec2 pointer = PointerPosition(input);
    if (Panning.Phase == GesturePhase::Idle) Panning = {.Phase = GesturePhase::Pressed, .StartScreenPosition = pointer};
    if (Panning.Phase == GesturePhase::Pressed) {
        // Up to this distance the press can still become a click or a long press.
        if (DistanceTo(pointer, Panning.StartScreenPosition) <= TouchMinMoveDistance) return false;
        Panning.Phase = GesturePhase::Active;
        // Grabbed here rather than at the start of the press, so the camera does not jump by the
        // distance already covered.
        Panning.GrabbedPoint = ToWorld(pointer);
    }
    // With the camera at x 10, the grabbed point at 12 and the pointer now over 13, the camera
    // goes to 10 + 12 - 13 = 9, which brings 12 back under the pointer.
    SetCameraPosition(CameraPosition() + Panning.GrabbedPoint - ToWorld(pointer));
    return true;
}

bool InputManager::HandlePinching() {
    const std::span<const Touch> touches = Input::Current().Touches();
    if (touches.size() != 2) {
        Multitouch = {};
        return false;
    }

    const std::array fingers{touches[0].Position, touches[1].Position};
    const std::array points{ToWorld(fingers[0]), ToWorld(fingers[1])};
    if (Multitouch.Phase == GesturePhase::Idle)
        Multitouch = {.Phase = GesturePhase::Pressed, .StartScreenPositions = fingers};
    if (Multitouch.Phase == GesturePhase::Pressed) {
        for (const std::size_t i : {0, 1}) {
            // One resting finger holds the pinch back: both must have moved far enough.
            if (DistanceTo(fingers[i], Multitouch.StartScreenPositions[i]) <= TouchMinMoveDistance) return false;
        }
        Multitouch.Phase = GesturePhase::Active;
        Multitouch.GrabbedPoints = points;
    }

    const auto& grabbed = Multitouch.GrabbedPoints;
    // Moves by the average drift of both fingers.
    SetCameraPosition(CameraPosition() + (grabbed[0] + grabbed[1] - points[0] - points[1]) / 2);
    // Points grabbed 4 units apart with the fingers now 8 apart halve the view. Fingers on the
    // same spot give a ratio that is not finite, which `SetCameraSize` ignores.
    SetCameraSize(CameraSize() * (DistanceTo(grabbed[0], grabbed[1]) / DistanceTo(points[0], points[1])));
    return true;
}

void InputManager::HandleHold() {
    const Input& input = Input::Current();
    const bool isOneFingerDown = input.Touches().size() == 1 && input.Touches().front().Phase != TouchPhase::Began;
    const Vec2 point = ToWorld(PointerPosition(input));
    if (!input.IsMouseHeld(MAIN_BUTTON) && !isOneFingerDown) {
        HoldTimer.Stop();
    } else if (!HoldTimer.IsActive) {
        HoldTimer.Start();
    } else if (HoldTimer.Expired()) {
        HoldTimer.Stop();
        // Also keeps a press that lasts on from firing again, since `HandleGestures` skips this
        // method while the flag is set.
        PreventClick = true;
        UIManager::Instance()->ExecuteHoldField(point);
    } else if (HoldIndicator && HoldTimer.Delta() > HoldOffset) {
        ShowHoldProgress(point);
    }
}

void InputManager::ShowHoldProgress(Vec2 worldPoint) {
    const MapManager& map = *MapManager::Instance();
    HoldIndicator->SetActive(true);
    // The way through the coordinate and back snaps the indicator to the cell.
    HoldIndicator->SetPosition(map.CoordinateToWorld(map.WorldToCoordinate(worldPoint)));
    // Rescaled so that the bar starts empty when it appears: with an offset of 0.2, a share of 0.6
    // gives 0.4 / 0.8 = 0.5.
    HoldIndicator->Require<CircularProgressBar>().SetProgress((HoldTimer.Delta() - HoldOffset) / (1 - HoldOffset));
}

void InputManager::HandleClicks() {
    const Input& input = Input::Current();
    UIManager& ui = *UIManager::Instance();
    if (input.WasMouseReleased(MAIN_BUTTON)) {
        ui.ExecuteFieldClick(ToWorld(input.MousePosition()));
        // A frame yields either the mouse's click or those of the touches, not both.
        return;
    }
    for (const Touch& touch : input.Touches()) {
        if (touch.Phase == TouchPhase::Ended) ui.ExecuteFieldClick(ToWorld(touch.Position));
    }
}

void InputManager::HandleKeys() {
    using enum Key;
    ChangeCameraSize(Axis({PageDown}, {PageUp}) * Time::Delta() * KeyboardZoomSpeed);

    // A view 20 units high moves 10 units a second, 5 with one slowing key held and 2.5 with both.
    float speed = CameraSize().y / 2;
    for (const Key slowing : {RightShift, RightControl}) {
        if (Input::Current().IsKeyHeld(slowing)) speed /= 2;
    }
    const Vec2 direction{Axis({RightArrow, D}, {LeftArrow, A}), Axis({UpArrow, W}, {DownArrow, S})};
    SetCameraPosition(CameraPosition() + direction * (Time::Delta() * speed));
}

}  // namespace rz
