#pragma once

#include <cstdint>

namespace rz {

/// The measure the replay is held against: a bare binary heap of timers that re-arm themselves with trivial
/// callbacks, in the same order as the clock (by tick, then by when they were queued).
class Yardstick {
public:
    static constexpr int TIMERS = 5'000;

    /// Fires that many events and returns a sum of what fired, so that the work cannot be left out.
    static std::uint64_t Fire(std::int64_t events);
};

}  // namespace rz
