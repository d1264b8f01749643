/*
 * Escapes a text byte by byte for use in links, so a character of several bytes gives several
 * escapes: "é" in UTF-8 becomes "%C3%A9".
 */
#include "foundation/text/PercentEncode.h"

#include <fmt/format.h>

namespace rz {
namespace {

bool IsAsciiLetterOrDigit(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view keptAsIs) {
    std::string encoded;
    for (const char byte : text) {
        if (IsAsciiLetterOrDigit(byte) || keptAsIs.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Where char is signed, bytes from 0x80 up are negative; the cast keeps them at two
            // hexadecimal digits.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace rz
