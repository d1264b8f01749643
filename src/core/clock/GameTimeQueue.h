#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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
    void Enqueue(GameTimeEvent& event, int tick);
    /// Gives a queued event another tick. It keeps the rank it got when it was queued.
    void Move(GameTimeEvent& event, int tick);
    void Remove(GameTimeEvent& event);
    void Clear();
    /// Lets the wheel's turn begin around `tick`, the clock's: a game that is loaded queues its events around a tick of
    /// its own. What is queued keeps its place in the order.
    void StartAt(int tick);

    /// Takes the head off the queue if it is due at `tick` or before; else null.
    GameTimeEvent* DequeueDue(int tick);

    [[nodiscard]] std::size_t Count() const { return WheelCount + Heap.size(); }

private:
    /// 54 minutes of play.
    static constexpr std::size_t WHEEL_TICKS = 16384;
    /// How far the wheel's turn reaches back behind the latest tick taken: 13 minutes.
    static constexpr int OVERDUE_TICKS = 4096;
    static constexpr std::size_t WORD_BITS = 64;
    /// The room an emptied bucket keeps for its next turn.
    static constexpr std::size_t KEPT_ROOM = 64;

    struct Bucket {
        /// In the order of rank. A removed event leaves a gap, which goes when the bucket has emptied.
        std::vector<GameTimeEvent*> Events;
        /// The first that has not been removed, while there is one.
        std::uint32_t Head = 0;
        std::uint32_t Live = 0;
    };

    static bool RunsBefore(const GameTimeEvent& a, const GameTimeEvent& b);
    static std::size_t BucketOf(int tick) { return static_cast<std::uint32_t>(tick) % WHEEL_TICKS; }
    static int TurnBeginsBehind(int tick);

    /// A new event ranks behind all others; a moved one keeps its rank.
    void Insert(GameTimeEvent& event, bool isNew);

    void LinkIntoWheel(GameTimeEvent& event, bool isNew);
    void UnlinkFromWheel(GameTimeEvent& event);
    [[nodiscard]] GameTimeEvent* WheelHead() const;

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
    /// One bit per bucket that holds an event, to skip quiet stretches.
    std::array<std::uint64_t, WHEEL_TICKS / WORD_BITS> Occupied{};
    std::array<Bucket, WHEEL_TICKS> Wheel{};
};

}  // namespace rz
