/*
 * Derives the play position from the clock: Seek notes a position and the time, and PlayPosition
 * adds the time passed since, scaled by Pitch. Play and Stop maintain the shared list of started
 * sources.
 */
#include "platform/audio/SoundSource.h"

#include <algorithm>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundClip.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

std::vector<SoundSource*> started;
int lastTake = 0;

}  // namespace

void SoundSource::Play() {
    // Removes an earlier entry first, so a source is never listed twice. It also ends the old
    // sound when the new one cannot start.
    Stop();
    if (!Clip || !IsInPlay()) return;
    WasStarted = true;
    started.push_back(this);
    Seek(0);
}

void SoundSource::Stop() {
    WasStarted = false;
    std::erase(started, this);
}

bool SoundSource::IsPlaying() const {
    // A clip that has run out no longer counts as playing, but its source stays in started until
    // Stop.
    return WasStarted && Clip && PlayPosition() < Clip->Length();
}

float SoundSource::PlayPosition() const {
    // Sought to 2 seconds, 3 seconds ago, at pitch 1.5, the position is 6.5.
    return WasStarted ? SoughtTo + static_cast<float>(Time::RealTime() - SoughtAt) * Pitch : 0;
}

void SoundSource::Seek(float seconds) {
    SoughtTo = seconds;
    SoughtAt = Time::RealTime();
    TakeNumber = ++lastTake;
}

const std::vector<SoundSource*>& SoundSource::Started() {
    return started;
}

float SoundSource::Gain() const {
    const float gain = Volume * (Output ? Output->Gain() : 1);
    if (!IsPositional) return gain;
    const float distance = (Object().Position() - Camera::Main().Position).Length();
    // With distances of 8 and 12, a source 10 away is halved. The two distances must differ, or
    // this divides by zero.
    return gain * Clamp01((MaxDistance - distance) / (MaxDistance - MinDistance));
}

float SoundSource::Pan() const {
    // With a MaxDistance of 12, an object 6 to the left gives -0.5.
    return IsPositional ? std::clamp((Object().Position().x - Camera::Main().Position.x) / MaxDistance, -1.f, 1.f) : 0;
}

}  // namespace rz
