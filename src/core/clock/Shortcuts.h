#pragma once

namespace rz {

/// Whether the simulation skips the work whose result cannot have changed: houses at rest, needs whose supply stood
/// still, rings rewritten with the value they held, wake-ups of what is on the clock already, sources that could not
/// give anything. Off, everything is computed as the rules read; the tests hold the two against each other.
struct Shortcuts {
    static inline bool Enabled = true;
};

}  // namespace rz
