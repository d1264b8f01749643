/*
 * Controls sound through routines and mixer levels. OnStart restores the four channels from the
 * preferences and then starts music and ambience, while each one-shot clip gets a temporary object
 * that PlayAndDestroy removes. Toggles, start-up and device changes all go through Switch, which
 * keeps mixer, binding and preference in step.
 */
#include "ui/sound/SoundManager.h"

#include "core/clock/GameTimeManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/collections/RandomChoice.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/system/Preferences.h"
#include "ui/sound/Ambience.h"

namespace rz {
namespace {

// The clip's length covers the usual case; the second wait holds on while the source still plays,
// as with a clip slowed by its pitch.
Routine PlayToEnd(SoundSource* source) {
    source->Play();
    co_await RealSeconds(source->Clip->Length());
    co_await WaitWhile([source] { return source->IsPlaying(); });
}

Routine PlayAtmo(SoundSource* source) {
    Ambience ambience(*source);
    for (;;) {
        co_await NextFrame();
        ambience.Update();
    }
}

}  // namespace

void SoundManager::OnStart() {
    LiveBindingManager::T("Sound")
        .UpdateEvent([this] { ToggleAtmoEnabled(); }, "OnToggleAtmoEnabled")
        .UpdateEvent([this] { ToggleMusicEnabled(); }, "OnToggleMusicEnabled")
        .UpdateEvent([this] { ToggleSFXEnabled(); }, "OnToggleSFXEnabled")
        .UpdateEvent([this] { ToggleUIEnabled(); }, "OnToggleUIEnabled");
    for (Channel* channel : Channels()) {
        // Read before Switch, which writes OriginalVolume back to the mixer for an enabled
        // channel. A missing preference counts as on.
        channel->OriginalVolume = Mixer.GetFloat(channel->VolumeParameter);
        Switch(*channel, Preferences::GetInt(channel->PreferenceKey, 1) == 1);
    }
    StartRoutine(PlayClipsRandomly(MusicSource, MusicClips));
    StartRoutine(PlayAtmo(AtmoSource));
    rz::Mixer::OnDeviceChanged().Subscribe<&SoundManager::RestoreLevels>(this);
}

void SoundManager::OnDestroy() {
    rz::Mixer::OnDeviceChanged().Unsubscribe<&SoundManager::RestoreLevels>(this);
    Singleton::OnDestroy();
}

void SoundManager::Switch(Channel& channel, bool enabled) {
    // Only the step from on to off saves the level; saving while already off would store the
    // silent level and lose the real one.
    if (channel.IsEnabled && !enabled) channel.OriginalVolume = Mixer.GetFloat(channel.VolumeParameter);
    Mixer.SetFloat(channel.VolumeParameter, enabled ? channel.OriginalVolume : MixerGroup::SILENT_DECIBELS);
    channel.IsEnabled = enabled;
    LiveBindingManager::T("Sound").UpdateBool(enabled, channel.Name, "Enabled");
    Preferences::SetInt(channel.PreferenceKey, enabled ? 1 : 0);
}

void SoundManager::RestoreLevels() {
    // Passing the current state writes each level again without first reading the mixer's own,
    // which may no longer be the right one.
    for (Channel* channel : Channels()) Switch(*channel, channel->IsEnabled);
}

void SoundManager::PlayClipAtPoint(const SoundClip* clip, const Playback& playback) {
    if (GameTimeManager::IsOffline || !clip) return;
    // Looked up before the object is made, so an unknown channel leaves no stray child behind.
    const MixerGroup& group = Required(Mixer.FindGroup(playback.Channel), "sound channel");

    SceneObject& object = Object().AddChild("Temporary SFX");
    if (playback.Point) object.SetPosition(*playback.Point);
    auto& source = object.AddComponent<SoundSource>();
    source.Clip = clip;
    source.Output = &group;
    source.Volume = playback.Volume;
    source.Pitch = playback.Pitch;
    source.IsPositional = playback.Point.has_value();
    StartRoutine(PlayAndDestroy(&source, playback.Delay));
}

Routine SoundManager::PlayAndDestroy(SoundSource* source, float delay) {
    if (delay > 0) co_await FrameSeconds(delay);
    co_await FixedStep();
    co_await PlayToEnd(source);
    source->Object().Destroy();
}

// The list is a copy, so shuffling leaves MusicClips alone. An empty list ends the routine.
Routine SoundManager::PlayClipsRandomly(SoundSource* source, std::vector<const SoundClip*> clips) {
    co_await NextFrame();
    while (!clips.empty()) {
        Shuffle(clips);
        for (const SoundClip* clip : clips) {
            source->Clip = clip;
            co_await PlayToEnd(source);
            co_await RealSeconds(MusicPause);
        }
    }
}

}  // namespace rz
