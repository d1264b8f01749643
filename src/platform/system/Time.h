#pragma once

#include <chrono>
#include <cstdint>

#include "platform/system/DateTime.h"

namespace rz {

/// The clocks of the frame loop. Tests and scripted play replace the machine's clock with a simulated one.
namespace Time {

/// A longer frame counts as this long, or the time spent minimised would be played again after its replay.
inline constexpr double MAX_FRAME_SECONDS = 1.0 / 3;

/// Seconds from the previous frame to this one.
float Delta();
/// The sum of all `Delta`s: it does not move within a frame, nor while the application is paused.
double FrameTime();
/// Seconds since start-up, read at the moment of the call.
double RealTime();
std::int64_t FrameCount();

/// The frame loop calls this first.
void BeginFrame();

/// From now on real time and the calendar move only through `Pass`.
void Simulate(DateTime now);
bool IsSimulated();
void Pass(double seconds);

}  // namespace Time

/// Measures how long work takes on the machine, even under a simulated clock.
class Stopwatch {
public:
    [[nodiscard]] double ElapsedMilliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Started).count();
    }

private:
    std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
};

}  // namespace rz
