#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/ScopeExit.h"

namespace rz {

/// Calls its subscribers in the order in which they subscribed, without allocating.
///
/// Subscribers may come and go while it is raised: one that left is not called any more, one that came waits for the
/// next time. Subscribing twice means being called twice. An owner unsubscribes before it dies.
template <class... Args>
class Event {
public:
    using Subscriber = Delegate<Args...>;

    void Subscribe(Subscriber subscriber) { Subscribers.push_back(subscriber); }

    /// Removes the latest matching subscription, if there is one.
    void Unsubscribe(Subscriber subscriber) {
        const auto found = std::find(Subscribers.rbegin(), Subscribers.rend(), subscriber);
        if (found == Subscribers.rend()) return;
        *found = {};
        HasGaps = true;
        CloseGaps();
    }

    template <auto Method, class Owner>
    void Subscribe(Owner* owner) {
        Subscribe(Subscriber::template Bind<Method>(owner));
    }

    template <auto Method, class Owner>
    void Unsubscribe(Owner* owner) {
        Unsubscribe(Subscriber::template Bind<Method>(owner));
    }

    void Clear() {
        std::fill(Subscribers.begin(), Subscribers.end(), Subscriber{});
        HasGaps = true;
        CloseGaps();
    }

    [[nodiscard]] bool HasSubscribers() const {
        return std::any_of(Subscribers.begin(), Subscribers.end(), [](Subscriber s) { return bool(s); });
    }

    void Raise(Args... args) {
        const size_t count = Subscribers.size();
        if (count == 0) return;
        ++Depth;
        const ScopeExit leave([this] {
            --Depth;
            CloseGaps();
        });
        for (size_t i = 0; i < count; ++i) {
            if (const Subscriber subscriber = Subscribers[i]) subscriber(args...);
        }
    }

private:
    void CloseGaps() {
        if (!HasGaps || Depth > 0) return;
        std::erase(Subscribers, Subscriber{});
        HasGaps = false;
    }

    std::vector<Subscriber> Subscribers;
    int Depth = 0;
    bool HasGaps = false;
};

}  // namespace rz
