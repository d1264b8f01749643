#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/Delegate.h"
#include "platform/base/QuietMark.h"
#include "platform/base/Subscriptions.h"

namespace rz {

/// An `Event` whose subscribers may come with a `QuietMark`: while it is set, a call would change nothing, and the
/// subscriber is passed over without reaching its owner. Each subscription holds the mark's byte beside it, so only
/// events whose subscribers are often quiet are of this kind. The event counts its awake subscribers, the marked ones
/// with their marks' help, and while none is awake, a raise reads no subscription at all.
///
/// It is one pointer, which is null until something subscribes: storages, booked all the time, keep it beside their
/// slots. The count lies behind it with the subscriptions.
template <class... Args>
class QuietEvent : public MethodSubscriptions<QuietEvent<Args...>, Delegate<Args...>> {
public:
    using Subscriber = Delegate<Args...>;

    QuietEvent() = default;
    QuietEvent(const QuietEvent&) = delete;
    QuietEvent& operator=(const QuietEvent&) = delete;
    /// The counts go with the subscriptions, as their marks count into them; the event left behind starts afresh.
    QuietEvent(QuietEvent&& other) noexcept = default;
    QuietEvent& operator=(QuietEvent&& other) noexcept = default;
    ~QuietEvent() = default;

    void Subscribe(Subscriber subscriber, const QuietMark* quiet = nullptr) {
        Subscribers.Add({subscriber, quiet ? quiet->Byte() : &QuietMark::NEVER, quiet});
        AwakeCount& awake = *Subscribers.Value();
        if (!quiet) {
            if (awake) ++awake.Value();
            return;
        }
        if (!awake) {
            // The first marked subscriber: from now on the event counts, the plain ones that are there included.
            awake = AwakeCount::New();
            Subscribers.ForEach([&awake](const Entry& entry) { awake.Value() += entry.Mark ? 0 : 1; });
        }
        quiet->Count(awake);
        if (!quiet->IsSet()) ++awake.Value();
    }

    /// Removes the latest matching subscription, if there is one.
    void Unsubscribe(Subscriber subscriber) {
        const auto matches = [subscriber](const Entry& entry) { return entry.Call == subscriber; };
        const Entry* entry = Subscribers.Latest(matches);
        if (!entry) return;
        Forget(*entry);
        Subscribers.RemoveLatest(matches);
    }

    using MethodSubscriptions<QuietEvent, Subscriber>::Subscribe;
    using MethodSubscriptions<QuietEvent, Subscriber>::Unsubscribe;

    template <auto Method, class Owner>
    void Subscribe(Owner* owner, const QuietMark* quiet) {
        Subscribe(Subscriber::template Bind<Method>(owner), quiet);
    }

    /// The marks of the subscriptions dropped here, and of those dropped by a move or with the event, keep counting
    /// into a count that nothing reads any more: only the subscriber that leaves by itself is sure to have its mark.
    void Clear() {
        Subscribers.Clear();
        if (AwakeCount* awake = Subscribers.Value()) *awake = AwakeCount();
    }

    [[nodiscard]] bool HasSubscribers() const { return Subscribers.Any(); }

    void Raise(Args... args) {
        const AwakeCount* awake = Subscribers.Value();
        if (!awake || (*awake && awake->Value() == 0)) return;
        Subscribers.ForEachWhere([](const Entry& entry) { return *entry.Quiet == 0; },
                                 [&](const Entry& entry) { entry.Call(args...); });
    }

private:
    struct Entry {
        Subscriber Call;
        /// Never null: a gap is always quiet.
        const std::uint8_t* Quiet = &QuietMark::ALWAYS;
        /// Null without one. Read only when its subscriber leaves.
        const QuietMark* Mark = nullptr;

        explicit operator bool() const { return bool(Call); }
    };

    /// Takes a subscription that goes out of the counts.
    void Forget(const Entry& entry) {
        AwakeCount& awake = *Subscribers.Value();
        if (!awake) return;
        if (!entry.Mark) {
            --awake.Value();
            return;
        }
        if (!entry.Mark->IsSet()) --awake.Value();
        entry.Mark->StopCounting(awake);
    }

    /// The count, null until the first marked subscriber comes, as most of these never have one; from then on, the
    /// subscriptions without a mark, which are always awake, and the marked ones whose mark is clear.
    PackedSubscriptions<Entry, AwakeCount> Subscribers;
};

}  // namespace rz
