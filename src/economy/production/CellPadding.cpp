/*
 * Scales two random draws to the part of a cell that its margins leave free.
 */
#include "economy/production/CellPadding.h"

#include "platform/system/RandomGenerator.h"

namespace rz {

Vec2 CellPadding::RandomPoint(Vec2 center) const {
    const float across = RandomGenerator::Value();
    const float up = RandomGenerator::Value();
    // With the default margins, an `across` of 0 gives center.x - 0.4 and one of 1 gives center.x
    // + 0.4.
    return {center.x - 0.5f + Left + across * (1 - Right - Left), center.y - 0.5f + Bottom + up * (1 - Top - Bottom)};
}

}  // namespace rz
