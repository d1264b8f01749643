#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/ScopeExit.h"

namespace rz {

/// The subscriptions of an event, in the order in which they were made, walked without allocating.
///
/// Subscriptions may come and go while they are walked: one that left is passed over, one that came waits for the next
/// walk. A left one only leaves a gap, which is closed once no walk is running. An entry is default-constructible, and
/// reads as false when it is a gap.
///
/// Most events have one subscriber or none, so the first entry lies inside and only the others in a list apart: a walk
/// over a single subscription reads nothing but the event.
template <class Entry>
class Subscriptions {
public:
    void Add(Entry entry) {
        if (Count == 0) {
            First = entry;
        } else {
            if (!Rest) Rest = std::make_unique<std::vector<Entry>>();
            Rest->push_back(entry);
        }
        ++Count;
    }

    /// The latest entry for which `matches` holds, or null.
    template <class Match>
    Entry* Latest(Match matches) {
        for (std::uint32_t position = Count; position > 0; --position) {
            if (matches(At(position - 1))) return &At(position - 1);
        }
        return nullptr;
    }

    /// Removes the latest entry for which `matches` holds, if there is one.
    template <class Match>
    void RemoveLatest(Match matches) {
        Entry* entry = Latest(matches);
        if (!entry) return;
        *entry = {};
        HasGaps = true;
        CloseGaps();
    }

    void Clear() {
        for (std::uint32_t position = 0; position < Count; ++position) At(position) = {};
        HasGaps = true;
        CloseGaps();
    }

    [[nodiscard]] bool Any() const {
        for (std::uint32_t position = 0; position < Count; ++position) {
            if (At(position)) return true;
        }
        return false;
    }

    /// Hands a copy of each entry that was there when the walk began, and is still there, to `visit`.
    template <class Visit>
    void ForEach(Visit visit) {
        ForEachWhere([](const Entry& entry) { return bool(entry); }, visit);
    }

    /// The same for the entries for which `wanted` holds, which must not hold for a gap. It sees each entry in place,
    /// and only a wanted one is copied. A visit may make the list apart grow, so each entry is found anew.
    template <class Wanted, class Visit>
    void ForEachWhere(Wanted wanted, Visit visit) {
        const std::uint32_t count = Count;
        if (count == 0) return;
        ++Depth;
        const ScopeExit leave([this] {
            --Depth;
            CloseGaps();
        });
        for (std::uint32_t i = 0; i < count; ++i) {
            const Entry& entry = At(i);
            if (wanted(entry)) visit(Entry(entry));
        }
    }

private:
    /// The first entry, then those in the list apart, which holds one fewer than the count.
    Entry& At(std::uint32_t position) { return position == 0 ? First : (*Rest)[position - 1]; }
    const Entry& At(std::uint32_t position) const { return position == 0 ? First : (*Rest)[position - 1]; }

    void CloseGaps() {
        if (!HasGaps || Depth > 0) return;
        std::uint32_t kept = 0;
        for (std::uint32_t position = 0; position < Count; ++position) {
            if (!At(position)) continue;
            if (kept != position) At(kept) = At(position);
            ++kept;
        }
        Count = kept;
        if (Rest) Rest->resize(kept > 0 ? kept - 1 : 0);
        if (kept == 0) First = {};
        HasGaps = false;
    }

    Entry First{};
    /// Null until a second entry comes.
    std::unique_ptr<std::vector<Entry>> Rest;
    /// With the gaps that are not closed yet.
    std::uint32_t Count = 0;
    std::uint16_t Depth = 0;
    bool HasGaps = false;
};

/// The same, for an event that lies in a storage or a building booked all the time and seldom has a subscriber: it is
/// one pointer, null until the first subscription, and the entries lie behind it in one block together with a value of
/// the event's own (`Shared`), so a walk reads the pointer and one block. Entries are trivially copyable.
template <class Entry, class Shared>
class PackedSubscriptions {
    static_assert(std::is_trivially_copyable_v<Entry> && std::is_trivially_destructible_v<Entry>);

public:
    PackedSubscriptions() = default;
    PackedSubscriptions(const PackedSubscriptions&) = delete;
    PackedSubscriptions& operator=(const PackedSubscriptions&) = delete;
    /// The list left behind is empty, its own value gone with the block.
    PackedSubscriptions(PackedSubscriptions&& other) noexcept : Data(std::exchange(other.Data, nullptr)) {}
    PackedSubscriptions& operator=(PackedSubscriptions&& other) noexcept {
        if (this != &other) {
            Free();
            Data = std::exchange(other.Data, nullptr);
        }
        return *this;
    }
    ~PackedSubscriptions() { Free(); }

