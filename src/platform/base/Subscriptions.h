#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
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
/// Most events have one subscriber or none, so the first entry lies inside and only the others in an array apart: a
/// walk over a single subscription reads nothing but the event, and one over more reads the array straight.
template <class Entry>
class Subscriptions {
public:
    void Add(Entry entry) {
        if (Count == 0) {
            First = entry;
        } else {
            if (!Rest || Count - 1 == RestCapacity()) GrowRest();
            Rest[Count - 1] = entry;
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

    /// Whether there is one entry at most, the gaps included, and which: `only`, a gap when none.
    [[nodiscard]] bool AtMostOne(Entry& only) const {
        if (Count > 1) return false;
        only = First;
        return true;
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
    /// The first entry, then those in the array apart, which holds one fewer than the count.
    Entry& At(std::uint32_t position) { return position == 0 ? First : Rest[position - 1]; }
    const Entry& At(std::uint32_t position) const { return position == 0 ? First : Rest[position - 1]; }

    [[nodiscard]] std::uint32_t RestCapacity() const { return std::uint32_t{1} << RestCapacityLog; }

    /// The first array apart holds two entries; each next one twice as many.
    void GrowRest() {
        const auto log = static_cast<std::uint8_t>(Rest ? RestCapacityLog + 1 : 1);
        auto grown = std::make_unique<Entry[]>(std::size_t{1} << log);
        if (Rest) std::copy_n(Rest.get(), Count - 1, grown.get());
        Rest = std::move(grown);
        RestCapacityLog = log;
    }

    void CloseGaps() {
        if (!HasGaps || Depth > 0) return;
        std::uint32_t kept = 0;
        for (std::uint32_t position = 0; position < Count; ++position) {
            if (!At(position)) continue;
            if (kept != position) At(kept) = At(position);
            ++kept;
        }
        Count = kept;
        if (kept == 0) First = {};
        HasGaps = false;
    }

    Entry First{};
    /// Null until a second entry comes; it keeps its room.
    std::unique_ptr<Entry[]> Rest;
    /// With the gaps that are not closed yet.
    std::uint32_t Count = 0;
    std::uint16_t Depth = 0;
    bool HasGaps = false;
    std::uint8_t RestCapacityLog = 0;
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
