/*
 * Cuts text into views of the caller's characters, so nothing is copied and the results last only
 * as long as that text.
 */
#include "platform/base/Strings.h"

namespace rz {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACE);
    // Empty or blank text has no first character to keep, and `substr` would throw at `npos`.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too, so empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

}  // namespace rz
