#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/QuietMark.h"

namespace rz {

/// Change callbacks per key, and wildcard callbacks that hear of every key.
///
/// `Invoke` walks the live lists: a callback subscribed meanwhile is called too, and one that unsubscribes itself
/// makes the next be passed over. Every booking invokes one of these. Keys of an enumeration with small values find
/// their list in a table by value; other keys are searched, as few of them have listeners.
///
/// A keyed callback may come with a `QuietMark` of its owner: while the mark is set, a call would change nothing, and
/// the callback is passed over without reaching its owner. A key's callbacks lie in one list with their marks, so an
/// invocation reads the table's slot and that list. Most of these never have a subscriber, and one without any is a
/// single pointer that an invocation reads.
template <class K>
class EventDictionary {
public:
    using Action = Delegate<>;
    using Wildcard = Delegate<K>;

    void Subscribe(K key, Action action, const QuietMark* quiet = nullptr) {
        Listeners& list = ListFor(key);
        list.Quiet.push_back(quiet ? quiet->Place() : QuietMark::NEVER_PLACE);
        list.Calls.push_back(action);
    }
    void Subscribe(Wildcard action) { TheLists().Proxies.push_back(action); }

    /// Removes the first matching subscription, if there is one.
    void Unsubscribe(K key, Action action) {
        Listeners* list = ListOf(key);
        if (!list) return;
        const auto found = std::ranges::find(list->Calls, action);
        if (found == list->Calls.end()) return;
        list->Quiet.erase(list->Quiet.begin() + (found - list->Calls.begin()));
        list->Calls.erase(found);
    }
    void Unsubscribe(Wildcard action) {
        if (!lists) return;
        std::vector<Wildcard>& proxies = lists->Proxies;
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
        // Most dictionaries never have a subscriber, and a booking asks one of them each time.
        if (lists) InvokeSubscribed(key);
    }

    /// The lists stay where they are, as an invocation may be running.
    void Clear() {
        if (!lists) return;
        lists->ByValue.clear();
        lists->Searched.clear();
        lists->Proxies.clear();
    }

private:
    static constexpr bool BY_VALUE = std::is_enum_v<K>;
    /// Keys from here on, and negative ones, are searched.
    static constexpr std::size_t TABLE_LIMIT = 1024;

    /// A key's callbacks, and beside them, by the same position, the place of each owner's mark or of one that is
    /// never set. An invocation reads every mark and only a few callbacks, so the places lie close together.
    struct Listeners {
        std::vector<std::uint32_t> Quiet;
        std::vector<Action> Calls;
    };

    struct Lists {
        /// By the value of a key below the limit. Lists are never removed but all at once.
        std::vector<Listeners> ByValue;
        std::vector<std::pair<K, Listeners>> Searched;
        std::vector<Wildcard> Proxies;
    };

    void InvokeSubscribed(K key) const {
        for (std::size_t i = 0; i < lists->Proxies.size(); ++i) {
            const Wildcard action = lists->Proxies[i];
            action(key);
        }
        const Listeners* list = ListOf(key);
        if (!list) return;
        // The marks are read first, and a callback only when its owner is not quiet. The list is looked up again only
        // after a call, the one thing that can change it.
        const std::uint8_t* const marks = QuietMark::All();
        const std::uint32_t* quiet = list->Quiet.data();
        std::size_t count = list->Quiet.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (marks[quiet[i]] != 0) continue;
            const Action action = list->Calls[i];
            action();
            list = ListOf(key);
            if (!list) return;
            quiet = list->Quiet.data();
            count = list->Quiet.size();
        }
    }

    Lists& TheLists() {
        if (!lists) lists = std::make_unique<Lists>();
        return *lists;
    }

    static bool InTable(K key) {
        if constexpr (BY_VALUE) {
            return static_cast<std::size_t>(key) < TABLE_LIMIT;
        } else {
            return false;
        }
    }

    /// The key's list, or null when it never had one.
    const Listeners* ListOf(K key) const {
        if (!lists) return nullptr;
        if (InTable(key)) {
            const auto value = static_cast<std::size_t>(key);
            return value < lists->ByValue.size() ? &lists->ByValue[value] : nullptr;
        }
        const auto found = std::ranges::find(lists->Searched, key, &std::pair<K, Listeners>::first);
        return found == lists->Searched.end() ? nullptr : &found->second;
    }
    Listeners* ListOf(K key) { return const_cast<Listeners*>(std::as_const(*this).ListOf(key)); }

    Listeners& ListFor(K key) {
        Lists& all = TheLists();
        if (InTable(key)) {
            const auto value = static_cast<std::size_t>(key);
            if (value >= all.ByValue.size()) all.ByValue.resize(value + 1);
            return all.ByValue[value];
        }
        if (Listeners* list = ListOf(key)) return *list;
        return all.Searched.emplace_back(key, Listeners{}).second;
    }

    /// Null until something subscribes.
    std::unique_ptr<Lists> lists;
};

}  // namespace rz
