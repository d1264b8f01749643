/*
 * Streams the started sound sources to OpenAL, decoding each clip piece by piece into a few reused
 * buffers. Every Update sets the old voice map aside, carries over or creates a voice for each
 * audible source by its take, and lets Follow feed it. Voices live in the current context, so they
 * are cleared before that context is destroyed, at shutdown as well as when a lost device is
 * replaced.
 */
#include "desktop/Speaker.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/VorbisStream.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"

namespace rz {

/// One clip on its way out, decoded a little ahead of what is heard.
class Speaker::Voice {
public:
    explicit Voice(const SoundSource& source) : Stream(source.Clip->File) {
        // A clip that has only just begun is played whole, or it would lose its attack.
        constexpr float JUST_BEGUN_SECONDS = 0.25f;
        if (source.PlayPosition() > JUST_BEGUN_SECONDS) Stream.Seek(source.PlayPosition());
        // Clears any older error, so that the check below speaks of alGenSources alone.
        alGetError();
        alGenSources(1, &Source);
        if (alGetError() != AL_NO_ERROR) throw Error("Too many sounds at once");
        alSourcei(Source, AL_SOURCE_RELATIVE, AL_TRUE);
        alGenBuffers(static_cast<ALsizei>(Buffers.size()), Buffers.data());
        for (const ALuint buffer : Buffers) Enqueue(buffer);
    }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() {
        // The source goes first, because OpenAL refuses to delete buffers that are still queued on
        // one.
        alDeleteSources(1, &Source);
        alDeleteBuffers(static_cast<ALsizei>(Buffers.size()), Buffers.data());
    }

    void Follow(const SoundSource& source) {
        alSourcef(Source, AL_GAIN, source.Gain());
        alSourcef(Source, AL_PITCH, source.Pitch);
        // The source sits on a half circle of radius 1 before the listener, so panning leaves its
        // distance alone: a pan of 0.6 gives z = -0.8. Pan must stay within -1 and 1 for the root
        // to exist.
        alSource3f(Source, AL_POSITION, source.Pan(), 0, -std::sqrt(1 - source.Pan() * source.Pan()));
        if (Query(AL_SOURCE_STATE) != AL_INITIAL) {
            for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
                ALuint buffer = 0;
                alSourceUnqueueBuffers(Source, 1, &buffer);
                Enqueue(buffer);
            }
        }
        // A source that ran dry has stopped with all its buffers processed, so the loop above has
        // refilled them and playing again repeats nothing. Once the clip is used up nothing is
        // queued, and it stays stopped.
        if (Query(AL_SOURCE_STATE) != AL_PLAYING && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(Source);
    }

    /// Whether all of the clip is decoded and the last of it still sounds.
    [[nodiscard]] bool IsRingingOut() const { return HasEnded && Query(AL_SOURCE_STATE) == AL_PLAYING; }

private:
    [[nodiscard]] int Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(Source, property, &value);
        return value;
    }

    void Enqueue(ALuint buffer) {
        constexpr int BUFFERS_PER_SECOND = 4;
        // Dividing first keeps whole frames: 44100 Hz stereo gives 11025 * 2 = 22050 samples, a
        // quarter of a second.
        std::vector<std::int16_t> samples(
            static_cast<size_t>(Stream.SampleRate() / BUFFERS_PER_SECOND * Stream.Channels()));
        const size_t count = Stream.Read(samples);
        HasEnded = count < samples.size();
        if (count == 0) return;
        alBufferData(buffer, Stream.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(std::int16_t)), Stream.SampleRate());
        alSourceQueueBuffers(Source, 1, &buffer);
    }

    VorbisStream Stream;
    ALuint Source = 0;
    std::array<ALuint, 4> Buffers{};
    bool HasEnded = false;
};

Speaker::Speaker() : Device(alcOpenDevice(nullptr)) {
    if (Device) Context = alcCreateContext(Device, nullptr);
    if (!Context || !alcMakeContextCurrent(Context)) Log::Warning("There is no sound card; playing in silence.");
}

Speaker::~Speaker() {
    Voices.clear();
    alcMakeContextCurrent(nullptr);
    if (Context) alcDestroyContext(Context);
    if (Device) alcCloseDevice(Device);
}

void Speaker::Update() {
    if (!Context) return;
    if (Application::Current().IsPaused()) return Voices.clear();
    Reconnect();

    std::map<int, std::unique_ptr<Voice>> previous = std::exchange(Voices, {});
    for (const SoundSource* source : SoundSource::Started()) {
        if (!source->IsPlaying() || source->Clip->File.empty() || source->Gain() <= 0) continue;
        std::unique_ptr<Voice>& voice = Voices[source->Take()];
        // The null of a clip that failed is carried over too, so it is not opened and logged again
        // each frame.
        if (auto known = previous.extract(source->Take())) {
            voice = std::move(known.mapped());
        } else {
            try {
                voice = std::make_unique<Voice>(*source);
            } catch (const Error& failure) {
                Log::Warning(failure.what());
            }
        }
        if (voice) voice->Follow(*source);
    }
    // The card lags a little behind the sources' own time.
    for (auto& [take, voice] : previous) {
        // These are no longer fed, only left to play what is queued, and are tested again next
        // frame. A voice with more to decode is dropped, which cuts it off.
        if (voice && voice->IsRingingOut()) Voices[take] = std::move(voice);
    }
}

void Speaker::Reconnect() {
    constexpr double CHECK_SECONDS = 2;
    if (Time::RealTime() < NextConnectionCheck) return;
    NextConnectionCheck = Time::RealTime() + CHECK_SECONDS;
    // Keeps this value, and so counts as connected, where the device does not know the query.
    ALCint isConnected = ALC_TRUE;
    alcGetIntegerv(Device, ALC_CONNECTED, 1, &isConnected);
    if (isConnected) return;

    Voices.clear();
    // Both replacements must exist before the old pair is given up; on failure the members stay
    // set and the next check tries again.
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return;
    }
    alcMakeContextCurrent(context);
    alcDestroyContext(std::exchange(Context, context));
    alcCloseDevice(std::exchange(Device, device));
    Mixer::OnDeviceChanged().Raise();
}

}  // namespace rz
