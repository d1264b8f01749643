#pragma once

#include <bitset>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/resources/EnumResource.h"
#include "platform/base/Delegate.h"
#include "platform/base/ScopeExit.h"

namespace rz {

/// An event with a good, whose subscribers each name the goods they care for and hear only of those. The order of the
/// calls is that of the subscriptions, whenever a subscriber began to care for a good; with the shortcuts off, every
/// subscriber hears of every good. Subscribers may come, go and change their goods while it is raised, as with `Event`.
class GoodsEvent {
public:
    using Subscriber = Delegate<EnumResource>;

    void Subscribe(Subscriber subscriber) { Entries.push_back({subscriber, {}}); }

    /// Removes the latest matching subscription, if there is one.
    void Unsubscribe(Subscriber subscriber) {
        Entry* entry = Latest(subscriber);
        if (!entry) return;
        *entry = {};
        HasGaps = true;
        CloseGaps();
    }

    /// Whether the latest matching subscription hears of the good from now on.
    void Care(Subscriber subscriber, EnumResource resource, bool cares) {
        if (Entry* entry = Latest(subscriber)) entry->Goods.set(static_cast<std::size_t>(resource), cares);
    }

    template <auto Method, class Owner>
    void Subscribe(Owner* owner) {
        Subscribe(Subscriber::template Bind<Method>(owner));
    }

    template <auto Method, class Owner>
    void Unsubscribe(Owner* owner) {
        Unsubscribe(Subscriber::template Bind<Method>(owner));
    }

    template <auto Method, class Owner>
    void Care(Owner* owner, EnumResource resource, bool cares) {
        Care(Subscriber::template Bind<Method>(owner), resource, cares);
    }

    void Raise(EnumResource resource) {
        const std::size_t count = Entries.size();
        if (count == 0) return;
        ++Depth;
        const ScopeExit leave([this] {
            --Depth;
            CloseGaps();
        });
        const auto index = static_cast<std::size_t>(resource);
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = Entries[i];
            if (!entry.Call || (Shortcuts::Enabled && !entry.Goods.test(index))) continue;
            const Subscriber call = entry.Call;
            call(resource);
        }
    }

private:
    struct Entry {
        Subscriber Call;
        std::bitset<RESOURCE_INDEX_COUNT> Goods;
    };

    Entry* Latest(Subscriber subscriber) {
        for (auto entry = Entries.rbegin(); entry != Entries.rend(); ++entry) {
            if (entry->Call == subscriber) return &*entry;
        }
        return nullptr;
    }

    void CloseGaps() {
        if (!HasGaps || Depth > 0) return;
        std::erase_if(Entries, [](const Entry& entry) { return !entry.Call; });
        HasGaps = false;
    }

    std::vector<Entry> Entries;
    int Depth = 0;
    bool HasGaps = false;
};

}  // namespace rz
