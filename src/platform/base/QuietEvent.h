#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/DelegateWord.h"
#include "platform/base/QuietMark.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Subscriptions.h"

namespace rz {

/// An `Event` whose subscribers may come with a `QuietMark`: while it is set, a call would change nothing, and the
/// subscriber is passed over without reaching its owner. The event counts its awake subscribers, the marked ones with
/// their marks' help, and while none is awake, a raise reads no subscription at all.
///
/// It is one word, which is null until something subscribes: storages, booked all the time, keep it beside their
/// slots. While one plain subscriber is all it ever had, the word is that subscriber, and a raise reads nothing else.
/// From the second or the first marked one on, it points to one block that begins on a cache line of its own, a 16-byte
/// head and the subscribers, each in one word: its owner's address and the place of its call in a table that the events
/// share (`DelegateWord`). A raise of up to six subscribers, nearly every one, reads one line. The marks, which only a
/// few of these events are ever given, lie apart with the count, from the first marked subscriber on.
///
/// Subscribers may come and go while it is raised: one that left is not called any more, one that came waits for the
/// next time. A left one only leaves a gap, which is closed once no raise is running.
template <class... Args>
class QuietEvent : public MethodSubscriptions<QuietEvent<Args...>, Delegate<Args...>> {
public:
    using Subscriber = Delegate<Args...>;

    QuietEvent() = default;
    QuietEvent(const QuietEvent&) = delete;
    QuietEvent& operator=(const QuietEvent&) = delete;
    /// The counts go with the subscriptions, as their marks count into them; the event left behind starts afresh.
    QuietEvent(QuietEvent&& other) noexcept : Data(std::exchange(other.Data, nullptr)) {}
    QuietEvent& operator=(QuietEvent&& other) noexcept {
        if (this != &other) {
            Free();
            Data = std::exchange(other.Data, nullptr);
        }
        return *this;
    }
    ~QuietEvent() { Free(); }

    void Subscribe(Subscriber subscriber, const QuietMark* quiet = nullptr) {
        const Word word = Packed(subscriber);
        if (!Data && !quiet && word != GAP) {
            Data = reinterpret_cast<Block*>(word);
            return;
        }
        if (Alone()) Separate();
        if (!Data || Data->Size == CapacityOf(Data)) Grow();
        Block& block = *Data;
        EntriesOf(&block)[block.Size] = word;
        ++block.Size;
        if (!quiet) {
            if (block.Marked) {
                block.Marked->ByPosition.push_back({});
                ++block.Marked->Awake.Value();
            }
            return;
        }
        if (!block.Marked) {
            // The first marked subscriber: from now on the event counts, the plain ones that are there included.
            block.Marked = new Marks{AwakeCount::New(), {}};
            block.Marked->ByPosition.reserve(block.Size);
            for (std::uint32_t position = 0; position + 1 < block.Size; ++position) {
                const bool plain = EntriesOf(&block)[position] != GAP;
                block.Marked->ByPosition.push_back(plain ? MarkOf{} : MarkOf{&QuietMark::ALWAYS, nullptr});
                block.Marked->Awake.Value() += plain ? 1 : 0;
            }
        }
        block.Marked->ByPosition.push_back({quiet->Byte(), quiet});
        quiet->Count(block.Marked->Awake);
        if (!quiet->IsSet()) ++block.Marked->Awake.Value();
    }

    /// Removes the latest matching subscription, if there is one.
    void Unsubscribe(Subscriber subscriber) {
        const Word word = Found(subscriber);
        if (!Data || word == GAP) return;
        if (Alone()) {
            if (reinterpret_cast<Word>(Data) == word) Data = nullptr;
            return;
        }
        Word* const entries = EntriesOf(Data);
        for (std::uint32_t position = Data->Size; position > 0; --position) {
            if (entries[position - 1] != word) continue;
            Forget(position - 1);
            entries[position - 1] = GAP;
            Data->HasGaps = true;
            CloseGaps();
            return;
        }
    }

    using MethodSubscriptions<QuietEvent, Subscriber>::Subscribe;
    using MethodSubscriptions<QuietEvent, Subscriber>::Unsubscribe;

    template <auto Method, class Owner>
    void Subscribe(Owner* owner, const QuietMark* quiet) {
        Subscribe(Subscriber::template Bind<Method>(owner), quiet);
    }

    /// The marks of the subscriptions dropped here, and of those dropped by a move or with the event, keep counting
    /// into a count that nothing reads any more: only the subscriber that leaves by itself is sure to have its mark.
    /// The block stays, as a raise may be running; the event counts afresh from its next marked subscriber.
    void Clear() {
        if (!Data) return;
        if (Alone()) {
            Data = nullptr;
            return;
        }
        std::fill(EntriesOf(Data), EntriesOf(Data) + Data->Size, GAP);
        delete std::exchange(Data->Marked, nullptr);
        Data->HasGaps = true;
        CloseGaps();
    }

    [[nodiscard]] bool HasSubscribers() const {
        if (Alone()) return true;
        return Data &&
               std::any_of(EntriesOf(Data), EntriesOf(Data) + Data->Size, [](Word entry) { return entry != GAP; });
    }

    /// Calls each subscriber that was there when the raise began, is still there and is not quiet. A call may make
    /// the block grow, so each is found through the pointer. Inlined, as every booking of a storage raises one, and
    /// nearly always one without marks.
    [[gnu::always_inline]] void Raise(Args... args) {
        Block* const block = Data;
        if (!block) return;
        if (Alone()) {
            Words::Call(reinterpret_cast<Word>(block), args...);
            return;
        }
        if (const Marks* marks = block->Marked) {
            if (marks->Awake.Value() != 0) RaiseMarked(args...);
            return;
        }
        Walk<false>(args...);
    }

private:
    /// A subscriber's mark, by the subscriber's position.
    struct MarkOf {
        /// Never null: a plain subscriber is never quiet, and a gap always is.
        const std::uint8_t* Quiet = &QuietMark::NEVER;
        /// Null without one. Read only when its subscriber leaves.
        const QuietMark* Mark = nullptr;
    };