    void Add(Entry entry) {
        if (!Data || Data->Size == Data->Capacity) Grow();
        new (EntriesOf(Data) + Data->Size) Entry(entry);
        ++Data->Size;
    }

    /// The event's own value, there from the first subscription on; null before.
    [[nodiscard]] Shared* Value() const { return Data ? &Data->Value : nullptr; }

    /// The latest entry for which `matches` holds, or null.
    template <class Match>
    Entry* Latest(Match matches) {
        if (!Data) return nullptr;
        Entry* const entries = EntriesOf(Data);
        for (std::uint32_t position = Data->Size; position > 0; --position) {
            if (matches(entries[position - 1])) return &entries[position - 1];
        }
        return nullptr;
    }

    /// Removes the latest entry for which `matches` holds, if there is one.
    template <class Match>
    void RemoveLatest(Match matches) {
        Entry* entry = Latest(matches);
        if (!entry) return;
        *entry = {};
        Data->HasGaps = true;
        CloseGaps();
    }

    /// The block and the event's value stay.
    void Clear() {
        if (!Data) return;
        std::fill(EntriesOf(Data), EntriesOf(Data) + Data->Size, Entry{});
        Data->HasGaps = true;
        CloseGaps();
    }

    [[nodiscard]] bool Any() const {
        return Data && std::any_of(EntriesOf(Data), EntriesOf(Data) + Data->Size,
                                   [](const Entry& entry) { return bool(entry); });
    }

    /// Hands a copy of each entry that was there when the walk began, and is still there, to `visit`.
    template <class Visit>
    void ForEach(Visit visit) {
        ForEachWhere([](const Entry& entry) { return bool(entry); }, visit);
    }

    /// The same for the entries for which `wanted` holds, which must not hold for a gap. It sees each entry in place,
    /// and only a wanted one is copied. A visit may make the block grow, so each entry is found through the pointer.
    template <class Wanted, class Visit>
    void ForEachWhere(Wanted wanted, Visit visit) {
        if (!Data) return;
        const std::uint32_t count = Data->Size;
        if (count == 0) return;
        ++Data->Depth;
        const ScopeExit leave([this] {
            --Data->Depth;
            CloseGaps();
        });
        for (std::uint32_t i = 0; i < count; ++i) {
            const Entry& entry = EntriesOf(Data)[i];
            if (wanted(entry)) visit(Entry(entry));
        }
    }

private:
    struct Block {
        Shared Value;
        std::uint32_t Size = 0;
        std::uint32_t Capacity = 0;
        std::uint32_t Depth = 0;
        bool HasGaps = false;
    };
    static_assert(sizeof(Block) % alignof(Entry) == 0 && alignof(Block) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

    static Entry* EntriesOf(Block* block) {
        return std::launder(reinterpret_cast<Entry*>(reinterpret_cast<std::byte*>(block) + sizeof(Block)));
    }

    /// Most of these hold a subscriber or two.
    void Grow() {
        const std::uint32_t capacity = Data ? 2 * Data->Capacity : 2;
        auto* grown = new (::operator new(sizeof(Block) + capacity * sizeof(Entry))) Block;
        grown->Capacity = capacity;
        if (Data) {
            grown->Value = std::move(Data->Value);
            grown->Size = Data->Size;
            grown->Depth = Data->Depth;
            grown->HasGaps = Data->HasGaps;
            std::uninitialized_copy_n(EntriesOf(Data), Data->Size, EntriesOf(grown));
            Free();
        }
        Data = grown;
    }

    void Free() {
        if (!Data) return;
        Data->~Block();
        ::operator delete(Data);
        Data = nullptr;
    }

    void CloseGaps() {
        if (!Data->HasGaps || Data->Depth > 0) return;
        Entry* const entries = EntriesOf(Data);
        Data->Size = static_cast<std::uint32_t>(
            std::remove_if(entries, entries + Data->Size, [](const Entry& entry) { return !entry; }) - entries);
        Data->HasGaps = false;
    }

    Block* Data = nullptr;
};

/// Gives an event, which takes and drops subscribers of type `Subscriber`, the same for an owner's method. The event
/// says `using MethodSubscriptions<...>::Subscribe;` and the same of `Unsubscribe`, beside its own.
template <class Event, class Subscriber>
class MethodSubscriptions {
public:
    template <auto Method, class Owner>
    void Subscribe(Owner* owner) {
        static_cast<Event*>(this)->Subscribe(Subscriber::template Bind<Method>(owner));
    }

    template <auto Method, class Owner>
    void Unsubscribe(Owner* owner) {
        static_cast<Event*>(this)->Unsubscribe(Subscriber::template Bind<Method>(owner));
    }
};

}  // namespace rz
