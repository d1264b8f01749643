/*
 * Reads colours from hexadecimal text.
 */
#include "platform/base/Color.h"

#include <charconv>

namespace rz {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12g456" is rejected.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // In the long form the lowest byte is alpha: "#ff000080" is red at 128/255.
    return text.size() == 7 ? Rgb(digits) : Rgb(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

}  // namespace rz
