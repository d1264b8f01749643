/*
 * Finds the animator on first use, plays the state, and leaves a routine to wait for the clip's
 * end before it switches off or removes things.
 */
#include "ui/animation/AnimatorHelper.h"

#include "core/clock/GameTimeManager.h"
#include "ui/animation/RandomizeAnimationHelper.h"

namespace rz {
namespace {

constexpr float ASSUMED_CLIP_SECONDS = 2;
constexpr float GRACE_SECONDS = 0.5f;

}  // namespace

Animator* AnimatorHelper::FindAnimator() {
    if (!cachedAnimator) {
        cachedAnimator = Object().Find<Animator>();
        if (cachedAnimator) RandomizeAnimationHelper::AttachTo(*cachedAnimator);
    }
    return cachedAnimator;
}

void AnimatorHelper::Play(std::string_view animationName, bool disableAfter, bool removeAfter) {
    if (GameTimeManager::IsOffline) return;
    Animator* animator = FindAnimator();
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(animationName);
    // Must come before the new routine starts, or it would stop that one too.
    StopRoutines();
    if (removeAfter || disableAfter) StartRoutine(StopAnimatorAfterAnimation(removeAfter));
}

Routine AnimatorHelper::StopAnimatorAfterAnimation(bool remove) {
    const AnimationClip* clip = cachedAnimator->CurrentClip();
    // Without a clip the wait is 2 + 0.5 = 2.5 seconds.
    const float duration = clip ? clip->Length : ASSUMED_CLIP_SECONDS;
    co_await FrameSeconds(duration + GRACE_SECONDS);

    // The animator may have been destroyed during the wait, so the handle is tested again.
    if (cachedAnimator) cachedAnimator->SetEnabled(false);
    if (!remove) co_return;
    if (cachedAnimator) cachedAnimator->DestroyComponent();
    DestroyComponent();
}

}  // namespace rz
