/*
 * Stores entries in numbered slots and finds them through hash buckets, each of which heads a
 * chain of slot indices. Walks go through the slots in index order and skip the free ones, so the
 * order does not depend on hashes. Freed slots form a second chain through the same `Next` field,
 * and `Insert` takes from it before it appends. Lookups share `IndexOf`, and new keys enter
 * through `Insert`, which relies on its callers to know that the key is absent.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/collections/KeyTraits.h"

namespace rz {

/// A hash map that iterates in insertion order, because that order shows in saves, lists and random draws. A key
/// added after a removal takes the most recently freed place.
///
/// References to values stay valid until their key is removed, and a walk survives changes made meanwhile.
template <class K, class V>
class Dictionary {
    using KeyView = typename KeyTraits<K>::View;

public:
    using Entry = std::pair<const K, V>;
    using key_type = K;
    using mapped_type = V;
    using value_type = Entry;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }
    // The copy is packed: free slots are not carried over. A key added next goes to the end of the
    // copy, while in the original it would fill a freed place.
    Dictionary(const Dictionary& other) requires std::is_copy_constructible_v<V> {
        for (const auto& [key, value] : other) Insert(key, value);
    }
    // The source is left as an empty dictionary that can be used again.
    Dictionary(Dictionary&& other) noexcept { SwapWith(other); }
    // The parameter is already a copy or a moved value, so assigning a dictionary to itself does
    // no harm, and the old content dies with the parameter.
    Dictionary& operator=(Dictionary other) noexcept {
        SwapWith(other);
        return *this;
    }

    int Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    bool ContainsKey(KeyView key) const { return IndexOf(key) != NONE; }

    /// The stored value, or null.
    V* Find(KeyView key) { return ValueAt(IndexOf(key)); }
    const V* Find(KeyView key) const { return ValueAt(IndexOf(key)); }
    bool TryGetValue(KeyView key, V& value) const {
        const V* found = Find(key);
        // A miss overwrites `value` with the default instead of leaving it alone.
        value = found ? *found : V{};
        return found != nullptr;
    }
    V GetValueOrDefault(KeyView key, V defaultValue = V{}) const {
        const V* found = Find(key);
        return found ? *found : defaultValue;
    }

    /// The value of a key that must be there.
    V& At(KeyView key) { return Require(key); }
    const V& At(KeyView key) const { return Require(key); }
    /// Reads like `At`; writing goes through `Set`.
    const V& operator[](KeyView key) const { return Require(key); }

    /// Adds a key that must not be there yet.
    V& Add(KeyView key, V value) {
        if (ContainsKey(key)) ThrowRepeatedKey(KeyTraits<K>::Describe(key));
        return Insert(key, std::move(value));
    }
    /// Adds the key or replaces its value.
    V& Set(KeyView key, V value) {
        // Replacing a value keeps its place in the order and its address.
        if (V* found = Find(key)) return *found = std::move(value);
        return Insert(key, std::move(value));
    }
    /// The value of the key, default-constructed first when the key is new.
    V& GetOrAdd(KeyView key) {
        if (V* found = Find(key)) return *found;
        return Insert(key, V{});
    }

    bool Remove(KeyView key) {
        const int index = IndexOf(key);
        if (index == NONE) return false;
        // `link` points at whichever int leads to the slot, the bucket head or the `Next` of its
        // predecessor, so both cases are unlinked alike.
        int* link = &buckets[BucketOf(key)];
        while (*link != index) link = &slots[*link].Next;
        *link = std::exchange(slots[index].Next, firstFree);
        // The last slot freed is the first reused: after removing slots 1 and 3, new keys take 3,
        // then 1.
        firstFree = index;
        --count;
        // The entry is destroyed last, because `key` may refer to the key inside it and is still
        // needed for the bucket above.
        slots[index].Content.reset();
        return true;
    }
    void Clear() { *this = Dictionary(); }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const Entry& entry : *this) keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const Entry& entry : *this) values.push_back(entry.second);
        return values;
    }

    template <class Item>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using reference = Item&;
        using pointer = Item*;

        Iterator() = default;
        // The index starts at -1, so the increment lands on the first used slot, or on the end if
        // there is none.
        explicit Iterator(const Dictionary* owner) : owner(owner) { ++*this; }

        Item& operator*() const { return *owner->slots[index].Content; }
        Item* operator->() const { return &**this; }
        Iterator& operator++() {
            // Steps by index, not by pointer, so the slots may be reallocated and the current
            // entry removed during a walk. A key added meanwhile is visited only if its slot lies
            // ahead.
            index = owner->NextUsed(index);
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }
        // The end iterator has no owner, so only the indices are compared.
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        const Dictionary* owner = nullptr;
        int index = NONE;
    };

    Iterator<Entry> begin() { return Iterator<Entry>(this); }
    Iterator<Entry> end() { return {}; }
    Iterator<const Entry> begin() const { return Iterator<const Entry>(this); }
    Iterator<const Entry> end() const { return {}; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

private:
    static constexpr int NONE = -1;
    static constexpr std::size_t FIRST_BUCKET_COUNT = 8;

    struct Slot {
        // Held on the heap so that the entry keeps its address when `slots` grows. Null marks a
        // free slot.
        std::unique_ptr<Entry> Content;
        /// The next slot of the same bucket, or the next free slot.
        int Next = NONE;
    };

    // The mask needs a power of two, which starting at 8 and doubling ensures. With 8 buckets a
    // spread hash of 13 falls into 13 & 7 = 5.
    std::size_t BucketOf(KeyView key) const { return SpreadHash(KeyTraits<K>::Hash(key)) & (buckets.size() - 1); }

    int IndexOf(KeyView key) const {
        // Before the first insertion there are no buckets to index, so this test must come before
        // `BucketOf`.
        if (count == 0) return NONE;
        int index = buckets[BucketOf(key)];
        while (index != NONE && !(slots[index].Content->first == key)) index = slots[index].Next;
        return index;
    }

    int NextUsed(int index) const {
        while (++index < static_cast<int>(slots.size())) {
            if (slots[index].Content) return index;
        }
        return NONE;
    }

    V* ValueAt(int index) const { return index == NONE ? nullptr : &slots[index].Content->second; }

    V& Require(KeyView key) const {
        V* found = ValueAt(IndexOf(key));
        if (!found) ThrowKeyNotFound(KeyTraits<K>::Describe(key));
        return *found;
    }

    V& Insert(KeyView key, V value) {
        // The entry is built before the table is touched, so a key or value that throws while
        // being constructed changes nothing.
        auto entry = std::make_unique<Entry>(K(key), std::move(value));
        // The first key creates 8 buckets and the ninth doubles them to 16. This has to precede
        // `Link`, which needs a bucket to write to.
        if (static_cast<std::size_t>(count) == buckets.size()) Grow();
        int index = firstFree;
        if (index == NONE) {
            index = static_cast<int>(slots.size());
            slots.emplace_back();
        } else {
            // Must be read before `Link` reuses `Next` for the bucket chain, or the rest of the
            // free chain would be lost.
            firstFree = slots[index].Next;
        }
        slots[index].Content = std::move(entry);
        Link(index);
        ++count;
        return slots[index].Content->second;
    }

    // Puts the slot at the head of its bucket's chain.
    void Link(int index) { slots[index].Next = std::exchange(buckets[BucketOf(slots[index].Content->first)], index); }

    void Grow() {
        buckets.assign(buckets.empty() ? FIRST_BUCKET_COUNT : buckets.size() * 2, NONE);
        // Relinks used slots only, so the free chain stays intact.
        for (int index = NextUsed(NONE); index != NONE; index = NextUsed(index)) Link(index);
    }

    void SwapWith(Dictionary& other) noexcept {
        slots.swap(other.slots);
        buckets.swap(other.buckets);
        std::swap(firstFree, other.firstFree);
        std::swap(count, other.count);
    }

    std::vector<Slot> slots;
    std::vector<int> buckets;
    int firstFree = NONE;
    int count = 0;
};

}  // namespace rz
