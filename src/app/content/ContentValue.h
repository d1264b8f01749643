#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rz {

/// A value of a content file that knows where it was written. Unlike a TOML table it keeps its members in the
/// author's order, which is the order of costs, needs and menus in the game.
struct ContentValue {
    struct Table {};
    struct Array {};

    /// The member's name; empty for an element of an array.
    std::string Key;
    std::variant<Table, Array, bool, std::int64_t, double, std::string> Data;
    /// The members of a table or the elements of an array.
    std::vector<ContentValue> Children;
    std::shared_ptr<const std::string> File;
    int Line = 0;

    /// The root table of a TOML text. `file` is the name that errors give.
    static ContentValue Parse(std::string_view text, std::string file);

    template <class T>
    [[nodiscard]] bool Is() const {
        return std::holds_alternative<T>(Data);
    }
    [[nodiscard]] const ContentValue* Find(std::string_view key) const;
    [[nodiscard]] ContentValue* Find(std::string_view key);
    /// The member's name as a text value of the same place, for tables whose keys are names themselves.
    [[nodiscard]] ContentValue KeyAsValue() const;

    /// Throws "file:line: record: problem".
    [[noreturn]] void Fail(std::string_view record, std::string_view problem) const;
};

}  // namespace rz
