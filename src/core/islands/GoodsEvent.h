#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/resources/EnumResource.h"
#include "platform/base/Delegate.h"
#include "platform/base/Error.h"
#include "platform/base/QuietMark.h"
#include "platform/base/Subscriptions.h"

namespace rz {

/// An event with a good, whose subscribers each name the goods they care for and hear only of those. The order of the
/// calls is that of the subscriptions, whenever a subscriber began to care for a good; with the shortcuts off, every
/// subscriber hears of every good. Subscribers may come, go and change their goods while it is raised, as with `Event`.
///
/// Who cares for what is one short sorted list of pairs, kept in one block with the subscriptions right behind it; an
/// event nobody listens to has no block. A subscriber may come with a `QuietMark`: while it is set, a call would change
/// nothing, and the subscriber is passed over. Each pair has the address of its subscriber's mark beside it, with the
/// subscriber's position in the word's unused top bits, so a quiet one costs no read of its subscription and an awake
/// one none of the pair.
///
/// A field hears of the goods of every transporter in range but is booked in the few its building holds: the event, one
/// cache line, keeps where the pairs of the last three goods raised lie, so a raise of one of those searches nothing,
/// and the marks of as many of those runs as fit in eight short words, which it then reads inside: each holds the
/// mark's place in the array of all marks and the subscriber's position. By its mark's place, an awake subscriber's
/// call is read from a table that all the events share, as long as every subscription with that mark calls the same; so
/// too in a run whose marks are read in the block.
class GoodsEvent : public MethodSubscriptions<GoodsEvent, Delegate<EnumResource>> {
public:
    using Subscriber = Delegate<EnumResource>;

    GoodsEvent() = default;
    GoodsEvent(const GoodsEvent&) = delete;
    GoodsEvent& operator=(const GoodsEvent&) = delete;

    void Subscribe(Subscriber subscriber, const QuietMark* quiet = nullptr) {
        const std::uint8_t* mark = quiet ? quiet->Byte() : Never();
        if (reinterpret_cast<MarkWord>(mark) >> ADDRESS_BITS != 0)
            throw Error("A mark lies beyond the addresses that an event by good keeps");
        if (EntryCount == EntryCapacity) Resize(Grown(EntryCapacity), PairCapacity);
        Entries()[EntryCount++] = {subscriber, mark};
        KnowCall(mark, subscriber);
    }

    /// Removes the latest matching subscription, if there is one.
    void Unsubscribe(Subscriber subscriber) {
        const std::size_t position = Latest(subscriber);
        if (position == EntryCount) return;
        std::uint32_t* pairs = Pairs();
        MarkWord* marks = Marks();
        std::uint32_t kept = 0;
        for (std::size_t at = 0; at < PairCount; ++at) {
            if (PositionOf(pairs[at]) == position) continue;
            pairs[kept] = pairs[at];
            marks[kept++] = marks[at];
        }
        PairCount = static_cast<std::uint16_t>(kept);
        Moved();
        Entries()[position] = {};
        HasGaps = true;
        CloseGaps();
    }

