#pragma once

#include <map>
#include <memory>

#include <AL/alc.h>

namespace rz {

/// Makes the scene's sound sources heard, through OpenAL. Without a sound card it says so once and stays silent.
class Speaker {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Once a frame: starts, feeds and ends voices to match the sources. All is silent while the game is paused.
    void Update();

private:
    class Voice;

    void Reconnect();

    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    /// By the take of the source that each plays; null for a clip that could not be played.
    std::map<int, std::unique_ptr<Voice>> Voices;
    double NextConnectionCheck = 0;
};

}  // namespace rz
