#pragma once

#include "platform/graphics/Animator.h"
#include "platform/system/RandomGenerator.h"

/// Starts the states that ask for it at a random point, so that neighbours do not move in step.
namespace rz::RandomizeAnimationHelper {

inline void AttachTo(Animator& animator) {
    animator.OnRandomizedStateEntered = [](Animator& entered) { entered.SetFloat("Offset", RandomGenerator::Value()); };
}

}  // namespace rz::RandomizeAnimationHelper
