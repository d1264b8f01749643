#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace rz {

/// Lets an object of the world be found by a point, while it is in play.
class PointCollider final : public Component {
public:
    /// Seen from the object.
    explicit PointCollider(Rect area) : Area(area) {}

    /// Of the colliders that hold the point, the one whose middle is nearest; null when there is none.
    static PointCollider* At(Vec2 worldPoint);

    Rect Area;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rz
