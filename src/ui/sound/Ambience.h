#pragma once

#include <optional>
#include <vector>

#include "core/content/EnumRegion.h"

namespace rz {

class SoundClip;
class SoundSource;

/// The sounds of the region on screen: one clip after the other, each faded in and out, with a silence between them.
/// It runs on real time.
class Ambience {
public:
    static constexpr float FULL_VOLUME = 0.361f;
    static constexpr float FADE_SECONDS = 3;

    explicit Ambience(SoundSource& source) : source(source) {}

    /// Once a frame.
    void Update();

private:
    void StartNextClip(const std::vector<const SoundClip*>& clips, double now);
    void FadeOutFormerRegion(double now);

    SoundSource& source;
    EnumRegion lastRegion = EnumRegion::None;
    /// Shared by all regions, so that coming back to one does not always bring the same clip.
    std::size_t clipIndex = 0;
    std::optional<double> regionChangedAt;
    double clipStartedAt = 0;
    double clipEndsAt = 0;
    double silenceEndsAt = 0;
};

}  // namespace rz
