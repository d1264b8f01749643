#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace rz {

/// Decodes an Ogg Vorbis file piece by piece.
class VorbisStream {
public:
    /// Throws when the file is not one.
    explicit VorbisStream(const std::filesystem::path& file);
    ~VorbisStream();

    [[nodiscard]] int Channels() const;
    [[nodiscard]] int SampleRate() const;
    [[nodiscard]] float Length() const;

    void Seek(float seconds);
    /// Fills the buffer with interleaved samples and returns their number, which falls short only at the end.
    size_t Read(std::span<std::int16_t> samples);

private:
    std::unique_ptr<OggVorbis_File> Decoder;
};

}  // namespace rz
