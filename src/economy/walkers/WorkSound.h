#pragma once

#include "platform/base/Geometry.h"

namespace rz {

class SoundClip;

/// Plays a sound of the island, at a slightly different pitch each time so that repeats do not grate.
void PlayWorkSound(const SoundClip* clip, Vec2 position, float volume = 1);

}  // namespace rz
