#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/Subscriptions.h"

namespace rz {

/// Calls its subscribers in the order in which they subscribed, without allocating.
///
/// Subscribers may come and go while it is raised: one that left is not called any more, one that came waits for the
/// next time. Subscribing twice means being called twice. An owner unsubscribes before it dies.
template <class... Args>
class Event : public MethodSubscriptions<Event<Args...>, Delegate<Args...>> {
public:
    using Subscriber = Delegate<Args...>;

    void Subscribe(Subscriber subscriber) { Subscribers.Add(subscriber); }

    /// Removes the latest matching subscription, if there is one.
    void Unsubscribe(Subscriber subscriber) {
        Subscribers.RemoveLatest([subscriber](Subscriber entry) { return entry == subscriber; });
    }

    using MethodSubscriptions<Event, Subscriber>::Subscribe;
    using MethodSubscriptions<Event, Subscriber>::Unsubscribe;

    void Clear() { Subscribers.Clear(); }

    [[nodiscard]] bool HasSubscribers() const { return Subscribers.Any(); }
    /// Whether a raise would call one subscriber at most, and which: `only`, empty when none.
    [[nodiscard]] bool AtMostOne(Subscriber& only) const { return Subscribers.AtMostOne(only); }

    void Raise(Args... args) {
        Subscribers.ForEach([&](Subscriber subscriber) { subscriber(args...); });
    }

private:
    Subscriptions<Subscriber> Subscribers;
};

}  // namespace rz
