/*
 * Builds affine maps from position, angle and scale, and inverts them.
 */
#include "platform/base/Geometry.h"

#include "platform/base/Numbers.h"

namespace rz {

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the axes stay exact and no sine or cosine is computed.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * RADIANS_PER_DEGREE);
    const float sine = std::sin(degrees * RADIANS_PER_DEGREE);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = XAxis.x * YAxis.y - YAxis.x * XAxis.y;
    // A map that flattens the plane has no inverse; the identity stands in.
    if (determinant == 0) return {};
    Affine inverse{Vec2{YAxis.y, -XAxis.y} / determinant, Vec2{-YAxis.x, XAxis.x} / determinant, {}};
    // `inverse.Origin` is still zero here, so this call applies the axes alone.
    inverse.Origin = -inverse(Origin);
    return inverse;
}

}  // namespace rz
