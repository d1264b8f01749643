/*
 * Plays a clip at a point with a small random pitch shift, and does nothing without a clip.
 */
#include "economy/walkers/WorkSound.h"
#include "platform/system/RandomGenerator.h"
#include "ui/sound/SoundManager.h"

namespace rz {

void PlayWorkSound(const SoundClip* clip, Vec2 position, float volume) {
    constexpr float pitchSpread = 0.1f;
    if (!clip) return;
    // A random value of 0 gives 0.95, and 0.75 gives 1.025.
    const float pitch = 1 + (RandomGenerator::Value() - 0.5f) * pitchSpread;
    SoundManager::Instance()->PlayClipAtPoint(clip, {.Point = position, .Volume = volume, .Pitch = pitch});
}

}  // namespace rz
