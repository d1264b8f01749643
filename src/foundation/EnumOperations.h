#pragma once

#include <algorithm>

#include "foundation/text/TextOperations.h"
#include "platform/base/Enum.h"
#include "platform/base/Error.h"

namespace rz {

/// The next higher value; the last stays the last, and a number without a name gives the first.
template <NamedEnum E>
E Next(E value) {
    const std::vector<E>& values = EnumValues<E>();
    const auto found = std::ranges::find(values, value);
    if (found == values.end()) return values.front();
    return found + 1 == values.end() ? value : found[1];
}

/// The next lower value; the first stays the first, and a number without a name gives the first.
template <NamedEnum E>
E Prev(E value) {
    const std::vector<E>& values = EnumValues<E>();
    const auto found = std::ranges::find(values, value);
    return found == values.end() || found == values.begin() ? values.front() : found[-1];
}

/// The value of that name, in any letter case; throws when there is none.
template <NamedEnum E>
E ParseEnum(std::string_view name) {
    for (const EnumTable::Entry& entry : TableOf(E{}).Entries()) {
        if (EqualsIgnoringCase(entry.Name, name)) return static_cast<E>(entry.Value);
    }
    throw Error("{} has no value named \"{}\"", TableOf(E{}).TypeName(), name);
}

// Walks over an enumeration, in ascending order. "Without first" skips the lowest value, which is usually None.
namespace Helper {

template <NamedEnum E>
int EnumCount() {
    return static_cast<int>(EnumValues<E>().size());
}

template <NamedEnum E, class Predicate>
int EnumCount(Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(EnumValues<E>(), predicate));
}

template <NamedEnum E, class Action>
void EnumForEach(Action action) {
    for (const E value : EnumValues<E>()) action(value);
}

template <NamedEnum E, class Action>
void EnumForEachWithoutFirst(Action action) {
    for (const E value : std::span(EnumValues<E>()).subspan(1)) action(value);
}

template <NamedEnum E>
std::vector<E> EnumToArray() {
    return EnumValues<E>();
}

template <NamedEnum E>
std::vector<E> EnumToList() {
    return EnumValues<E>();
}

template <NamedEnum E>
std::vector<E> EnumToArrayWithoutFirst() {
    return {EnumValues<E>().begin() + 1, EnumValues<E>().end()};
}

template <NamedEnum E>
std::string EnumToString(E value) {
    return EnumName(value);
}

}  // namespace Helper
}  // namespace rz
