#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enumeration whose names and values are known at run time:
///
///     RZ_ENUM(EnumRegion, None = 0, Normal, Southern, HighSeas = 10);
///
/// A value is a decimal or hexadecimal literal, or left out. Any 32-bit integer can come out of a save, so never index
/// by a value without `IsDefined`.
#define RZ_ENUM(Name, ...)                                         \
    enum class Name : std::int32_t { __VA_ARGS__ };                \
    [[maybe_unused]] inline const ::rz::EnumTable& TableOf(Name) { \
        static const ::rz::EnumTable table(#Name, #__VA_ARGS__);   \
        return table;                                              \
    }                                                              \
    static_assert(true)

namespace rz {

/// The names and values of one enumeration, in ascending order of value.
class EnumTable {
public:
    struct Entry {
        std::int32_t Value;
        std::string Name;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    [[nodiscard]] std::string_view TypeName() const { return Type; }
    [[nodiscard]] std::span<const Entry> Entries() const { return Sorted; }
    [[nodiscard]] const Entry* Find(std::int32_t value) const;
    [[nodiscard]] const Entry* Find(std::string_view name) const;

private:
    std::string_view Type;
    std::vector<Entry> Sorted;
};

template <class E>
concept NamedEnum = requires(E value) {
    TableOf(value);
};

template <class E>
requires std::is_enum_v<E>
constexpr std::int32_t ToInt(E value) {
    return static_cast<std::int32_t>(value);
}

template <NamedEnum E>
bool IsDefined(E value) {
    return TableOf(value).Find(ToInt(value)) != nullptr;
}

/// The value's name; its number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const EnumTable::Entry* entry = TableOf(value).Find(ToInt(value));
    return entry ? entry->Name : std::to_string(ToInt(value));
}

template <NamedEnum E>
std::optional<E> FindEnum(std::string_view name) {
    const EnumTable::Entry* entry = TableOf(E{}).Find(name);
    return entry ? std::optional(static_cast<E>(entry->Value)) : std::nullopt;
}

/// Every value, ascending.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> all;
        for (const EnumTable::Entry& entry : TableOf(E{}).Entries()) all.push_back(static_cast<E>(entry.Value));
        return all;
    }();
    return values;
}

}  // namespace rz
