#pragma once

#include "foundation/collections/ListQueries.h"

// Changes to a list in place. The items that stay keep their order.
namespace rz {

template <class List, class T>
void Fill(List& list, const T& value) {
    std::ranges::fill(list, value);
}

/// Keeps the items that satisfy the predicate, which sees them from the last to the first.
template <class List, class Predicate>
void Filter(List& list, Predicate predicate) {
    for (int i = Items::CountOf(list) - 1; i >= 0; --i) {
        if (!HasIndex(list, i)) continue;
        const auto& item = Items::At(list, i);
        if (!std::invoke(predicate, item) && HasIndex(list, i)) list.erase(list.begin() + i);
    }
}

template <class List, class Mapper>
void ForEachReplace(List& list, Mapper mapper) {
    Items::Walk(list, [&](const auto& item, int position) { list[position] = mapper(item); });
}

/// Does nothing unless both positions lie in the list.
template <class List>
void Swap(List& list, int index1, int index2) {
    if (HasIndex(list, index1) && HasIndex(list, index2)) std::swap(list[index1], list[index2]);
}

/// Inserts before the first item with a greater key, so equal keys stay in the order of their insertion.
template <class List, class Selector>
void InsertSorted(List& list, typename List::value_type value, Selector key) {
    const auto& inserted = Items::View(value);
    const auto valueKey = std::invoke(key, inserted);
    const int position = FindIndex(list, [&](const auto& item) { return valueKey < std::invoke(key, item); });
    list.insert(position < 0 ? list.end() : list.begin() + position, std::move(value));
}

/// The first element that satisfies the predicate; when there is none, `generator()` is appended.
template <class List, class Predicate, class Generator>
typename List::value_type& FindOrCreate(List& list, Predicate predicate, Generator generator) {
    const int position = FindIndex(list, predicate);
    return position >= 0 ? list[position] : list.emplace_back(generator());
}

/// Removes the element at a position and returns it; the default outside the list.
template <class List>
typename List::value_type PopAt(List& list, int position) {
    if (!HasIndex(list, position)) return {};
    typename List::value_type item = std::move(list[position]);
    list.erase(list.begin() + position);
    return item;
}

/// Removes the first element.
template <class List>
typename List::value_type Pop(List& list) {
    return PopAt(list, 0);
}

template <class List>
typename List::value_type PopLast(List& list) {
    return PopAt(list, Items::CountOf(list) - 1);
}

template <class List>
bool TryPop(List& list, typename List::value_type& result) {
    const bool hasItem = !list.empty();
    result = Pop(list);
    return hasItem;
}

template <class T, class Sequence>
void AddRange(std::vector<T>& list, const Sequence& items) {
    for (const auto& item : items) list.push_back(Items::View(item));
}

}  // namespace rz
