#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Code points in UTF-8 text. Malformed input reads as the replacement character and never fails.
namespace rz::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;
inline constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Reads the code point at `position`, which must lie inside the text, and moves `position` past it.
char32_t Decode(std::string_view text, std::size_t& position);

/// Appends a code point; a surrogate or a value beyond Unicode becomes the replacement character.
void Append(std::string& text, char32_t codePoint);

/// The longest start of the text that takes at most `units` 16-bit units and splits no character.
std::string_view Prefix(std::string_view text, std::size_t units);

std::string_view WithoutByteOrderMark(std::string_view text);

}  // namespace rz::Utf8
