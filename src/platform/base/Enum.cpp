/*
 * Parses the text of an enumeration's declaration into entries sorted by value, which lookups by
 * value search by halving and lookups by name scan in turn.
 */
#include "platform/base/Enum.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace rz {

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : Type(typeName) {
    // Wider than the entries, so counting on past the largest 32-bit value does not overflow.
    std::int64_t next = 0;
    for (const std::string_view item : Split(declaration, ',')) {
        if (Trim(item).empty()) continue;
        const size_t equals = item.find('=');
        // `A = 4, B` gives 4 and 5; base 0 lets the prefix choose hexadecimal.
        if (equals != std::string_view::npos) next = std::stoll(std::string(item.substr(equals + 1)), nullptr, 0);
        Sorted.push_back({static_cast<std::int32_t>(next++), std::string(Trim(item.substr(0, equals)))});
    }
    // Being stable, it leaves names that share a value in declared order, so `Find` by value
    // returns the first.
    std::ranges::stable_sort(Sorted, {}, &Entry::Value);
}

const EnumTable::Entry* EnumTable::Find(std::int32_t value) const {
    const auto found = std::ranges::lower_bound(Sorted, value, {}, &Entry::Value);
    return found != Sorted.end() && found->Value == value ? &*found : nullptr;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(Sorted, name, &Entry::Name);
    return found != Sorted.end() ? &*found : nullptr;
}

}  // namespace rz
