/*
 * Keeps each item as a key of a `Dictionary` whose values are empty, so hashing, lookup and order
 * are the dictionary's. Both filling constructors go through `UnionWith` and so through `Add`,
 * which drops repeats. Iteration wraps the dictionary's iterator and shows only the keys.
 */
#pragma once

#include <variant>

#include "foundation/collections/Dictionary.h"

namespace rz {

/// A set that iterates in insertion order, like `Dictionary`.
template <class T>
class HashSet {
    using Members = Dictionary<T, std::monostate>;
    using View = typename KeyTraits<T>::View;

public:
    using value_type = T;

    HashSet() = default;
    HashSet(std::initializer_list<T> items) { UnionWith(items); }
    explicit HashSet(const std::vector<T>& items) { UnionWith(items); }

    int Count() const { return members.Count(); }
    bool IsEmpty() const { return members.IsEmpty(); }
    bool Contains(View item) const { return members.ContainsKey(item); }
    std::vector<T> ToList() const { return members.Keys(); }

    /// Returns whether the item is new.
    bool Add(View item) {
        // The count tells whether the item was new: adding 5 to {5} leaves it at 1, so the result
        // is false.
        const int before = Count();
        members.GetOrAdd(item);
        return Count() != before;
    }
    template <class Sequence>
    void UnionWith(const Sequence& items) {
        for (const auto& item : items) Add(item);
    }
    bool Remove(View item) { return members.Remove(item); }
    void Clear() { members.Clear(); }

    /// The same items, in any order.
    bool operator==(const HashSet& other) const {
        // One direction is enough, as no item occurs twice: {1, 2, 3} against {1, 2} passes this
        // loop, but the counts 3 and 2 differ.
        for (const T& item : other) {
            if (!Contains(item)) return false;
        }
        return Count() == other.Count();
    }

    class Iterator {
        using Position = typename Members::template Iterator<const typename Members::Entry>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;

        Iterator() = default;
        explicit Iterator(Position position) : position(position) {}

        // Read-only, because an item changed in place would no longer match its hash.
        const T& operator*() const { return position->first; }
        Iterator& operator++() {
            ++position;
            return *this;
        }
        Iterator operator++(int) { return Iterator(position++); }
        bool operator==(const Iterator&) const = default;

    private:
        Position position;
    };
    using const_iterator = Iterator;

    Iterator begin() const { return Iterator(members.begin()); }
    // A default `Position` marks the end, so the loop stops once the dictionary's iterator equals
    // it.
    Iterator end() const { return {}; }
    std::size_t size() const { return members.size(); }
    bool empty() const { return members.empty(); }

private:
    Members members;
};

}  // namespace rz