    /// Whether the latest matching subscription hears of the good from now on.
    void Care(Subscriber subscriber, EnumResource resource, bool cares) {
        const std::size_t position = Latest(subscriber);
        if (position == EntryCount) return;
        const std::uint32_t pair = Pair(static_cast<std::size_t>(resource), position);
        std::size_t at = LowerBound(pair);
        const bool cared = at != PairCount && Pairs()[at] == pair;
        if (cares && !cared) {
            if (PairCount == PairCapacity) Resize(EntryCapacity, Grown(PairCapacity));
            std::uint32_t* pairs = Pairs();
            MarkWord* marks = Marks();
            std::copy_backward(pairs + at, pairs + PairCount, pairs + PairCount + 1);
            std::copy_backward(marks + at, marks + PairCount, marks + PairCount + 1);
            pairs[at] = pair;
            marks[at] = Tag(Entries()[position].Quiet, position);
            ++PairCount;
            Moved();
        }
        if (!cares && cared) {
            std::uint32_t* pairs = Pairs();
            MarkWord* marks = Marks();
            std::copy(pairs + at + 1, pairs + PairCount, pairs + at);
            std::copy(marks + at + 1, marks + PairCount, marks + at);
            --PairCount;
            Moved();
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
        const std::size_t count = EntryCount;
        const auto good = static_cast<std::size_t>(resource);
        if (!Shortcuts::Enabled) {
            if (count == 0) return;
            const Walk walk(*this);
            for (std::size_t position = 0; position < count; ++position) Call(position, resource);
            return;
        }
        // The block moves when someone subscribes during a call, so the place in it is kept as an index.
        std::size_t at = 0;
        std::size_t end = 0;
        std::size_t word = NO_WORDS;
        if (!FindRun(good, at, end, word)) return;
        // A run whose words lie inside is read there until the pairs change; nothing else moves them meanwhile.
        const ShortWord* words = word == NO_WORDS ? nullptr : &Words[word];
        const std::size_t begin = at;
        const Walk walk(*this);
        while (at < end) {
            const std::uint8_t* quiet = nullptr;
            std::size_t position = 0;
            Subscriber call;
            if (words) {
                const ShortWord shortWord = words[at - begin];
                const std::uint32_t place = shortWord >> SHORT_POSITION_BITS;
                quiet = QuietMark::All() + place;
                position = shortWord & SHORT_POSITION_MASK;
                if (*quiet == 0) call = KnownCallOf(place);
            } else {
                const MarkWord mark = Marks()[at];
                quiet = MarkOf(mark);
                position = mark >> ADDRESS_BITS;
                // The shared table is read rather than the subscription, where the mark has a place in it.
                const std::uint32_t place = PlaceOf(quiet);
                if (*quiet == 0 && place < std::uint32_t{1} << (32 - SHORT_POSITION_BITS)) call = KnownCallOf(place);
            }
            if (*quiet != 0) {
                ++at;
                continue;
            }
            // The run is ordered by position: this subscriber and those after it came during the raise.
            if (position >= count) return;
            const bool movedBefore = PairsMoved;
            PairsMoved = false;
            if (!call) call = Entries()[position].Call;
            call(resource);
            const bool moved = PairsMoved;
            PairsMoved = movedBefore || moved;
            if (!moved) {
                ++at;
                continue;
            }
            // A subscriber that changed who cares moved the pairs: the next one is found again.
            words = nullptr;
            at = UpperBound(Pair(good, position));
            end = RunEnd(good, at);
        }
    }

private:
    /// The rest of a pair is the good.
    static constexpr std::size_t POSITION_BITS = 24;
    /// Even, so that the subscriptions behind the pairs stay aligned.
    static constexpr std::uint32_t GROWTH = 4;
    static constexpr std::uint32_t MAX_CAPACITY = UINT16_MAX - UINT16_MAX % GROWTH;
    static_assert(RESOURCE_INDEX_COUNT <= std::size_t{1} << (32 - POSITION_BITS));
    static_assert(RESOURCE_INDEX_COUNT <= UINT8_MAX + 1);

    struct Entry {
        Subscriber Call;
        /// Never null: a gap is always quiet.
        const std::uint8_t* Quiet = &QuietMark::ALWAYS;
    };
    static_assert(std::is_trivially_copyable_v<Entry>);

    /// A good and the position of a subscription that cares for it, ordered by the good and then the position.
    static std::uint32_t Pair(std::size_t good, std::size_t position) {
        return static_cast<std::uint32_t>(good << POSITION_BITS | position);
    }
    static std::size_t GoodOf(std::uint32_t pair) { return pair >> POSITION_BITS; }
    static std::size_t PositionOf(std::uint32_t pair) { return pair & ((std::uint32_t{1} << POSITION_BITS) - 1); }

    /// The address of a mark, and in the bits above it the position of the subscription.
    using MarkWord = std::uintptr_t;
    /// The place of a mark among all marks, and in the low bits the position of the subscription.
    using ShortWord = std::uint32_t;
    static constexpr int SHORT_POSITION_BITS = 8;
    static constexpr ShortWord SHORT_POSITION_MASK = (ShortWord{1} << SHORT_POSITION_BITS) - 1;
    static constexpr int ADDRESS_BITS = 48;
    static_assert(sizeof(MarkWord) == 8 && MAX_CAPACITY < std::size_t{1} << (64 - ADDRESS_BITS));
    static MarkWord Tag(const std::uint8_t* mark, std::size_t position) {
        return reinterpret_cast<MarkWord>(mark) | static_cast<MarkWord>(position) << ADDRESS_BITS;
    }
    static const std::uint8_t* MarkOf(MarkWord word) {
        return reinterpret_cast<const std::uint8_t*>(word & ((MarkWord{1} << ADDRESS_BITS) - 1));
    }

    /// The pairs, their marks, then the subscriptions.
    static constexpr std::size_t PAIR_BYTES = sizeof(std::uint32_t) + sizeof(MarkWord);
    [[nodiscard]] std::uint32_t* Pairs() const { return reinterpret_cast<std::uint32_t*>(Block.get()); }
    [[nodiscard]] MarkWord* Marks() const {
        return reinterpret_cast<MarkWord*>(Block.get() + PairCapacity * sizeof(std::uint32_t));
    }
    [[nodiscard]] Entry* Entries() const { return reinterpret_cast<Entry*>(Block.get() + PairCapacity * PAIR_BYTES); }

    [[nodiscard]] std::size_t LowerBound(std::uint32_t pair) const {
        return static_cast<std::size_t>(std::lower_bound(Pairs(), Pairs() + PairCount, pair) - Pairs());
    }
    [[nodiscard]] std::size_t UpperBound(std::uint32_t pair) const {
        return static_cast<std::size_t>(std::upper_bound(Pairs(), Pairs() + PairCount, pair) - Pairs());
    }
    /// The end of the good's run of pairs that goes on at `at`.
    [[nodiscard]] std::size_t RunEnd(std::size_t good, std::size_t at) const {
        const std::uint32_t* pairs = Pairs();
        while (at < PairCount && GoodOf(pairs[at]) == good) ++at;
        return at;
    }

    /// The run of the good's pairs, if it has any: from a hint, or found and then kept as the latest hint.
    [[gnu::always_inline]] bool FindRun(std::size_t good, std::size_t& begin, std::size_t& end, std::size_t& word) {
        for (std::size_t hint = 0; hint < HINTS; ++hint) {
            if (HintGoods[hint] == good && HintCounts[hint] != 0) {
                begin = HintBegins[hint];
                end = begin + HintCounts[hint];
                word = HintWords[hint];
                return true;
            }
        }
        return SearchRun(good, begin, end);
    }

    [[gnu::noinline]] bool SearchRun(std::size_t good, std::size_t& begin, std::size_t& end) {
        begin = LowerBound(Pair(good, 0));
        end = RunEnd(good, begin);
        if (begin == end) return false;
        if (end > UINT8_MAX) return true;
        for (std::size_t hint = HINTS - 1; hint > 0; --hint) {
            HintGoods[hint] = HintGoods[hint - 1];
            HintBegins[hint] = HintBegins[hint - 1];
            HintCounts[hint] = HintCounts[hint - 1];
        }
        HintGoods[0] = static_cast<std::uint8_t>(good);
        HintBegins[0] = static_cast<std::uint8_t>(begin);
        HintCounts[0] = static_cast<std::uint8_t>(end - begin);
        // A raise that runs may be reading the words inside.
        if (Depth == 0) {
            FillWords();
        } else {
            for (std::size_t hint = HINTS - 1; hint > 0; --hint) HintWords[hint] = HintWords[hint - 1];
            HintWords[0] = NO_WORDS;
        }
        return true;
    }

    /// Copies the words of the kept runs inside in their short form, the latest first, as many as there is room for.
    void FillWords() {
        std::uint8_t used = 0;
        const MarkWord* marks = Marks();
        for (std::size_t hint = 0; hint < HINTS; ++hint) {
            HintWords[hint] = NO_WORDS;
            const std::uint8_t count = HintCounts[hint];
            if (count == 0 || used + count > WORDS) continue;
            if (!Shorten(std::span(marks + HintBegins[hint], count), Words.data() + used)) continue;
            HintWords[hint] = used;
            used = static_cast<std::uint8_t>(used + count);
        }
    }

    /// Whether every word has a short form, which is then written.
    static bool Shorten(std::span<const MarkWord> marks, ShortWord* shortWords) {
        for (const MarkWord mark : marks) {
            const std::size_t position = mark >> ADDRESS_BITS;
            const std::uint32_t place = PlaceOf(MarkOf(mark));
            // A subscription always tells the known calls of its mark; one whose place has no short form cannot.
            if (position > SHORT_POSITION_MASK || place >= std::uint32_t{1} << (32 - SHORT_POSITION_BITS)) return false;
            *shortWords++ = place << SHORT_POSITION_BITS | static_cast<ShortWord>(position);
        }
        return true;
    }

    /// What every subscription with a mark calls, by the mark's place, as long as all of them call the same: the one
    /// subscription of an owner to the events of every field in range is then read in one place rather than in each
    /// event's block. A mark that came with two calls, or one whose slot was given back and taken again for another,
    /// is read in the blocks from then on.
    struct KnownCalls {
        static constexpr unsigned BITS = 10;
        std::array<Subscriber, std::size_t{1} << BITS> Calls{};
        std::array<bool, std::size_t{1} << BITS> Mixed{};
    };
    static constexpr std::uint32_t MAX_KNOWN_BLOCKS = std::uint32_t{1} << (32 - SHORT_POSITION_BITS - KnownCalls::BITS);
    static inline constinit std::array<KnownCalls*, MAX_KNOWN_BLOCKS> Known{};

    /// Null where the subscriptions must be asked.
    static Subscriber KnownCallOf(std::uint32_t place) {
        constexpr std::uint32_t mask = (std::uint32_t{1} << KnownCalls::BITS) - 1;
        return Known[place >> KnownCalls::BITS]->Calls[place & mask];
    }

    static void KnowCall(const std::uint8_t* mark, Subscriber subscriber) {
        const std::uint32_t place = PlaceOf(mark);
        if (place >= std::uint32_t{1} << (32 - SHORT_POSITION_BITS)) return;
        KnownCalls*& block = Known[place >> KnownCalls::BITS];
        if (!block) block = new KnownCalls;
        const std::size_t at = place & ((std::uint32_t{1} << KnownCalls::BITS) - 1);
        Subscriber& known = block->Calls[at];
        if (block->Mixed[at] || known == subscriber) return;
        if (!known) {
            known = subscriber;
            return;
        }
        known = {};
        block->Mixed[at] = true;
    }

    /// The mark of a subscriber that came without one, which is never set, among the others so that its words have a
    /// short form too.
    static const std::uint8_t* Never() { return QuietMark::All() + QuietMark::NEVER_PLACE; }
    static std::uint32_t PlaceOf(const std::uint8_t* mark) {
        return static_cast<std::uint32_t>(mark - QuietMark::All());
    }

    /// Every change of the pairs goes through here.
    void Moved() {
        PairsMoved = true;
        HintCounts = {};
    }

    /// Every field has one of these, and most of the lists stop growing once the buildings around stand: they grow by a
    /// few at a time rather than double.
    static std::uint16_t Grown(std::uint16_t capacity) {
        if (capacity == MAX_CAPACITY)
            throw Error("An event by good holds at most {} subscriptions and pairs", capacity);
        return static_cast<std::uint16_t>(capacity + GROWTH);
    }
    void Resize(std::uint16_t entryCapacity, std::uint16_t pairCapacity) {
        auto block = std::make_unique<std::byte[]>(pairCapacity * PAIR_BYTES + entryCapacity * sizeof(Entry));
        auto* pairs = reinterpret_cast<std::uint32_t*>(block.get());
        std::copy(Pairs(), Pairs() + PairCount, pairs);
        auto* marks = reinterpret_cast<MarkWord*>(block.get() + pairCapacity * sizeof(std::uint32_t));
        std::copy(Marks(), Marks() + PairCount, marks);
        auto* entries = reinterpret_cast<Entry*>(block.get() + pairCapacity * PAIR_BYTES);
        std::copy(Entries(), Entries() + EntryCount, entries);
        Block = std::move(block);
        EntryCapacity = entryCapacity;
        PairCapacity = pairCapacity;
    }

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
        const Entry entry = Entries()[position];
        if (*entry.Quiet != 0) return;
        entry.Call(resource);
    }

