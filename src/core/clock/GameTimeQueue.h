#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/clock/GameTimeEvent.h"

namespace rz {

/// The clock's events, ordered by tick and then by when they were first queued.
///
/// Nearly every event is a production cycle a few seconds or minutes ahead, or a cycle of a building that slept past
/// its cooldown and is woken: that one is overdue by seconds or minutes and runs before the rest of the tick. Both go
/// on a timing wheel with one bucket per tick, where queueing and taking cost the same however many buildings there
/// are. The wheel's turn begins a while before the latest tick taken, so that it holds the overdue events too, in the
/// order of their ticks. A bucket is an array of the events' addresses, so that filing one touches no other event: the
/// events live scattered in their owners. The few that are overdue by longer or further away than the wheel reaches
/// wait in a heap, and the head of the queue is the earlier of the two heads. Only a bucket that grows beyond its
/// busiest turn so far allocates.
class GameTimeQueue {
public:
    GameTimeQueue() = default;
    GameTimeQueue(const GameTimeQueue&) = delete;
    GameTimeQueue& operator=(const GameTimeQueue&) = delete;
    ~GameTimeQueue() { Clear(); }

    /// Queues the event behind all others of that tick.
    void Enqueue(GameTimeEvent& event, int tick) {
        // The way of nearly every event, kept short: it ranks behind all others, so it goes last in its bucket without
        // a look at the rest. Every other way leaves it at once and calls nothing on it, so that the callers, which
        // take this way inline, need no registers kept across a call.
        if (event.Queue) [[unlikely]] {
            return EnqueueAgain(event, tick);
        }
        const std::int64_t distance = std::int64_t{tick} - WheelStart;
        if (distance < 0 || distance >= std::int64_t{WHEEL_TICKS}) [[unlikely]] {
            return EnqueueIntoHeap(event, tick);
        }
        const std::size_t index = BucketOf(tick);
        Bucket& bucket = Wheel[index];
        if (bucket.Size == bucket.Capacity) [[unlikely]] {
            return GrowAndEnqueue(bucket, event, tick);
        }
        event.Tick = tick;
        event.Rank = NextRank++;
        event.Queue = this;
        event.Place = bucket.Size;
        bucket.Events[bucket.Size++] = &event;
        if (bucket.Live++ == 0) Occupied[index / WORD_BITS] |= std::uint64_t{1} << (index % WORD_BITS);
        ++WheelCount;
        WheelEarliest = std::min(WheelEarliest, tick);
    }
    /// Gives a queued event another tick. It keeps the rank it got when it was queued.
    void Move(GameTimeEvent& event, int tick);
    void Remove(GameTimeEvent& event);
    void Clear();
    /// Lets the wheel's turn begin around `tick`, the clock's: a game that is loaded queues its events around a tick of
    /// its own. What is queued keeps its place in the order.
    void StartAt(int tick);

    /// Takes the head off the queue if it is due at `tick` or before; else null.
    GameTimeEvent* DequeueDue(int tick) {
        // The way of nearly every event: the head is in the bucket where the search for it begins, and it is due and
        // earlier than the heap's.
        const std::size_t index = BucketOf(WheelEarliest);
        Bucket& bucket = Wheel[index];
        if (bucket.Live != 0 && WheelEarliest < HeapHeadTick && WheelEarliest <= tick) [[likely]] {
            return TakeWheelHead(bucket, index);
        }
        return DequeueDueAnyWay(tick);
    }

    [[nodiscard]] std::size_t Count() const { return WheelCount + Heap.size(); }

private:
    /// 54 minutes of play.
    static constexpr std::size_t WHEEL_TICKS = 16384;
    /// How far the wheel's turn reaches back behind the latest tick taken: 13 minutes.
    static constexpr int OVERDUE_TICKS = 4096;
    static constexpr std::size_t WORD_BITS = 64;
    /// The room an emptied bucket keeps for its next turn.
    static constexpr std::uint32_t KEPT_ROOM = 64;
    /// The first room of a bucket: one cache line.
    static constexpr std::uint32_t MIN_ROOM = 8;
    static constexpr std::int64_t NO_HEAP_HEAD = std::int64_t{INT_MAX} + 1;

    struct Bucket {
        /// `Size` of them, in the order of rank. Those before `Head` have been taken; one removed behind it leaves a
        /// gap. Both go when the bucket has emptied.
        std::unique_ptr<GameTimeEvent*[]> Events;
        std::uint32_t Size = 0;
        std::uint32_t Capacity = 0;
        /// The first that is queued, while there is one.
        std::uint32_t Head = 0;
        std::uint32_t Live = 0;

