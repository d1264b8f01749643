/*
 * Keeps one clip per name for the whole process and measures its length on first request. Get
 * hands out pointers into clips, so entries must not be erased or moved.
 */
#include "platform/audio/SoundClip.h"

#include "platform/audio/VorbisStream.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace rz {
namespace {

StringMap<SoundClip> clips;
std::vector<std::string> missing;

}  // namespace

float SoundClip::Length() const {
    // A negative value means not measured yet. Silent clips are made with 0 and so never open a
    // file.
    if (Seconds >= 0) return Seconds;
    try {
        Seconds = VorbisStream(File).Length();
    } catch (const Error& failure) {
        Log::Error(failure.what());
        // Storing 0 keeps later calls from opening the file and logging again.
        Seconds = 0;
    }
    return Seconds;
}

const SoundClip* Sounds::Get(std::string_view name, std::string_view askedBy) {
    if (const auto found = clips.find(name); found != clips.end()) return &found->second;
    const std::string key(name);
    const FilePath file = Files::AssetFolder() / "sound" / (key + ".ogg");
    if (Files::Exists(file)) return &clips.try_emplace(key, key, file).first->second;
    Log::Error("{}{}there is no sound clip {}", askedBy, askedBy.empty() ? "" : ": ", name);
    missing.push_back(key);
    // The silent clip is stored under the missing name, so the next request is answered from the
    // map, without another log line or a second entry in missing.
    return &clips.try_emplace(key, key, 0.f).first->second;
}

const std::vector<std::string>& Sounds::Missing() {
    return missing;
}

}  // namespace rz