    /// The position of the latest matching subscription, or the number of them.
    [[nodiscard]] std::size_t Latest(Subscriber subscriber) const {
        const Entry* entries = Entries();
        for (std::size_t position = EntryCount; position > 0; --position) {
            if (entries[position - 1].Call == subscriber) return position - 1;
        }
        return EntryCount;
    }

    /// Moves the subscriptions that are left over the gaps, and their pairs with them.
    void CloseGaps() {
        if (!HasGaps || Depth > 0) return;
        // The pairs of a gap are gone already; the others keep their order, each moving down by the gaps before it.
        Entry* entries = Entries();
        std::vector<std::uint32_t> moved(EntryCount, 0);
        std::uint32_t kept = 0;
        for (std::size_t position = 0; position < EntryCount; ++position) {
            if (!entries[position].Call) continue;
            moved[position] = kept;
            entries[kept++] = entries[position];
        }
        std::uint32_t* pairs = Pairs();
        MarkWord* marks = Marks();
        for (std::size_t at = 0; at < PairCount; ++at) {
            const std::uint32_t position = moved[PositionOf(pairs[at])];
            pairs[at] = Pair(GoodOf(pairs[at]), position);
            marks[at] = Tag(MarkOf(marks[at]), position);
        }
        // The runs stay where they are, but the positions in their words inside have changed.
        EntryCount = static_cast<std::uint16_t>(kept);
        HasGaps = false;
        FillWords();
    }

