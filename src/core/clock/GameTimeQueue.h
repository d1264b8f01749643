#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/clock/GameTimeEvent.h"

namespace rz {

/// The clock's events, ordered by tick and then by when they were first queued.
///
/// Nearly every event is a production cycle a few seconds or minutes ahead. Those go on a timing wheel with one bucket
/// per tick, where queueing and taking cost the same however many buildings there are. A bucket is an array of the
/// events' addresses, so that filing one touches no other event: the events live scattered in their owners. The few
/// that are overdue or further away than the wheel reaches wait in a heap, and the head of the queue is the earlier of
/// the two heads. Only a bucket that grows beyond its busiest turn so far allocates.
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

    /// Takes the head off the queue if it is due at `tick` or before; else null.
    GameTimeEvent* DequeueDue(int tick);

    [[nodiscard]] std::size_t Count() const { return WheelCount + Heap.size(); }

private:
    /// 27 minutes of play.
    static constexpr std::size_t WHEEL_TICKS = 8192;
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
    int WheelStart = 0;
    std::size_t WheelCount = 0;
    std::uint64_t NextRank = 0;
    std::vector<GameTimeEvent*> Heap;
    /// One bit per bucket that holds an event, to skip quiet stretches.
    std::array<std::uint64_t, WHEEL_TICKS / WORD_BITS> Occupied{};
    std::array<Bucket, WHEEL_TICKS> Wheel{};
};

}  // namespace rz
