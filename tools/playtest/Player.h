#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/input/Key.h"

/// The hands and the patience of a scripted player. Everything goes through `Input` and takes frames of the simulated
/// clock, as it would for a person. Points are pixels from the bottom left. What cannot be done throws.
namespace rz {
class Window;
}

namespace rz::Player {

/// With a window, every frame also takes what happened in it, shows itself there and lasts as long as it counts, so
/// that a person or another program can play along.
void ShowIn(Window* window);
void RunFrames(int count);
void Wait(double seconds);
/// Until the world is live or the error dialog shows.
void WaitUntilSettled();
void GoAway(double seconds);

/// Whether taps, holds and drags use a finger instead of the mouse.
void UseFinger(bool useFinger);
void Tap(Vec2 point);
void Hold(Vec2 point);
void Drag(Vec2 from, Vec2 to);
/// Two fingers about the middle of the screen, whose distance grows by the factor.
void Pinch(float factor);
void TurnWheel(float steps);
void PressKey(Key key, double seconds = 0);
void Type(const std::string& text);

/// Where a cell of the active island shows, after moving the camera if it is out of view or covered.
Vec2 BringIntoView(Vec2i cell);
/// Presses the visible control that is bound to the command, after scrolling to it.
void Click(std::string_view path);
/// The paths that `Click` would take. It scrolls to each in turn.
std::vector<std::string> ListControls();

}  // namespace rz::Player
