#pragma once

#include <optional>

#include "platform/base/Numbers.h"
#include "platform/system/Time.h"

namespace rz {

/// An interval of real time, which the game's clock does not affect.
class Timer {
public:
    explicit Timer(float interval = 1) : Interval(interval) {}

    float Interval;
    bool IsActive = false;
    double StartTime = 0;

    void Start(std::optional<float> interval = {}) {
        Interval = interval.value_or(Interval);
        StartTime = Time::RealTime();
        IsActive = true;
    }
    void Stop() { IsActive = false; }
    /// Whether or not the timer is active.
    bool Expired() const { return Interval <= Elapsed(); }
    /// The share of the interval that has passed, from 0 to 1.
    float Delta() const { return Expired() ? 1 : Clamp01(Elapsed() / Interval); }

private:
    float Elapsed() const { return static_cast<float>(Time::RealTime() - StartTime); }
};

}  // namespace rz
