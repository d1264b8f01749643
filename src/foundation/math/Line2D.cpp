/*
 * Measures where a point falls along the line and scatters random points around it.
 */
#include "foundation/math/Line2D.h"

#include "foundation/math/Vectors.h"
#include "platform/system/RandomGenerator.h"

namespace rz {

float Line2D::ProjectedDistance(Vec2 point) const {
    const Vec2 line = Target - Origin;
    // The squared length makes this a share, not a length: 0 at Origin, 1 at Target.
    return Dot(point - Origin, line) / Dot(line, line);
}

Vec2 Line2D::Random(float distance, bool clampOrigin, bool clampTarget) const {
    // Keep the three draws in this order; another order gives other points from the same generator
    // state.
    const Vec2 base = GetPoint(RandomGenerator::Value() * Length());
    const float radius = RandomGenerator::Value() * distance;
    const float angle = RandomGenerator::Value() * (2 * PI);
    const Vec2 point = base + RotateCCW({-radius, 0}, angle);

    const float share = ProjectedDistance(point);
    if (clampOrigin && share < 0) return point - share * Direction();
    if (clampTarget && share > 1) return point - (share - 1) * Direction();
    return point;
}

}  // namespace rz
