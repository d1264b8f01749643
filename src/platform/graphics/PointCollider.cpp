/*
 * Keeps the colliders in play in a plain list, in the order they were enabled, and walks all of it
 * for each query.
 */
#include "platform/graphics/PointCollider.h"

#include <vector>

#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

std::vector<PointCollider*> inPlay;

}  // namespace

PointCollider* PointCollider::At(Vec2 worldPoint) {
    PointCollider* nearest = nullptr;
    float nearestDistance = 0;
    for (PointCollider* collider : inPlay) {
        // Taking the point into the object's own space lets a turned object be tested against an
        // upright rectangle. The distance is therefore in that object's units too.
        const Vec2 point = collider->Object().LocalToWorld().Inverse()(worldPoint);
        const float distance = (point - collider->Area.Center()).Length();
        // At equal distances the collider enabled earlier wins.
        if (!collider->Area.Contains(point) || (nearest && distance >= nearestDistance)) continue;
        nearest = collider;
        nearestDistance = distance;
    }
    return nearest;
}

void PointCollider::OnEnable() {
    inPlay.push_back(this);
}

void PointCollider::OnDisable() {
    std::erase(inPlay, this);
}

}  // namespace rz
