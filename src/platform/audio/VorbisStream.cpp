/*
 * Wraps libvorbisfile: the constructor opens the file, Read decodes from the current position, and
 * the destructor closes it.
 */
#include "platform/audio/VorbisStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "platform/base/Error.h"

namespace rz {

VorbisStream::VorbisStream(const std::filesystem::path& file) : Decoder(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(file.c_str(), Decoder.get()) != 0) throw Error("{} is not a sound clip", file.string());
}

// Defined here because the header only declares OggVorbis_File, and the unique_ptr needs the
// complete type to delete it. ov_clear has to run before that, while the struct still exists.
VorbisStream::~VorbisStream() {
    ov_clear(Decoder.get());
}

int VorbisStream::Channels() const {
    return ov_info(Decoder.get(), -1)->channels;
}

int VorbisStream::SampleRate() const {
    return static_cast<int>(ov_info(Decoder.get(), -1)->rate);
}

float VorbisStream::Length() const {
    // -1 asks for the length of the whole file, in seconds.
    return static_cast<float>(ov_time_total(Decoder.get(), -1));
}

void VorbisStream::Seek(float seconds) {
    ov_time_seek(Decoder.get(), seconds);
}

size_t VorbisStream::Read(std::span<std::int16_t> samples) {
    // Asks for the machine's own byte order, so the decoded bytes can be used as 16-bit integers
    // directly.
    constexpr int IS_BIG_ENDIAN = std::endian::native == std::endian::big;
    constexpr int IS_SIGNED = 1;
    size_t filled = 0;
    // ov_read may return far less than the buffer holds, so it is called until the buffer is full.
    while (filled < samples.size()) {
        const std::span rest = samples.subspan(filled);
        const long bytes =
            ov_read(Decoder.get(), reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                    IS_BIG_ENDIAN, sizeof(std::int16_t), IS_SIGNED, nullptr);
        // Zero marks the end of the stream and a negative value an error; either way the samples
        // decoded so far are returned.
        if (bytes <= 0) break;
        // ov_read counts bytes over all channels: 4096 bytes are 2048 samples.
        filled += static_cast<size_t>(bytes) / sizeof(std::int16_t);
    }
    return filled;
}

}  // namespace rz
