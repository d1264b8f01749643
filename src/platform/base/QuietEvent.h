#pragma once

#include <cstdint>

#include "platform/base/Delegate.h"
#include "platform/base/QuietMark.h"
#include "platform/base/Subscriptions.h"

namespace rz {

/// An `Event` whose subscribers may come with a `QuietMark`: while it is set, a call would change nothing, and the
/// subscriber is passed over without reaching its owner. Each subscription holds the mark's byte beside it, so only
/// events whose subscribers are often quiet are of this kind.
template <class... Args>
class QuietEvent : public MethodSubscriptions<QuietEvent<Args...>, Delegate<Args...>> {
public:
    using Subscriber = Delegate<Args...>;

    void Subscribe(Subscriber subscriber, const QuietMark* quiet = nullptr) {
        Subscribers.Add({subscriber, quiet ? quiet->Byte() : &QuietMark::NEVER});
    }

    /// Removes the latest matching subscription, if there is one.
    void Unsubscribe(Subscriber subscriber) {
        Subscribers.RemoveLatest([subscriber](const Entry& entry) { return entry.Call == subscriber; });
    }

    using MethodSubscriptions<QuietEvent, Subscriber>::Subscribe;
    using MethodSubscriptions<QuietEvent, Subscriber>::Unsubscribe;

    template <auto Method, class Owner>
    void Subscribe(Owner* owner, const QuietMark* quiet) {
        Subscribe(Subscriber::template Bind<Method>(owner), quiet);
    }

    void Clear() { Subscribers.Clear(); }

    [[nodiscard]] bool HasSubscribers() const { return Subscribers.Any(); }

    void Raise(Args... args) {
        Subscribers.ForEachWhere([](const Entry& entry) { return *entry.Quiet == 0; },
                                 [&](const Entry& entry) { entry.Call(args...); });
    }

private:
    struct Entry {
        Subscriber Call;
        /// Never null: a gap is always quiet.
        const std::uint8_t* Quiet = &QuietMark::ALWAYS;

        explicit operator bool() const { return bool(Call); }
    };

    Subscriptions<Entry> Subscribers;
};

}  // namespace rz