    /// From the first marked subscriber on: the subscriptions without a mark, which are always awake, and the marked
    /// ones whose mark is clear; and every subscriber's mark.
    struct Marks {
        AwakeCount Awake;
        std::vector<MarkOf> ByPosition;
    };

    struct Block {
        /// Null while no marked subscriber came.
        Marks* Marked = nullptr;
        /// With the gaps that are not closed yet.
        std::uint32_t Size = 0;
        std::uint16_t Depth = 0;
        /// The block takes 1 << this many lines.
        std::uint8_t LinesLog = 0;
        bool HasGaps = false;
    };
    static constexpr std::size_t LINE = 64;
    static_assert(sizeof(Block) == 16);

    /// A subscriber in one word; a gap is none.
    using Words = DelegateWord<Args...>;
    using Word = typename Words::Word;
    static constexpr Word GAP = Words::NONE;

    /// An empty subscriber is a gap, never called, as it would be in a plain event.
    static Word Packed(Subscriber subscriber) { return Words::Packed(subscriber); }
    static Word Found(Subscriber subscriber) { return Words::Found(subscriber); }

    static Word* EntriesOf(Block* block) {
        return std::launder(reinterpret_cast<Word*>(reinterpret_cast<std::byte*>(block) + sizeof(Block)));
    }
    static const Word* EntriesOf(const Block* block) { return EntriesOf(const_cast<Block*>(block)); }
    static std::uint32_t CapacityOf(const Block* block) {
        return static_cast<std::uint32_t>(((LINE << block->LinesLog) - sizeof(Block)) / sizeof(Word));
    }

    [[gnu::noinline]] void RaiseMarked(Args... args) { Walk<true>(args...); }

    /// Calls the subscribers that were there when the raise began; with `Marked`, only those whose mark is clear.
    template <bool Marked>
    [[gnu::always_inline]] void Walk(Args... args) {
        const std::uint32_t count = Data->Size;
        if (count == 0) return;
        ++Data->Depth;
        const ScopeExit leave([this] { Leave(); });
        // The subscribers that came since the raise began are not called, so a walk without marks calls none that has
        // one.
        for (std::uint32_t i = 0; i < count; ++i) {
            const Word entry = EntriesOf(Data)[i];
            if (entry == GAP) continue;
            if constexpr (Marked) {
                // A clear while the raise runs leaves only gaps behind, and may take the marks with it.
                const Marks* marks = Data->Marked;
                if (marks && *marks->ByPosition[i].Quiet != 0) continue;
            }
            Words::Call(entry, args...);
        }
    }

    void Leave() {
        --Data->Depth;
        CloseGaps();
    }

    /// Takes a subscription that goes out of the counts.
    void Forget(std::uint32_t position) {
        Marks* const marks = Data->Marked;
        if (!marks) return;
        MarkOf& mark = marks->ByPosition[position];
        if (!mark.Mark) {
            --marks->Awake.Value();
        } else {
            if (!mark.Mark->IsSet()) --marks->Awake.Value();
            mark.Mark->StopCounting(marks->Awake);
        }
        mark = {&QuietMark::ALWAYS, nullptr};
    }

    /// The first block is one line, the head and six subscribers; each next one is twice as large.
    void Grow() {
        const auto linesLog = static_cast<std::uint8_t>(Data ? Data->LinesLog + 1 : 0);
        void* memory = ::operator new (LINE << linesLog, std::align_val_t{LINE});
        auto* grown = new (memory) Block;
        grown->LinesLog = linesLog;
        if (Data) {
            grown->Marked = Data->Marked;
            grown->Size = Data->Size;
            grown->Depth = Data->Depth;
            grown->HasGaps = Data->HasGaps;
            std::uninitialized_copy_n(EntriesOf(Data), Data->Size, EntriesOf(grown));
            Release(Data);
        }
        Data = grown;
    }

    static void Release(Block* block) {
        block->~Block();
        ::operator delete (block, std::align_val_t{LINE});
    }

    void Free() {
        if (!Data) return;
        if (Alone()) {
            Data = nullptr;
            return;
        }
        delete Data->Marked;
        Release(std::exchange(Data, nullptr));
    }

    void CloseGaps() {
        if (!Data->HasGaps || Data->Depth > 0) return;
        Word* const entries = EntriesOf(Data);
        Marks* const marks = Data->Marked;
        std::uint32_t kept = 0;
        for (std::uint32_t position = 0; position < Data->Size; ++position) {
            if (entries[position] == GAP) continue;
            if (kept != position) {
                entries[kept] = entries[position];
                if (marks) marks->ByPosition[kept] = marks->ByPosition[position];
            }
            ++kept;
        }
        Data->Size = kept;
        if (marks) marks->ByPosition.resize(kept);
        Data->HasGaps = false;
    }

    /// Whether `Data` is the one subscriber's word rather than a block's address.
    [[nodiscard]] bool Alone() const { return Words::IsDelegate(reinterpret_cast<Word>(Data)); }

    /// Moves the one subscriber into a block, where the next one joins it.
    void Separate() {
        const Word one = reinterpret_cast<Word>(Data);
        Data = nullptr;
        Grow();
        EntriesOf(Data)[0] = one;
        Data->Size = 1;
    }

    /// Null, the block, or while `Alone`, the one subscriber's word, which is never a block's address.
    Block* Data = nullptr;
};

}  // namespace rz
