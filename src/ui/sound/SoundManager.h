#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/audio/Mixer.h"

namespace rz {

class SoundClip;
class SoundSource;

/// How a one-shot clip plays: `PlayClipAtPoint(clip, {.Point = position, .Volume = 0.9f})`.
struct Playback {
    /// Without a point in the world the clip is heard everywhere alike.
    std::optional<Vec2> Point;
    float Volume = 1;
    float Pitch = 1;
    /// "SFX" or "UI".
    std::string_view Channel = "SFX";
    /// Seconds of frame time.
    float Delay = 0;
};

/// The one entry for sound: one-shot clips, the shuffled music, the ambience of the region on screen, and the
/// player's switches for the four channels.
class SoundManager final : public Singleton<SoundManager> {
public:
    /// Authored, with the groups "SFX", "UI", "Atmo" and "Music".
    rz::Mixer Mixer;
    SoundSource* AtmoSource = nullptr;
    SoundSource* MusicSource = nullptr;
    /// Seconds of silence between two pieces.
    int MusicPause = 0;
    std::vector<const SoundClip*> MusicClips;

    /// Does nothing without a clip, or while the clock is offline.
    void PlayClipAtPoint(const SoundClip* clip, const Playback& playback = {});

    bool IsSFXEnabled() const { return SFX.IsEnabled; }
    bool IsUIEnabled() const { return UI.IsEnabled; }
    bool IsAtmoEnabled() const { return Atmo.IsEnabled; }
    bool IsMusicEnabled() const { return Music.IsEnabled; }
    void ToggleSFXEnabled() { Switch(SFX, !SFX.IsEnabled); }
    void ToggleUIEnabled() { Switch(UI, !UI.IsEnabled); }
    void ToggleAtmoEnabled() { Switch(Atmo, !Atmo.IsEnabled); }
    void ToggleMusicEnabled() { Switch(Music, !Music.IsEnabled); }

private:
    struct Channel {
        std::string_view Name;
        std::string_view VolumeParameter;
        std::string_view PreferenceKey;
        bool IsEnabled = true;
        /// The level to come back to when the channel is switched on again.
        float OriginalVolume = 0;
    };

    void OnStart() override;
    void OnDestroy() override;

    std::array<Channel*, 4> Channels() { return {&SFX, &UI, &Atmo, &Music}; }
    void Switch(Channel& channel, bool enabled);
    void RestoreLevels();
    static Routine PlayAndDestroy(SoundSource* source, float delay);
    Routine PlayClipsRandomly(SoundSource* source, std::vector<const SoundClip*> clips);

    Channel SFX{"SFX", "SFXVolume", "Sound.SFX.Enabled"};
    Channel UI{"UI", "UIVolume", "Sound.UI.Enabled"};
    Channel Atmo{"Atmo", "AtmoVolume", "Sound.Atmo.Enabled"};
    Channel Music{"Music", "MusicVolume", "Sound.Music.Enabled"};
};

}  // namespace rz
