#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/QuietMark.h"

namespace rz {

/// Change callbacks per key, and wildcard callbacks that hear of every key.
///
/// `Invoke` walks the live lists: a callback subscribed meanwhile is called too, and one that unsubscribes itself
/// makes the next be passed over. Every booking invokes one of these. Keys of an enumeration with small values find
/// their list through a table by value; other keys are searched, as few of them have listeners.
///
/// A keyed callback may come with a `QuietMark` of its owner: while the mark is set, a call would change nothing, and
/// the callback is passed over without reaching its owner.
template <class K>
class EventDictionary {
public:
    using Action = Delegate<>;
    using Wildcard = Delegate<K>;

    void Subscribe(K key, Action action, const QuietMark* quiet = nullptr) {
        const std::size_t index = IndexOf(key);
        if (index == entries.size()) AddEntry(key);
        entries[index].Actions.push_back(action);
        entries[index].Marks.push_back(quiet ? quiet->Byte() : &QuietMark::NEVER);
    }
    void Subscribe(Wildcard action) { proxies.push_back(action); }

    /// Removes the first matching subscription, if there is one.
    void Unsubscribe(K key, Action action) {
        const std::size_t index = IndexOf(key);
        if (index == entries.size()) return;
        Entry& entry = entries[index];
        const auto found = std::ranges::find(entry.Actions, action);
        if (found == entry.Actions.end()) return;
        entry.Marks.erase(entry.Marks.begin() + (found - entry.Actions.begin()));
        entry.Actions.erase(found);
    }
    void Unsubscribe(Wildcard action) {
        const auto found = std::ranges::find(proxies, action);
        if (found != proxies.end()) proxies.erase(found);
    }

    template <auto Method, class Owner>
    void Subscribe(K key, Owner* owner, const QuietMark* quiet = nullptr) {
        Subscribe(key, Action::Bind<Method>(owner), quiet);
    }
    template <auto Method, class Owner>
    void Unsubscribe(K key, Owner* owner) {
        Unsubscribe(key, Action::Bind<Method>(owner));
    }
    template <auto Method, class Owner>
    void Subscribe(Owner* owner) {
        Subscribe(Wildcard::template Bind<Method>(owner));
    }
    template <auto Method, class Owner>
    void Unsubscribe(Owner* owner) {
        Unsubscribe(Wildcard::template Bind<Method>(owner));
    }

    /// Calls the wildcards, then the key's own callbacks, each in the order of their subscription.
    void Invoke(K key) const {
        for (std::size_t i = 0; i < proxies.size(); ++i) {
            const Wildcard action = proxies[i];
            action(key);
        }
        const std::size_t index = IndexOf(key);
        if (index == entries.size()) return;
        // The marks are read first, and a callback only when its owner is not quiet. The list is looked up again only
        // after a call, the one thing that can change it.
        const std::uint8_t* const* marks = entries[index].Marks.data();
        std::size_t count = entries[index].Marks.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (*marks[i] != 0) continue;
            const Action action = entries[index].Actions[i];
            action();
            if (index >= entries.size()) return;
            marks = entries[index].Marks.data();
            count = entries[index].Marks.size();
        }
    }

    void Clear() {
        entries.clear();
        proxies.clear();
        positions.clear();
    }

private:
    static constexpr bool BY_VALUE = std::is_enum_v<K>;
    /// Keys from here on, and negative ones, are searched.
    static constexpr std::size_t TABLE_LIMIT = 1024;

    struct Entry {
        K Key;
        std::vector<Action> Actions;
        /// Beside each action, the byte of its owner's mark, or one that is never set.
        std::vector<const std::uint8_t*> Marks;
    };

    /// The entry of the key, or the number of entries when it has none.
    std::size_t IndexOf(K key) const {
        if constexpr (BY_VALUE) {
            if (const auto value = static_cast<std::size_t>(key); value < TABLE_LIMIT) {
                return value < positions.size() && positions[value] != 0 ? positions[value] - std::size_t{1}
                                                                         : entries.size();
            }
        }
        std::size_t index = 0;
        while (index < entries.size() && !(entries[index].Key == key)) ++index;
        return index;
    }

    void AddEntry(K key) {
        entries.push_back({key, {}, {}});
        if constexpr (BY_VALUE) {
            const auto value = static_cast<std::size_t>(key);
            if (value >= TABLE_LIMIT) return;
            if (value >= positions.size()) positions.resize(value + 1, 0);
            positions[value] = static_cast<std::uint32_t>(entries.size());
        }
    }

    std::vector<Entry> entries;
    std::vector<Wildcard> proxies;
    /// By the value of a key below the limit: its entry counted from 1, or 0 for none. Entries are never removed but
    /// all at once.
    std::vector<std::uint32_t> positions;
};

}  // namespace rz
