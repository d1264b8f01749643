#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/base/ScopeExit.h"

namespace rz {

/// The subscriptions of an event, in the order in which they were made, walked without allocating.
///
/// Subscriptions may come and go while they are walked: one that left is passed over, one that came waits for the next
/// walk. A left one only leaves a gap, which is closed once no walk is running. An entry is default-constructible, and
/// reads as false when it is a gap.
template <class Entry>
class Subscriptions {
public:
    void Add(Entry entry) { Entries.push_back(entry); }

    /// The latest entry for which `matches` holds, or null.
    template <class Match>
    Entry* Latest(Match matches) {
        const auto found = std::find_if(Entries.rbegin(), Entries.rend(), matches);
        return found == Entries.rend() ? nullptr : &*found;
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
        std::fill(Entries.begin(), Entries.end(), Entry{});
        HasGaps = true;
        CloseGaps();
    }

    [[nodiscard]] bool Any() const {
        return std::any_of(Entries.begin(), Entries.end(), [](const Entry& entry) { return bool(entry); });
    }

    /// Hands a copy of each entry that was there when the walk began, and is still there, to `visit`.
    template <class Visit>
    void ForEach(Visit visit) {
        ForEachWhere([](const Entry& entry) { return bool(entry); }, visit);
    }

    /// The same for the entries for which `wanted` holds, which must not hold for a gap. It sees each entry in place,
    /// and only a wanted one is copied.
    template <class Wanted, class Visit>
    void ForEachWhere(Wanted wanted, Visit visit) {
        const std::size_t count = Entries.size();
        if (count == 0) return;
        ++Depth;
        const ScopeExit leave([this] {
            --Depth;
            CloseGaps();
        });
        for (std::size_t i = 0; i < count; ++i) {
            if (wanted(Entries[i])) visit(Entry(Entries[i]));
        }
    }

private:
    void CloseGaps() {
        if (!HasGaps || Depth > 0) return;
        std::erase_if(Entries, [](const Entry& entry) { return !entry; });
        HasGaps = false;
    }

    std::vector<Entry> Entries;
    int Depth = 0;
    bool HasGaps = false;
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
