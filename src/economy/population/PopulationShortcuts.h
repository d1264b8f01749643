#pragma once

namespace rz {

/// Whether the population's second skips the work whose result cannot have changed: houses at rest, needs whose
/// supply stood still, rings rewritten with the value they held. Off, every house and every ring is computed each
/// second as the rules read; the tests hold the two against each other.
struct PopulationShortcuts {
    static inline bool Enabled = true;
};

}  // namespace rz
