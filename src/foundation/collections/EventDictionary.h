#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Delegate.h"

namespace rz {

/// Change callbacks per key, and wildcard callbacks that hear of every key.
///
/// `Invoke` walks the live lists: a callback subscribed meanwhile is called too, and one that unsubscribes itself
/// makes the next be passed over. Every booking invokes one of these and few keys have listeners, so the keys are
/// searched rather than hashed.
template <class K>
class EventDictionary {
public:
    using Action = Delegate<>;
    using Wildcard = Delegate<K>;

    void Subscribe(K key, Action action) {
        const std::size_t index = IndexOf(key);
        if (index == entries.size()) entries.push_back({key, {}});
        entries[index].Actions.push_back(action);
    }
    void Subscribe(Wildcard action) { proxies.push_back(action); }

    /// Removes the first matching subscription, if there is one.
    void Unsubscribe(K key, Action action) {
        if (const std::size_t index = IndexOf(key); index < entries.size()) RemoveFirst(entries[index].Actions, action);
    }
    void Unsubscribe(Wildcard action) { RemoveFirst(proxies, action); }

    template <auto Method, class Owner>
    void Subscribe(K key, Owner* owner) {
        Subscribe(key, Action::Bind<Method>(owner));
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
        for (std::size_t i = 0; index < entries.size() && i < entries[index].Actions.size(); ++i) {
            const Action action = entries[index].Actions[i];
            action();
        }
    }

    void Clear() {
        entries.clear();
        proxies.clear();
    }

private:
    struct Entry {
        K Key;
        std::vector<Action> Actions;
    };

    std::size_t IndexOf(K key) const {
        std::size_t index = 0;
        while (index < entries.size() && !(entries[index].Key == key)) ++index;
        return index;
    }

    template <class Callback>
    static void RemoveFirst(std::vector<Callback>& callbacks, Callback callback) {
        const auto found = std::ranges::find(callbacks, callback);
        if (found != callbacks.end()) callbacks.erase(found);
    }

    std::vector<Entry> entries;
    std::vector<Wildcard> proxies;
};

}  // namespace rz
