/*
 * Reads animation sets from TOML, nested as set, state, clip and track, and samples a track at a
 * share of its clip. The shipped file is parsed at the first request and kept while the program
 * runs. Reading is strict: an unknown key or a value of the wrong kind throws an error with its
 * place and ends the whole parse. Sampling relies on the caller for a share from 0 to 1 and itself
 * handles only empty lists and the end of a list.
 */
#include "platform/graphics/AnimationSet.h"

#include <toml++/toml.h>

#include <algorithm>

#include "platform/graphics/Sprites.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace rz {
namespace {

// With the keys 0, 10 and 20, a progress of 0.75 is position 1.5 and gives 15. At 1 there is no
// next key, so the last one is returned; a single key holds throughout.
float SampleChannel(const std::vector<float>& keys, float progress, float fallback) {
    if (keys.empty()) return fallback;
    const float position = progress * static_cast<float>(keys.size() - 1);
    const auto key = static_cast<size_t>(position);
    return key + 1 < keys.size() ? std::lerp(keys[key], keys[key + 1], position - static_cast<float>(key))
                                 : keys.back();
}

std::string PlaceOf(const toml::source_region& source) {
    return fmt::format("{}:{}", *source.path, source.begin.line);
}

// For tables and lists alone, as the message calls any type but a table a list.
template <class T>
const T& Expect(const toml::node& node) {
    if (const T* value = node.as<T>()) return *value;
    throw Error("{}: expected {}", PlaceOf(node.source()), std::is_same_v<T, toml::table> ? "a table" : "a list");
}

template <class T>
T ValueOf(const toml::node& node) {
    // toml++ converts where nothing is lost, so a number may be written as 1 instead of 1.0.
    if (const std::optional<T> value = node.value<T>()) return *value;
    throw Error("{}: a value of the wrong kind", PlaceOf(node.source()));
}

AnimationTrack ReadTrack(const toml::table& table) {
    AnimationTrack track;
    // Points into the track being built, so that one branch below fills all the number channels. A
    // new channel needs an entry here and a use in Sample.
    const StringMap<std::vector<float>*> channels{{"X", &track.X},
                                                  {"Y", &track.Y},
                                                  {"ScaleX", &track.ScaleX},
                                                  {"ScaleY", &track.ScaleY},
                                                  {"Rotation", &track.Rotation},
                                                  {"Alpha", &track.Alpha}};
    for (const auto& [key, node] : table) {
        if (key == "Target") {
            track.Target = ValueOf<std::string>(node);
        } else if (key == "Sprites") {
            for (const toml::node& name : Expect<toml::array>(node)) {
                track.Sprites.push_back(Sprites::Get(ValueOf<std::string>(name), PlaceOf(name.source())));
            }
        } else if (const auto channel = channels.find(key.str()); channel != channels.end()) {
            for (const toml::node& number : Expect<toml::array>(node))
                channel->second->push_back(ValueOf<float>(number));
        } else {
            throw Error("{}: a track has no {}", PlaceOf(node.source()), key.str());
        }
    }
    return track;
}

AnimationClip ReadClip(std::string_view name, const toml::table& table) {
    AnimationClip clip{.Name = std::string(name)};
    for (const auto& [key, node] : table) {
        if (key == "Length") {
            clip.Length = ValueOf<float>(node);
            // Put this way round, the test refuses NaN as well as zero and negative lengths. The
            // animator divides by the length.
            if (!(clip.Length > 0)) throw Error("{}: a clip must take some time", PlaceOf(node.source()));
        } else if (key == "Loop") {
            clip.Loop = ValueOf<bool>(node);
        } else if (key == "RandomOffset") {
            clip.RandomOffset = ValueOf<bool>(node);
        } else if (key == "Tracks") {
            for (const toml::node& track : Expect<toml::array>(node))
                clip.Tracks.push_back(ReadTrack(Expect<toml::table>(track)));
        } else {
            throw Error("{}: a clip has no {}", PlaceOf(node.source()), key.str());
        }
    }
    return clip;
}

}  // namespace

SpriteRenderer::AnimatedPose AnimationTrack::Sample(float progress) const {
    // With four sprites, a progress of 0.5 gives frame 2, while 1 gives 4, which is capped to the
    // last index, 3.
    const auto frame = static_cast<size_t>(progress * static_cast<float>(Sprites.size()));
    // The values for empty channels change nothing: no offset or rotation, and full scale and
    // alpha.
    return {.Frame = Sprites.empty() ? nullptr : Sprites[std::min(frame, Sprites.size() - 1)],
            .Offset = {SampleChannel(X, progress, 0), SampleChannel(Y, progress, 0)},
            .Scale = {SampleChannel(ScaleX, progress, 1), SampleChannel(ScaleY, progress, 1)},
            .Rotation = SampleChannel(Rotation, progress, 0),
            .Alpha = SampleChannel(Alpha, progress, 1)};
}

const AnimationSet& AnimationSet::Get(std::string_view name) {
    // A file that does not exist counts as an empty one, so the program still runs, with no sets.
    // If parsing throws, nothing is kept and the next call parses again.
    static StringMap<AnimationSet> shipped = [] {
        const FilePath file = Files::AssetFolder() / "animations.toml";
        return Parse(Files::Exists(file) ? Files::Read(file) : "", file.string());
    }();
    if (const auto found = shipped.find(name); found != shipped.end()) return found->second;
    Log::Error("animations.toml has no set {}", name);
    // Stores an empty set under the name, so later requests find it above and log nothing.
    return shipped[std::string(name)];
}

StringMap<AnimationSet> AnimationSet::Parse(std::string_view text, std::string_view fileName) {
    StringMap<AnimationSet> sets;
    try {
        for (const auto& [setName, states] : toml::parse(text, fileName)) {
            for (const auto& [state, clip] : Expect<toml::table>(states)) {
                // A set comes into being with its first state, so a table without states leaves no
                // set behind.
                sets[std::string(setName)].States.emplace(state.str(), ReadClip(state, Expect<toml::table>(clip)));
            }
        }
    } catch (const toml::parse_error& failure) {
        // Syntax errors arrive as the library's own exception and leave as the same kind of error,
        // with the same form of place, as those of the readers above.
        throw Error("{}: {}", PlaceOf(failure.source()), failure.description());
    }
    return sets;
}

}  // namespace rz
