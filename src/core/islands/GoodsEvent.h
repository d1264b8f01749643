#pragma once

#include <bitset>

#include "core/clock/Shortcuts.h"
#include "core/resources/EnumResource.h"
#include "platform/base/Delegate.h"
#include "platform/base/Subscriptions.h"

namespace rz {

/// An event with a good, whose subscribers each name the goods they care for and hear only of those. The order of the
/// calls is that of the subscriptions, whenever a subscriber began to care for a good; with the shortcuts off, every
/// subscriber hears of every good. Subscribers may come, go and change their goods while it is raised, as with `Event`.
class GoodsEvent : public MethodSubscriptions<GoodsEvent, Delegate<EnumResource>> {
public:
    using Subscriber = Delegate<EnumResource>;

    void Subscribe(Subscriber subscriber) { Entries.Add({subscriber, {}}); }

    /// Removes the latest matching subscription, if there is one.
    void Unsubscribe(Subscriber subscriber) { Entries.RemoveLatest(Calling{subscriber}); }

    /// Whether the latest matching subscription hears of the good from now on.
    void Care(Subscriber subscriber, EnumResource resource, bool cares) {
        if (Entry* entry = Entries.Latest(Calling{subscriber}))
            entry->Goods.set(static_cast<std::size_t>(resource), cares);
    }

    using MethodSubscriptions<GoodsEvent, Subscriber>::Subscribe;
    using MethodSubscriptions<GoodsEvent, Subscriber>::Unsubscribe;

    template <auto Method, class Owner>
    void Care(Owner* owner, EnumResource resource, bool cares) {
        Care(Subscriber::template Bind<Method>(owner), resource, cares);
    }

    void Raise(EnumResource resource) {
        const auto index = static_cast<std::size_t>(resource);
        Entries.ForEach([resource, index](const Entry& entry) {
            if (!Shortcuts::Enabled || entry.Goods.test(index)) entry.Call(resource);
        });
    }

private:
    struct Entry {
        Subscriber Call;
        std::bitset<RESOURCE_INDEX_COUNT> Goods;

        explicit operator bool() const { return bool(Call); }
    };

    /// Picks the entries of one subscriber.
    struct Calling {
        Subscriber Wanted;

        bool operator()(const Entry& entry) const { return entry.Call == Wanted; }
    };

    Subscriptions<Entry> Entries;
};

}  // namespace rz
