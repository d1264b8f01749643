/*
 * Moves a bee by turning the frame time into an angle, and the angle into a point on a circle that
 * is then flattened and tilted. `OnCreate` settles the bee's phase, tilt, direction and radius
 * once, and `OnFrame` places both sprites from them.
 */
#include "ui/animation/BeeAnimation.h"

#include "foundation/math/Randomness.h"
#include "foundation/math/Vectors.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Sprites.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr float FULL_TURN = 360;
/// A building's swarm starts anywhere within this many orbits.
constexpr float PHASE_ORBITS = 1000;
constexpr Vec2 FRONT_OFFSET{0, 0.41f};
constexpr Vec2 BACK_OFFSET{0, 0.39f};

float Jitter(float largest) {
    // Spreads the draw evenly to both sides of zero: with a largest change of 10, a draw of 0.75
    // gives 5.
    return largest * (2 * RandomGenerator::Value() - 1);
}

SceneObject& AddBee(SceneObject& orbit, std::string name, int sortingOrder) {
    SceneObject& bee = orbit.AddChild(std::move(name));
    bee.AddComponent<SpriteRenderer>(Sprites::Get("bee/Bee"), sortingOrder);
    return bee;
}

}  // namespace

BeeAnimation& BeeAnimation::Assemble(SceneObject& entity) {
    SceneObject& orbit = entity.AddChild("Bees");
    auto& animation = orbit.AddComponent<BeeAnimation>();
    animation.FrontBee = &AddBee(orbit, "FrontBee", 1);
    animation.BackBee = &AddBee(orbit, "BackBee", 0);
    return animation;
}

void BeeAnimation::OnCreate() {
    // The parent's number is the seed, so bees with the same parent and speed share this offset
    // and stay together. It must be worked out before the speed's sign is flipped at random. At
    // 400 degrees a second, 1000 orbits are 900 seconds.
    TimeOffset += Helper::RandomFromSeed(Object().Parent()->Id()) * PHASE_ORBITS * FULL_TURN / Speed;
    Rotate += Jitter(RotationJitter);
    TimeOffset += Jitter(TimeOffsetJitter);
    if (RandomGenerator::Value() > 0.5f) Speed = -Speed;
    Radius += Jitter(RadiusJitter);
}

void BeeAnimation::OnFrame() {
    const auto degrees = static_cast<float>(std::fmod((Time::FrameTime() + TimeOffset) * Speed, FULL_TURN));
    const Vec2 onCircle = RotateCCW({Radius, 0}, degrees * RADIANS_PER_DEGREE);
    const Vec2 point = RotateCCW({onCircle.x, onCircle.y * Squash}, Rotate * RADIANS_PER_DEGREE);

    // The remainder takes the sign of the speed, so a bee flying backwards has angles from -360 to
    // 0. The limits of 180 and -180 pick the same lower half of the orbit for both directions.
    FrontBee->SetActive(degrees > std::copysign(FULL_TURN / 2, Speed));
    FrontBee->LocalPosition = point + FRONT_OFFSET;
    BackBee->LocalPosition = point + BACK_OFFSET;
    FrontBee->LocalRotation = BackBee->LocalRotation = Rotate + degrees + FULL_TURN / 4;
}

}  // namespace rz
