/*
 * Plays the clips of the current region on one source, taking one step per Update: note a new
 * region, wait out a silence, fade out a former region's clip, or shape the volume of the running
 * one. StartNextClip sets the times that Update then compares with the clock.
 */
#include "ui/sound/Ambience.h"

#include "core/content/RegionData.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/system/RandomGenerator.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr float MIN_SILENCE_SECONDS = 3;
constexpr float MAX_EXTRA_SILENCE_SECONDS = 10;

/// The volume that many seconds away from silence.
float VolumeAt(double seconds) {
    return Clamp01(static_cast<float>(seconds) / Ambience::FADE_SECONDS) * Ambience::FULL_VOLUME;
}

}  // namespace

void Ambience::Update() {
    const Island* island = IslandManager::Instance() ? IslandManager::CurrentIsland() : nullptr;
    if (!island) return;

    const double now = Time::RealTime();
    if (island->Region() != lastRegion) {
        lastRegion = island->Region();
        // A second change during a fade keeps the first time, so the fade does not start over.
        regionChangedAt = regionChangedAt.value_or(now);
    } else if (!source.IsPlaying()) {
        if (silenceEndsAt <= now) StartNextClip(island->RegionData()->AtmoClips, now);
    } else if (regionChangedAt) {
        FadeOutFormerRegion(now);
    } else {
        // The nearer end of the clip decides: 1.5 seconds from either gives half of FULL_VOLUME.
        source.Volume = VolumeAt(std::min(now - clipStartedAt, clipEndsAt - now));
    }
}

void Ambience::StartNextClip(const std::vector<const SoundClip*>& clips, double now) {
    if (clips.empty()) return;
    regionChangedAt.reset();
    // The remainder keeps the shared index valid when regions have lists of different lengths.
    clipIndex = (clipIndex + 1) % clips.size();
    source.Clip = clips[clipIndex];
    source.Volume = 0;
    source.Play();

    // Starting somewhere in the first half keeps a few clips from sounding like a loop.
    const float length = source.Clip->Length();
    const float skipped = RandomGenerator::Value() * length / 2;
    source.Seek(skipped);
    clipStartedAt = now;
    clipEndsAt = now + length - skipped;
    silenceEndsAt = clipEndsAt + MIN_SILENCE_SECONDS + RandomGenerator::Value() * MAX_EXTRA_SILENCE_SECONDS;
}

void Ambience::FadeOutFormerRegion(double now) {
    // Never louder than it was: the clip may have been fading already.
    source.Volume = std::min(source.Volume, VolumeAt(*regionChangedAt + FADE_SECONDS - now));
    if (source.Volume > 0) return;
    source.Stop();
    // Replaces the time set for the whole clip; otherwise the new region would stay silent until
    // after the old clip's planned end.
    silenceEndsAt = now + MIN_SILENCE_SECONDS;
}

}  // namespace rz
