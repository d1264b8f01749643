#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace rz {

class Animator;

/// Plays a state on the animator of its object, and afterwards switches the animator off or removes it, so that what
/// stands still costs nothing. Nothing plays while offline time is replayed.
class AnimatorHelper final : public Component {
public:
    void PlayAndDisable(std::string_view animationName, bool disableAfter) { Play(animationName, disableAfter, false); }
    /// Afterwards this component goes too: keep it in a `Handle`, or look it up again.
    void PlayAndRemove(std::string_view animationName) { Play(animationName, false, true); }
    /// Drops the switch-off or removal that an earlier call left pending.
    void Play(std::string_view animationName, bool disableAfter, bool removeAfter);

private:
    Animator* FindAnimator();
    Routine StopAnimatorAfterAnimation(bool remove);

    Handle<Animator> cachedAnimator;
};

}  // namespace rz
