#include "core/clock/GameTimeQueue.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>

namespace rz {

void GameTimeEvent::Cancel() {
    if (Queue) Queue->Remove(*this);
}

void GameTimeQueue::Enqueue(GameTimeEvent& event, int tick) {
    if (event.Queue) event.Queue->Remove(event);
    event.Tick = tick;
    event.Rank = NextRank++;
    // The way of nearly every event, kept short: it ranks behind all others, so it goes last in its bucket without a
    // look at the rest.
    const std::int64_t distance = std::int64_t{tick} - WheelStart;
    if (distance < 0 || distance >= std::int64_t{WHEEL_TICKS}) {
        Insert(event, /*isNew=*/true);
        return;
    }
    event.Queue = this;
    const std::size_t index = BucketOf(tick);
    Bucket& bucket = Wheel[index];
    event.Slot = static_cast<std::uint32_t>(bucket.Events.size());
    bucket.Events.push_back(&event);
    if (bucket.Live++ == 0) Occupied[index / WORD_BITS] |= std::uint64_t{1} << (index % WORD_BITS);
    ++WheelCount;
    WheelEarliest = std::min(WheelEarliest, tick);
}

void GameTimeQueue::Move(GameTimeEvent& event, int tick) {
    // With its tick and its rank, the event keeps its place.
    if (event.Queue == this && event.Tick == tick) return;
    Remove(event);
    event.Tick = tick;
    Insert(event, /*isNew=*/false);
}

void GameTimeQueue::Remove(GameTimeEvent& event) {
    if (event.HeapIndex == GameTimeEvent::NOT_IN_HEAP) {
        UnlinkFromWheel(event);
    } else {
        RemoveFromHeap(event);
    }
    event.Queue = nullptr;
}

void GameTimeQueue::Clear() {
    while (!Heap.empty()) Remove(*Heap.back());
    for (Bucket& bucket : Wheel) {
        for (GameTimeEvent* event : bucket.Events) {
            if (event) event->Queue = nullptr;
        }
        bucket = {};
    }
    Occupied.fill(0);
    WheelCount = 0;
    WheelEarliest = 0;
    WheelStart = TurnBeginsBehind(0);
}

void GameTimeQueue::StartAt(int tick) {
    // What is queued already keeps its tick and its rank, and goes wherever the new turn has room for it.
    std::vector<GameTimeEvent*> queued = Heap;
    for (const Bucket& bucket : Wheel) {
        for (GameTimeEvent* event : bucket.Events) {
            if (event) queued.push_back(event);
        }
    }
    for (GameTimeEvent* event : queued) Remove(*event);
    WheelEarliest = tick;
    WheelStart = TurnBeginsBehind(tick);
    for (GameTimeEvent* event : queued) Insert(*event, /*isNew=*/false);
}

int GameTimeQueue::TurnBeginsBehind(int tick) {
    return static_cast<int>(std::max<std::int64_t>(std::int64_t{tick} - OVERDUE_TICKS, INT_MIN));
}

GameTimeEvent* GameTimeQueue::DequeueDue(int tick) {
    GameTimeEvent* head = WheelHead();
    if (!Heap.empty() && (!head || RunsBefore(*Heap.front(), *head))) head = Heap.front();
    if (!head || head->Tick > tick) return nullptr;

    const bool fromWheel = head->HeapIndex == GameTimeEvent::NOT_IN_HEAP;
    Remove(*head);
    // The head is the earliest of all: behind it, the wheel holds nothing.
    WheelEarliest = std::max(WheelEarliest, head->Tick);
    WheelStart = std::max(WheelStart, TurnBeginsBehind(head->Tick));
    // The events lie scattered in their owners. While this one runs, memory brings the owner of the next event of the
    // tick, whose own fetch began at the last turn, and the event after that.
    if (const Bucket& bucket = Wheel[BucketOf(head->Tick)]; fromWheel && bucket.Live != 0) {
        __builtin_prefetch(bucket.Events[bucket.Head]->Owner);
        if (bucket.Head + 1 < bucket.Events.size()) __builtin_prefetch(bucket.Events[bucket.Head + 1]);
    }
    return head;
}

bool GameTimeQueue::RunsBefore(const GameTimeEvent& a, const GameTimeEvent& b) {
    return a.Tick != b.Tick ? a.Tick < b.Tick : a.Rank < b.Rank;
}

void GameTimeQueue::Insert(GameTimeEvent& event, bool isNew) {
    event.Queue = this;
    const std::int64_t distance = std::int64_t{event.Tick} - WheelStart;
    if (distance >= 0 && distance < std::int64_t{WHEEL_TICKS}) {
        LinkIntoWheel(event, isNew);
    } else {
        Heap.push_back(&event);
        SettleInHeap(event, Heap.size() - 1);
    }
}

void GameTimeQueue::LinkIntoWheel(GameTimeEvent& event, bool isNew) {
    const std::size_t index = BucketOf(event.Tick);
    Bucket& bucket = Wheel[index];
    std::vector<GameTimeEvent*>& events = bucket.Events;

    // A new event goes last without a look at the others; a moved one steps in front of those that rank behind it.
    std::size_t slot = events.size();
    if (!isNew) {
        for (std::size_t at = events.size(); at > bucket.Head; --at) {
            const GameTimeEvent* other = events[at - 1];
            if (!other) continue;
            if (other->Rank < event.Rank) break;
            slot = at - 1;
        }
    }
    if (slot == events.size()) {
        events.push_back(&event);
    } else {
        events.insert(events.begin() + static_cast<std::ptrdiff_t>(slot), &event);
        for (std::size_t at = slot + 1; at < events.size(); ++at) {
            if (events[at]) events[at]->Slot = static_cast<std::uint32_t>(at);
        }
    }
    event.Slot = static_cast<std::uint32_t>(slot);

    if (bucket.Live++ == 0) Occupied[index / WORD_BITS] |= std::uint64_t{1} << (index % WORD_BITS);
    ++WheelCount;
    WheelEarliest = std::min(WheelEarliest, event.Tick);
}

void GameTimeQueue::UnlinkFromWheel(GameTimeEvent& event) {
    const std::size_t index = BucketOf(event.Tick);
    Bucket& bucket = Wheel[index];
    --WheelCount;
    if (--bucket.Live == 0) {
        // Keeps the array's room for the tick a turn later, unless a burst made it larger than a tick needs.
        if (bucket.Events.capacity() > KEPT_ROOM) {
            std::vector<GameTimeEvent*>().swap(bucket.Events);
        } else {
            bucket.Events.clear();
        }
        bucket.Head = 0;
        Occupied[index / WORD_BITS] &= ~(std::uint64_t{1} << (index % WORD_BITS));
        return;
    }
    bucket.Events[event.Slot] = nullptr;
    while (!bucket.Events[bucket.Head]) ++bucket.Head;
}

GameTimeEvent* GameTimeQueue::WheelHead() const {
    const std::size_t start = BucketOf(WheelEarliest);
    if (const Bucket& bucket = Wheel[start]; bucket.Live != 0) return bucket.Events[bucket.Head];
    if (WheelCount == 0) return nullptr;

    // The bits below `start` in its word are the far end of the turn: they count once the scan has come round. Those
    // from the turn's beginning to `start` are clear.
    std::size_t word = start / WORD_BITS;
    std::uint64_t bits = Occupied[word] & (~std::uint64_t{0} << (start % WORD_BITS));
    while (bits == 0) {
        word = (word + 1) % Occupied.size();
        bits = Occupied[word];
    }
    const Bucket& bucket = Wheel[word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(bits))];
    return bucket.Events[bucket.Head];
}

void GameTimeQueue::RemoveFromHeap(GameTimeEvent& event) {
    GameTimeEvent& last = *Heap.back();
    Heap.pop_back();
    if (&last != &event) SettleInHeap(last, static_cast<std::size_t>(event.HeapIndex));
    event.HeapIndex = GameTimeEvent::NOT_IN_HEAP;
}

void GameTimeQueue::SettleInHeap(GameTimeEvent& event, std::size_t index) {
    while (index > 0 && RunsBefore(event, *Heap[(index - 1) / 2])) {
        const std::size_t parent = (index - 1) / 2;
        PutInHeap(*Heap[parent], index);
        index = parent;
    }
    for (std::size_t child = 2 * index + 1; child < Heap.size(); child = 2 * index + 1) {
        if (child + 1 < Heap.size() && RunsBefore(*Heap[child + 1], *Heap[child])) ++child;
        if (!RunsBefore(*Heap[child], event)) break;
        PutInHeap(*Heap[child], index);
        index = child;
    }
    PutInHeap(event, index);
}

void GameTimeQueue::PutInHeap(GameTimeEvent& event, std::size_t index) {
    Heap[index] = &event;
    event.HeapIndex = static_cast<int>(index);
}

}  // namespace rz
