#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/AnimationSet.h"

namespace rz {

/// Plays the states of an animation set on the sprite renderers of its object and below. While it is switched off, and
/// once it is gone, they show their own values again.
class Animator final : public Component {
public:
    explicit Animator(const AnimationSet& set) : Set(set) {}
    explicit Animator(std::string_view setName) : Animator(AnimationSet::Get(setName)) {}

    /// Starts a state from a share of its length. Without one, the state that is playing already just goes on. A state
    /// that the set lacks leaves nothing playing.
    void Play(std::string_view state, std::optional<float> normalizedTime = {});
    [[nodiscard]] const AnimationClip* CurrentClip() const { return Clip; }

    /// The two parameters: "Multiplier" is the speed, backwards when negative; "Offset" shifts a looping clip by a
    /// share of its length.
    void SetFloat(std::string_view parameter, float value);

    /// Told whenever a state with `RandomOffset` is entered.
    void (*OnRandomizedStateEntered)(Animator&) = nullptr;

private:
    void OnEnable() override { Apply(); }
    void OnFrame() override;
    void OnDisable() override { ClearPoses(); }

    void Apply();
    void ClearPoses();

    const AnimationSet& Set;
    const AnimationClip* Clip = nullptr;
    /// One for each track of the clip.
    std::vector<Handle<SpriteRenderer>> Targets;
    float Progress = 0;
    float Multiplier = 1;
    float Offset = 0;
};

}  // namespace rz
