/*
 * Shows one of a mill's two wheels and starts its animators in the direction of the field's river
 * flow. Both `ReadyInGrid` and `OnEnable` lead to `InitAnimation`, which picks the wheel, the
 * direction and the starting point afresh each time.
 */
#include "ui/animation/WaterMillAnimator.h"

#include "core/islands/GridField.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Sprites.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/RandomGenerator.h"

namespace rz {
namespace {

// This mask contains the bit of `TO_SOUTH` but not that of `TO_EAST`. A flow of 0x02 therefore
// shows the vertical wheel and 0x04 the horizontal one, both reversed.
constexpr int NORTH_OR_SOUTH = 0xAA;
constexpr int TO_SOUTH = 0x02;
constexpr int TO_EAST = 0x04;
/// The parts of the vertical wheel turn a third of a cycle apart.
constexpr float PHASE_STEP = 1.0f / 3;

SceneObject& AddWheel(SceneObject& entity, const std::string& direction) {
    constexpr float IN_FRONT_OF_THE_MILL = -0.01f;
    SceneObject& wheel = entity.AddChild(direction + "Wheel");
    wheel.AddComponent<SpriteRenderer>(Sprites::Get("wheel/" + direction + ".0")).SortingOffset = IN_FRONT_OF_THE_MILL;
    wheel.AddComponent<Animator>("Wheel" + direction);
    return wheel;
}

}  // namespace

WaterMillAnimator& WaterMillAnimator::Assemble(SceneObject& entity) {
    auto& mill = entity.AddComponent<WaterMillAnimator>();
    mill.HorizontalWheel = &AddWheel(entity, "Horizontal");
    mill.VerticalWheel = &AddWheel(entity, "Vertical");
    return mill;
}

bool WaterMillAnimator::IsVertical() const {
    return (Field->RiverFlow & NORTH_OR_SOUTH) != 0;
}

bool WaterMillAnimator::IsTopToDown() const {
    return (Field->RiverFlow & TO_SOUTH) != 0;
}

bool WaterMillAnimator::IsLeftToRight() const {
    return (Field->RiverFlow & TO_EAST) != 0;
}

void WaterMillAnimator::ReadyInGrid(GridField* field) {
    // Comes first, since `InitAnimation` reads `Field`.
    GameComponent::ReadyInGrid(field);
    InitAnimation();
}

void WaterMillAnimator::OnEnable() {
    InitAnimation();
}

void WaterMillAnimator::InitAnimation() {
    // The component can be enabled before it has a field; `ReadyInGrid` then starts the wheel
    // later.
    if (!Field) return;
    const bool isVertical = IsVertical();
    VerticalWheel->SetActive(isVertical);
    HorizontalWheel->SetActive(!isVertical);

    const bool isReversed = isVertical ? IsTopToDown() : IsLeftToRight();
    // Drawn once for the whole wheel. A draw for each part would break the fixed distances between
    // them.
    const float start = RandomGenerator::Value();
    float offset = 0;
    for (Animator* part : (isVertical ? VerticalWheel : HorizontalWheel)->FindAllInTree<Animator>()) {
        part->SetFloat("Multiplier", isReversed ? -1.0f : 1.0f);
        part->SetFloat("Offset", offset);
        part->Play("Idle", start);
        // The vertical wheel's parts get 0, 1/3, 2/3 and so on, in the order they are found; those
        // of the horizontal wheel all stay at 0.
        if (isVertical) offset += PHASE_STEP;
    }
}

}  // namespace rz
