#pragma once

#include <string>

namespace rz {

/// How large the running game is.
struct Census {
    int Islands = 0;
    int Houses = 0;
    int Inhabitants = 0;
    int Tiers = 0;
    /// Buildings that make goods or soldiers.
    int Producers = 0;
    int Barracks = 0;
    int Portals = 0;
    int Sieges = 0;
    int ShipsOnRoutes = 0;

    static Census Take();
    [[nodiscard]] std::string ToString() const;
};

}  // namespace rz
