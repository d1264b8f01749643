#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace rz {

struct MixerGroup;
class SoundClip;

/// Plays one clip at a time. It keeps its own time, so the game behaves alike with and without a sound card; the
/// speaker, if there is one, follows what the sources say.
class SoundSource final : public Component {
public:
    const SoundClip* Clip = nullptr;
    const MixerGroup* Output = nullptr;
    float Volume = 1;
    float Pitch = 1;
    /// A positional source is heard from its object's side of the main camera: in full within `MinDistance`, fading
    /// evenly to nothing at `MaxDistance`.
    bool IsPositional = false;
    float MinDistance = 8;
    float MaxDistance = 12;

    /// From the clip's beginning.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    /// Seconds into the clip.
    [[nodiscard]] float PlayPosition() const;
    void Seek(float seconds);

    /// For the speaker: the sources that were started and not stopped.
    static const std::vector<SoundSource*>& Started();
    /// Changes whenever playing starts or jumps, and is never the same for two sources.
    [[nodiscard]] int Take() const { return TakeNumber; }
    /// Volume, group and distance together.
    [[nodiscard]] float Gain() const;
    /// From -1, left, to 1.
    [[nodiscard]] float Pan() const;

private:
    void OnDisable() override { Stop(); }

    bool WasStarted = false;
    int TakeNumber = 0;
    float SoughtTo = 0;
    double SoughtAt = 0;
};

}  // namespace rz
