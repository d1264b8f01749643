#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/resources/EnumResource.h"
#include "platform/base/Delegate.h"
#include "platform/base/QuietMark.h"
#include "platform/base/Subscriptions.h"

namespace rz {

/// An event with a good, whose subscribers each name the goods they care for and hear only of those. The order of the
/// calls is that of the subscriptions, whenever a subscriber began to care for a good; with the shortcuts off, every
/// subscriber hears of every good. Subscribers may come, go and change their goods while it is raised, as with `Event`.
///
/// Who cares for what is one short sorted list of pairs, so a raise reads little beside the subscribers it calls. A
/// subscriber may come with a `QuietMark`: while it is set, a call would change nothing, and the subscriber is passed
/// over.
class GoodsEvent : public MethodSubscriptions<GoodsEvent, Delegate<EnumResource>> {
public:
    using Subscriber = Delegate<EnumResource>;

    void Subscribe(Subscriber subscriber, const QuietMark* quiet = nullptr) {
        GrowGently(Entries);
        Entries.push_back({subscriber, quiet ? quiet->Byte() : &QuietMark::NEVER});
    }

    /// Removes the latest matching subscription, if there is one.
    void Unsubscribe(Subscriber subscriber) {
        const std::size_t position = Latest(subscriber);
        if (position == Entries.size()) return;
        std::erase_if(Interests, [position](std::uint32_t pair) { return PositionOf(pair) == position; });
        ++Changes;
        Entries[position] = {};
        HasGaps = true;
        CloseGaps();
    }

    /// Whether the latest matching subscription hears of the good from now on.
    void Care(Subscriber subscriber, EnumResource resource, bool cares) {
        const std::size_t position = Latest(subscriber);
        if (position == Entries.size()) return;
        const std::uint32_t pair = Pair(static_cast<std::size_t>(resource), position);
        const auto found = std::ranges::lower_bound(Interests, pair);
        const bool cared = found != Interests.end() && *found == pair;
        if (cares && !cared) {
            const auto at = found - Interests.begin();
            GrowGently(Interests);
            Interests.insert(Interests.begin() + at, pair);
            ++Changes;
        }
        if (!cares && cared) {
            Interests.erase(found);
            ++Changes;
        }
    }

    using MethodSubscriptions<GoodsEvent, Subscriber>::Subscribe;
    using MethodSubscriptions<GoodsEvent, Subscriber>::Unsubscribe;

    template <auto Method, class Owner>
    void Subscribe(Owner* owner, const QuietMark* quiet) {
        Subscribe(Subscriber::template Bind<Method>(owner), quiet);
    }

    template <auto Method, class Owner>
    void Care(Owner* owner, EnumResource resource, bool cares) {
        Care(Subscriber::template Bind<Method>(owner), resource, cares);
    }

    void Raise(EnumResource resource) {
        const std::size_t count = Entries.size();
        const auto good = static_cast<std::size_t>(resource);
        if (!Shortcuts::Enabled) {
            if (count == 0) return;
            const Walk walk(*this);
            for (std::size_t position = 0; position < count; ++position) Call(position, resource);
            return;
        }
        auto pair = std::ranges::lower_bound(Interests, Pair(good, 0));
        if (pair == Interests.end() || GoodOf(*pair) != good || PositionOf(*pair) >= count) return;
        const Walk walk(*this);
        while (pair != Interests.end() && GoodOf(*pair) == good && PositionOf(*pair) < count) {
            const std::size_t position = PositionOf(*pair);
            const std::uint32_t changes = Changes;
            Call(position, resource);
            // A subscriber that changed who cares moved the pairs: the next one is found again.
            pair = changes == Changes ? pair + 1 : std::ranges::upper_bound(Interests, Pair(good, position));
        }
    }

private:
    /// The rest of a pair is the good.
    static constexpr std::size_t POSITION_BITS = 24;
    static constexpr std::size_t GROWTH = 4;
    static_assert(RESOURCE_INDEX_COUNT <= std::size_t{1} << (32 - POSITION_BITS));

    struct Entry {
        Subscriber Call;
        /// Never null: a gap is always quiet.
        const std::uint8_t* Quiet = &QuietMark::ALWAYS;
    };

    /// Every field has one of these, and most of the lists stop growing once the buildings around stand: they grow by a
    /// few at a time rather than double.
    template <class T>
    static void GrowGently(std::vector<T>& list) {
        if (list.size() == list.capacity()) list.reserve(list.size() + GROWTH);
    }

    /// A good and the position of a subscription that cares for it, ordered by the good and then the position.
    static std::uint32_t Pair(std::size_t good, std::size_t position) {
        return static_cast<std::uint32_t>(good << POSITION_BITS | position);
    }
    static std::size_t GoodOf(std::uint32_t pair) { return pair >> POSITION_BITS; }
    static std::size_t PositionOf(std::uint32_t pair) { return pair & ((std::uint32_t{1} << POSITION_BITS) - 1); }

    /// While a raise runs, gaps stay where they are.
    class [[nodiscard]] Walk {
    public:
        explicit Walk(GoodsEvent& event) : Event(event) { ++Event.Depth; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            --Event.Depth;
            Event.CloseGaps();
        }

    private:
        GoodsEvent& Event;
    };

    void Call(std::size_t position, EnumResource resource) const {
        if (*Entries[position].Quiet != 0) return;
        const Subscriber call = Entries[position].Call;
        call(resource);
    }

    /// The position of the latest matching subscription, or the number of them.
    [[nodiscard]] std::size_t Latest(Subscriber subscriber) const {
        for (std::size_t position = Entries.size(); position > 0; --position) {
            if (Entries[position - 1].Call == subscriber) return position - 1;
        }
        return Entries.size();
    }

    /// Moves the subscriptions that are left over the gaps, and their pairs with them.
    void CloseGaps() {
        if (!HasGaps || Depth > 0) return;
        // The pairs of a gap are gone already; the others keep their order, each moving down by the gaps before it.
        std::vector<std::uint32_t> moved(Entries.size(), 0);
        std::size_t kept = 0;
        for (std::size_t position = 0; position < Entries.size(); ++position) {
            if (!Entries[position].Call) continue;
            moved[position] = static_cast<std::uint32_t>(kept);
            Entries[kept++] = Entries[position];
        }
        for (std::uint32_t& pair : Interests) pair = Pair(GoodOf(pair), moved[PositionOf(pair)]);
        Entries.resize(kept);
        HasGaps = false;
    }

    std::vector<Entry> Entries;
    /// Sorted: one pair for each subscription and good it cares for.
    std::vector<std::uint32_t> Interests;
    /// Counts the changes of `Interests`, so that a raise knows when to find its place again.
    std::uint32_t Changes = 0;
    std::uint16_t Depth = 0;
    bool HasGaps = false;
};

}  // namespace rz
