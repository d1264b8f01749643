/*
 * Draws a walker for its task: position, shirt, carried icon and animation, where Play remembers
 * the last request so that a repeated one is not sent on at every update.
 */
#include "economy/walkers/Inhabitant.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/graphics/Animator.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

/// Rounding noise across the direction of travel must not count as a heading.
int Sign(float value) {
    constexpr float noise = 1e-4f;
    return (value > noise) - (value < -noise);
}

std::string_view Facing(Vec2 delta) {
    // Equal sides count as vertical, so (3, -3) faces down, and no movement at all faces up.
    if (std::abs(delta.x) > std::abs(delta.y)) return delta.x > 0 ? "Right" : "Left";
    return delta.y >= 0 ? "Up" : "Down";
}

}  // namespace

void Inhabitant::Play(Vec2 delta, std::string_view animation, std::string_view animationGroup) {
    if (Sign(delta.x) == LastDeltaSignX && Sign(delta.y) == LastDeltaSignY && animation == LastAnimation &&
        animationGroup == LastAnimationGroup) {
        return;
    }
    // Walk towards (1, 0) with an empty group gives WalkRight.
    PlayAnimation(fmt::format("{}{}{}", animation, Facing(delta), animationGroup));
    LastDeltaSignX = Sign(delta.x);
    LastDeltaSignY = Sign(delta.y);
    LastAnimation = animation;
    LastAnimationGroup = animationGroup;
}

void Inhabitant::PlayAnimation(std::string_view animationName) {
    Animator->Play(animationName);
}

void Inhabitant::ShowIcon(const Sprite* sprite) {
    // Null hides the icon but keeps its last sprite.
    if (sprite) Icon->Sprite = sprite;
    Icon->SetEnabled(sprite != nullptr);
}

void Inhabitant::SetShirtColor(Color color) {
    Shirt->Tint = color;
}

void Inhabitant::PlaceAt(Vec2 position) {
    Object().SetPosition(position);
}

// Clears the memory of Play too, so that the next named animation goes through even if it equals
// the last one.
void Inhabitant::Reset() {
    LastDeltaSignX = 0;
    LastDeltaSignY = 0;
    LastAnimation.clear();
    LastAnimationGroup.clear();
    ShowIcon(nullptr);
}

}  // namespace rz
