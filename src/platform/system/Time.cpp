/*
 * Answers from the machine's clocks until `Simulate` is called, and from then on from a simulated
 * pair that `Pass` moves. `BeginFrame` samples real time once and fixes the frame's values.
 */
#include "platform/system/Time.h"

#include <algorithm>
#include <optional>

namespace rz {
namespace {

struct SimulatedClock {
    DateTime Calendar;
    double RealTime;
};

const Stopwatch sinceStartUp;
std::optional<SimulatedClock> simulated;
double frameBegan = 0;
double frameTime = 0;
float delta = 0;
std::int64_t frameCount = 0;

}  // namespace

DateTime DateTime::Now() {
    if (simulated) return simulated->Calendar;
    return FromUnixSeconds(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

float Time::Delta() {
    return delta;
}

double Time::FrameTime() {
    return frameTime;
}

double Time::RealTime() {
    return simulated ? simulated->RealTime : sinceStartUp.ElapsedMilliseconds() / 1000;
}

std::int64_t Time::FrameCount() {
    return frameCount;
}

void Time::BeginFrame() {
    const double now = RealTime();
    delta = static_cast<float>(std::clamp(now - frameBegan, 0.0, MAX_FRAME_SECONDS));
    // The unclamped time is kept, so the rest of a long frame is dropped: after 2 seconds the
    // delta is 1/3, and the next frame starts afresh.
    frameBegan = now;
    frameTime += delta;
    ++frameCount;
}

void Time::Simulate(DateTime now) {
    // Simulated real time starts at 0. A later call resets only the calendar.
    if (!simulated) frameBegan = 0;
    simulated = SimulatedClock{now, simulated ? simulated->RealTime : 0};
}

bool Time::IsSimulated() {
    return simulated.has_value();
}

void Time::Pass(double seconds) {
    // Throws if `Simulate` has not been called.
    SimulatedClock& clock = simulated.value();
    clock.Calendar = clock.Calendar.AddSeconds(seconds);
    clock.RealTime += std::max(seconds, 0.0);
}

}  // namespace rz