        [[nodiscard]] std::span<GameTimeEvent* const> Queued() const {
            return {Events.get() + Head, static_cast<std::size_t>(Size - Head)};
        }
    };

    static bool RunsBefore(const GameTimeEvent& a, const GameTimeEvent& b);
    /// Whether the heap's head runs before the wheel's, which is due at `WheelEarliest`.
    [[nodiscard]] bool HeapRunsFirst(const GameTimeEvent& wheelHead) const {
        const GameTimeEvent& heapHead = *Heap.front();
        return heapHead.Tick != WheelEarliest ? heapHead.Tick < WheelEarliest : heapHead.Rank < wheelHead.Rank;
    }
    /// Takes the head wherever it is: after a bucket has emptied, from the heap, or at a tie of the two heads.
    [[nodiscard]] GameTimeEvent* DequeueDueAnyWay(int tick);
    [[nodiscard]] GameTimeEvent* DequeueDueFromHeap(int tick);
    static std::size_t BucketOf(int tick) { return static_cast<std::uint32_t>(tick) % WHEEL_TICKS; }
    static int TurnBeginsBehind(int tick);

    /// A new event ranks behind all others; a moved one keeps its rank.
    void Insert(GameTimeEvent& event, bool isNew);

    void LinkIntoWheel(GameTimeEvent& event, bool isNew);
    void UnlinkFromWheel(GameTimeEvent& event);
    /// Out of the way of queueing: a bucket full for the first time this turn doubles its room.
    [[gnu::noinline]] static void Grow(Bucket& bucket);
    // The ways of `Enqueue` off its short one.
    [[gnu::noinline]] void EnqueueAgain(GameTimeEvent& event, int tick);
    [[gnu::noinline]] void EnqueueIntoHeap(GameTimeEvent& event, int tick);
    [[gnu::noinline]] void GrowAndEnqueue(Bucket& bucket, GameTimeEvent& event, int tick);
    /// Takes the head of the bucket, the wheel's head, off the wheel.
    GameTimeEvent* TakeWheelHead(Bucket& bucket, std::size_t index) {
        GameTimeEvent* head = bucket.Events[bucket.Head];
        head->Queue = nullptr;
        DropWheelHead(bucket, index);
        // The events lie scattered in their owners. While this one runs, memory brings what the run of the next event
        // of the tick reads first, where its callback points, whose own fetch began at the last turn, and the event
        // after that.
        if (bucket.Live != 0) {
            __builtin_prefetch(bucket.Events[bucket.Head]->Callback.Object());
            if (bucket.Head + 1 < bucket.Size) __builtin_prefetch(bucket.Events[bucket.Head + 1]);
        }
        return head;
    }
    void DropWheelHead(Bucket& bucket, std::size_t index) {
        --WheelCount;
        if (--bucket.Live == 0) return EmptyBucket(bucket, index);
        do {
            ++bucket.Head;
        } while (!bucket.Events[bucket.Head]);
    }
    void EmptyBucket(Bucket& bucket, std::size_t index);
    /// The bucket of the wheel's head, whose tick becomes `WheelEarliest`. The wheel must hold an event.
    [[nodiscard]] std::size_t FindWheelHead();

    void RemoveFromHeap(GameTimeEvent& event);
    /// Puts the event into the hole at `index`, moving the hole up or down until the heap is in order.
    void SettleInHeap(GameTimeEvent& event, std::size_t index);
    void PutInHeap(GameTimeEvent& event, std::size_t index);

    /// The wheel holds the ticks from here on for one turn. It never passes a queued event of the wheel.
    int WheelStart = -OVERDUE_TICKS;
    /// No event of the wheel is earlier: where the search for its head begins.
    int WheelEarliest = 0;
    std::size_t WheelCount = 0;
    std::uint64_t NextRank = 0;
    std::vector<GameTimeEvent*> Heap;
    /// The tick of the heap's head, kept beside the wheel's so that taking an event reads no heap; past every tick
    /// while the heap is empty.
    std::int64_t HeapHeadTick = NO_HEAP_HEAD;
    /// One bit per bucket that holds an event, to skip quiet stretches.
    std::array<std::uint64_t, WHEEL_TICKS / WORD_BITS> Occupied{};
    std::array<Bucket, WHEEL_TICKS> Wheel{};
};

}  // namespace rz
