#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rz {

/// The text without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The number that the whole text spells, whatever the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map that is searched by `string_view` without a copy. Its order must never show.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace rz
