/*
 * Moves one clip forward by shares of its length and writes the sampled poses to sprite renderers.
 * Play chooses the clip and looks up its targets; each frame then advances the progress and
 * applies it. Targets and tracks are matched by index, so the two must change together.
 */
#include "platform/graphics/Animator.h"

#include "platform/scene/SceneObject.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

// Brings negative values into range too: -0.25 becomes 0.75.
float Wrapped(float progress) {
    return progress - std::floor(progress);
}

}  // namespace

void Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
    const auto found = Set.States.find(state);
    const AnimationClip* clip = found != Set.States.end() ? &found->second : nullptr;
    // A clip that has run to its end without looping is not playing, so asking for it again
    // restarts it.
    const bool isPlaying = clip && clip == Clip && (clip->Loop || Progress < 1);
    if (isPlaying && !normalizedTime) return;

    // Must come before the targets are cleared, or renderers that the new clip does not use would
    // keep their old pose.
    ClearPoses();
    Targets.clear();
    Clip = clip;
    Progress = normalizedTime.value_or(0);
    if (!Clip) return;
    for (const AnimationTrack& track : Clip->Tracks) {
        const SceneObject* target = track.Target.empty() ? &Object() : Object().FindDescendant(track.Target);
        // A missing target still takes a place, which keeps the indices matched.
        Targets.emplace_back(target ? target->Find<SpriteRenderer>() : nullptr);
    }
    if (Clip->RandomOffset && OnRandomizedStateEntered) OnRandomizedStateEntered(*this);
    if (IsInPlay()) Apply();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    if (parameter == "Multiplier") {
        Multiplier = value;
    } else if (parameter == "Offset") {
        Offset = value;
    } else {
        throw Error("An animator has no parameter {}", parameter);
    }
}

void Animator::OnFrame() {
    if (!Clip) return;
    const float advanced = Progress + Time::Delta() * Multiplier / Clip->Length;
    Progress = Clip->Loop ? Wrapped(advanced) : Clamp01(advanced);
    Apply();
}

void Animator::Apply() {
    if (!Clip) return;
    // The offset is added only for sampling and leaves `Progress` as it was.
    const float progress = Clip->Loop ? Wrapped(Progress + Offset) : Clamp01(Progress);
    for (size_t i = 0; i < Targets.size(); ++i) {
        if (SpriteRenderer* target = Targets[i]) target->Pose = Clip->Tracks[i].Sample(progress);
    }
}

void Animator::ClearPoses() {
    for (SpriteRenderer* target : Targets) {
        if (target) target->Pose = {};
    }
}

}  // namespace rz
