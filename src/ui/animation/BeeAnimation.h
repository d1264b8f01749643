#pragma once

#include "platform/scene/SceneObject.h"

namespace rz {

/// One bee on a flattened, tilted orbit round a building. It is drawn twice, behind the building and, on the near
/// half of its way, in front of it.
class BeeAnimation final : public Component {
public:
    /// Gives a dormant entity one more bee. The bees of a building fly as a swarm.
    static BeeAnimation& Assemble(SceneObject& entity);

    SceneObject* FrontBee = nullptr;
    SceneObject* BackBee = nullptr;
    /// World units. Each jitter is the largest random change of the value above it.
    float Radius = 0.31f;
    float RadiusJitter = 0.04f;
    /// The factor on the orbit's height.
    float Squash = 0.4f;
    /// Degrees a second; the sign is the direction.
    float Speed = 400;
    /// The orbit's tilt in degrees.
    float Rotate = 0;
    float RotationJitter = 10;
    /// Seconds.
    float TimeOffset = 0;
    float TimeOffsetJitter = 0.1f;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace rz
