#pragma once

#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/system/Time.h"

/// Motion that repeats for as long as the game runs.
namespace rz::Cycle {

/// How far the current round has come, from 0 up to 1. It stays smooth after days of play.
inline float Phase(double roundSeconds) {
    return static_cast<float>(std::fmod(Time::FrameTime() / roundSeconds, 1.0));
}

/// A phase that is `lead` rounds ahead.
inline float Shifted(float phase, float lead) {
    return phase + lead - std::floor(phase + lead);
}

/// Rises from 0 to 1 and falls back within a round.
inline float Swell(float phase) {
    return std::sin(PI * phase);
}

}  // namespace rz::Cycle
