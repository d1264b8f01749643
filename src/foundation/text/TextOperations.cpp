/*
 * Basic text helpers on which the number parsing, the CSV reader and the word lists build. They
 * take views and return new strings, so the input stays unchanged.
 */
#include "foundation/text/TextOperations.h"

#include "platform/system/Culture.h"

namespace rz {
namespace {

constexpr auto NOT_FOUND = std::string_view::npos;

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find_first_of("\r\n")) != NOT_FOUND;) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        // A pair of different break characters counts as one break, while "\n\n" counts as two
        // with an empty line between.
        text.remove_prefix(text.starts_with("\r\n") || text.starts_with("\n\r") ? 2 : 1);
    }
    lines.emplace_back(text);
    return lines;
}

std::string Replace(std::string_view text, std::string_view wanted, std::string_view replacement) {
    std::string result;
    // An empty `wanted` would be found at 0 forever. The replacement goes straight to the result
    // and is not searched again.
    for (std::size_t start; !wanted.empty() && (start = text.find(wanted)) != NOT_FOUND;) {
        result.append(text.substr(0, start)).append(replacement);
        text.remove_prefix(start + wanted.size());
    }
    return result += text;
}

std::string Remove(std::string_view value, std::initializer_list<std::string_view> removed) {
    std::string result(value);
    for (const std::string_view text : removed) result = Replace(result, text, "");
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a == b || Culture::ToLowerInvariant(a) == Culture::ToLowerInvariant(b);
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // The plus of "+-5" stays, since dropping it would leave a valid "-5".
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseNumber<int>(text);
}

}  // namespace rz
