#pragma once

#include "foundation/collections/Dictionary.h"
#include "foundation/collections/ListQueries.h"

namespace rz {

/// The value of the key, and whether `generator(key)` had to make it.
template <class K, class V, class Generator>
std::pair<V&, bool> TryGetOrCreate(Dictionary<K, V>& dict, const std::type_identity_t<K>& key, Generator generator) {
    if (V* found = dict.Find(key)) return {*found, false};
    return {dict.Add(key, generator(key)), true};
}

template <class K, class V, class Generator>
V& GetOrCreate(Dictionary<K, V>& dict, const std::type_identity_t<K>& key, Generator generator) {
    return TryGetOrCreate(dict, key, generator).first;
}

template <class K, class V>
V TryGetValue(const Dictionary<K, V>& dict, const std::type_identity_t<K>& key, std::type_identity_t<V> defaultValue) {
    return dict.GetValueOrDefault(key, std::move(defaultValue));
}

/// Appends to the list of a key.
template <class K, class T>
void Add(Dictionary<K, std::vector<T>>& dict, const std::type_identity_t<K>& key, std::type_identity_t<T> value) {
    dict.GetOrAdd(key).push_back(std::move(value));
}

/// The items that satisfy the predicate by their keys, which enter in the order of their first items.
template <class Sequence, class KeyMapper, class Predicate>
auto FilteredGroups(const Sequence& items, KeyMapper keyMapper, Predicate predicate) {
    Dictionary<Selected<Sequence, KeyMapper>, std::vector<Items::Of<Sequence>>> groups;
    ForEach(items, [&](const auto& item) {
        if (std::invoke(predicate, item)) Add(groups, std::invoke(keyMapper, item), item);
    });
    return groups;
}

template <class Sequence, class KeyMapper>
auto Groups(const Sequence& items, KeyMapper keyMapper) {
    return FilteredGroups(items, keyMapper, Everything());
}

/// Of items with equal keys the last one counts.
template <class Sequence, class KeyMapper, class ValueMapper>
auto ToDictionary(const Sequence& items, KeyMapper keyMapper, ValueMapper valueMapper) {
    Dictionary<Selected<Sequence, KeyMapper>, Selected<Sequence, ValueMapper>> result;
    ForEach(items, [&](const auto& item) {
        const auto key = std::invoke(keyMapper, item);
        result.Set(key, std::invoke(valueMapper, item));
    });
    return result;
}

}  // namespace rz