    std::unique_ptr<std::byte[]> Block;
    /// The marks' words of the kept runs that fit, for the goods a field is booked in most, in their short form.
    static constexpr std::size_t WORDS = 8;
    std::array<ShortWord, WORDS> Words{};
    std::uint16_t EntryCount = 0;
    /// Sorted: one pair for each subscription and good it cares for.
    std::uint16_t PairCount = 0;
    std::uint16_t EntryCapacity = 0;
    std::uint16_t PairCapacity = 0;
    std::uint16_t Depth = 0;
    bool HasGaps : 1 = false;
    /// Set by each change of the pairs, so that a raise knows when to find its place again.
    bool PairsMoved : 1 = false;
    /// Where the pairs of a good lie, the latest first, for runs within the first 255 pairs; none while the count is 0.
    static constexpr std::size_t HINTS = 3;
    std::array<std::uint8_t, HINTS> HintGoods{};
    std::array<std::uint8_t, HINTS> HintBegins{};
    std::array<std::uint8_t, HINTS> HintCounts{};
    /// Where in `Words` each kept run's words begin.
    static constexpr std::uint8_t NO_WORDS = UINT8_MAX;
    std::array<std::uint8_t, HINTS> HintWords{NO_WORDS, NO_WORDS, NO_WORDS};
};

/// It fills the line of a field that a booking reads.
static_assert(sizeof(GoodsEvent) == 64);

}  // namespace rz
