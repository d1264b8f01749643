/*
 * Converts between UTF-8 and code points, one at a time. Reading and writing share the table of
 * smallest values and the scalar value test, so both refuse the same code points. `Prefix` steps
 * through text with `Decode`, so it counts malformed bytes as the replacement characters they read
 * as.
 */
#include "platform/base/Utf8.h"

namespace rz::Utf8 {
namespace {

constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
// By number of follower bytes: the smallest code point that needs that many.
constexpr char32_t FIRST_OF_LENGTH[] = {0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t codePoint) {
    return codePoint <= LAST_CODE_POINT && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

}  // namespace

char32_t Decode(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return REPLACEMENT;

    const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three
    // followers.
    char32_t codePoint = lead & (0x3F >> followers);
    for (int i = 0; i < followers; ++i) {
        // The byte that does not fit stays unread, so the next call starts at it.
        if (position == text.size() || (text[position] & 0xC0) != 0x80) return REPLACEMENT;
        codePoint = codePoint << 6 | (text[position++] & 0x3F);
    }
    // The overlong pair C0 80 yields 0, below 0x80, and is refused.
    const bool isShortestForm = codePoint >= FIRST_OF_LENGTH[followers];
    return isShortestForm && IsScalarValue(codePoint) ? codePoint : REPLACEMENT;
}

void Append(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) codePoint = REPLACEMENT;
    int followers = 3;
    while (codePoint < FIRST_OF_LENGTH[followers]) --followers;

    constexpr unsigned char LEAD_BITS[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+00E9 has one follower: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
    text += static_cast<char>(LEAD_BITS[followers] | codePoint >> (6 * followers));
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
}

std::string_view Prefix(std::string_view text, std::size_t units) {
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end;
        // A code point above 0xFFFF takes a surrogate pair in UTF-16; with one unit left it is
        // dropped whole.
        const std::size_t width = Decode(text, next) > 0xFFFF ? 2 : 1;
        if (width > units) break;
        units -= width;
        end = next;
    }
    return text.substr(0, end);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text;
}

}  // namespace rz::Utf8
