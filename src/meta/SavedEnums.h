#pragma once

#include <utility>

#include "foundation/collections/Dictionary.h"
#include "foundation/collections/HashSet.h"
#include "platform/base/Enum.h"
#include "platform/base/Error.h"

// Any integer can come out of a save. One that names no value must fail the load, not a dialog hours later.
namespace rz {

template <NamedEnum E>
void RequireDefined(E value) {
    if (!IsDefined(value)) throw Error("{} is no value of {}", ToInt(value), TableOf(value).TypeName());
}

constexpr void RequireDefined(int /*count*/) {}

template <class First, class Second>
void RequireDefined(const std::pair<First, Second>& pair) {
    RequireDefined(pair.first);
    RequireDefined(pair.second);
}

template <class T>
void RequireDefined(const HashSet<T>& set) {
    for (const T& item : set) RequireDefined(item);
}

template <class K, class V>
void RequireDefined(const Dictionary<K, V>& dictionary) {
    for (const auto& [key, value] : dictionary) {
        RequireDefined(key);
        RequireDefined(value);
    }
}

}  // namespace rz
