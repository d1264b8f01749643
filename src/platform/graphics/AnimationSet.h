#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Strings.h"
#include "platform/graphics/SpriteRenderer.h"

namespace rz {

/// What a clip does to one sprite renderer. Each channel's keys are evenly spaced over the clip; an empty channel is
/// left alone.
struct AnimationTrack {
    /// The name of an object below the animator's; empty for its own.
    std::string Target;
    std::vector<const Sprite*> Sprites;
    std::vector<float> X, Y, ScaleX, ScaleY, Rotation, Alpha;

    /// At a share of the clip from 0 to 1. Sprites take equal turns; numbers glide from the first key to the last.
    [[nodiscard]] SpriteRenderer::AnimatedPose Sample(float progress) const;
};

struct AnimationClip {
    std::string Name;
    float Length = 1;
    bool Loop = false;
    /// Whether each playing should start somewhere else, so that neighbours do not move in step.
    bool RandomOffset = false;
    std::vector<AnimationTrack> Tracks;
};

/// The states that one kind of object can play.
struct AnimationSet {
    /// From the shipped animations.toml. A missing set is logged once and has no states.
    static const AnimationSet& Get(std::string_view name);
    /// Throws, naming the file and line, for what it does not understand.
    static StringMap<AnimationSet> Parse(std::string_view text, std::string_view fileName);

    StringMap<AnimationClip> States;
};

}  // namespace rz
