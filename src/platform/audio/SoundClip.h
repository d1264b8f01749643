#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rz {

/// An Ogg Vorbis file that ships with the game. It is decoded only while it plays.
class SoundClip {
public:
    SoundClip(std::string name, std::filesystem::path file) : Name(std::move(name)), File(std::move(file)) {}
    /// A silent clip.
    SoundClip(std::string name, float length) : Name(std::move(name)), Seconds(length) {}

    std::string Name;
    std::filesystem::path File;

    /// In seconds; 0 when the file cannot be read.
    [[nodiscard]] float Length() const;

private:
    mutable float Seconds = -1;
};

/// The shipped clips, by file name without the extension. They live as long as the process.
namespace Sounds {

/// Never null. A missing clip is logged once, with the file and line that asked for it if they are given, and is
/// silent.
const SoundClip* Get(std::string_view name, std::string_view askedBy = {});
/// The names for which `Get` found no file.
const std::vector<std::string>& Missing();

}  // namespace Sounds
}  // namespace rz
