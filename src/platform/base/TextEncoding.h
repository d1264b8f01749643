#pragma once

#include <string>

/// The encodings that a text file may come in: what the game writes, and what editors and spreadsheets make of it.
namespace rz::TextEncoding {

/// The text in UTF-8, without its byte-order mark. The mark selects UTF-8, UTF-16 or UTF-32, in either byte order;
/// without one the bytes are UTF-8 already and come back as they are. Bytes that the marked encoding does not allow
/// (a unit cut short, a lone surrogate, a code point beyond Unicode) throw: such a file is damaged, not a text to
/// show.
std::string ToUtf8(std::string bytes);

}  // namespace rz::TextEncoding
