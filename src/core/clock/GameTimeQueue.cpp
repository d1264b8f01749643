#include "core/clock/GameTimeQueue.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>

namespace rz {

void GameTimeEvent::Cancel() {
    if (Queue) Queue->Remove(*this);
}

void GameTimeQueue::EnqueueAgain(GameTimeEvent& event, int tick) {
    event.Queue->Remove(event);
    Enqueue(event, tick);
}

void GameTimeQueue::EnqueueIntoHeap(GameTimeEvent& event, int tick) {
    event.Tick = tick;
    event.Rank = NextRank++;
    Insert(event, /*isNew=*/true);
}

void GameTimeQueue::GrowAndEnqueue(Bucket& bucket, GameTimeEvent& event, int tick) {
    Grow(bucket);
    Enqueue(event, tick);
}

void GameTimeQueue::Move(GameTimeEvent& event, int tick) {
    // With its tick and its rank, the event keeps its place.
    if (event.Queue == this && event.Tick == tick) return;
    if (event.Queue) event.Queue->Remove(event);
    event.Tick = tick;
    Insert(event, /*isNew=*/false);
}

void GameTimeQueue::Remove(GameTimeEvent& event) {
    if (event.Place & GameTimeEvent::IN_HEAP) {
        RemoveFromHeap(event);
    } else {
        UnlinkFromWheel(event);
    }
    event.Queue = nullptr;
}

void GameTimeQueue::Clear() {
    while (!Heap.empty()) Remove(*Heap.back());
    for (Bucket& bucket : Wheel) {
        for (GameTimeEvent* event : bucket.Queued()) {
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
        for (GameTimeEvent* event : bucket.Queued()) {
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

GameTimeEvent* GameTimeQueue::DequeueDueAnyWay(int tick) {
    if (WheelCount != 0) {
        // The wheel's head is due at `WheelEarliest`: the tick of its bucket, which needs no look at the event.
        std::size_t index = BucketOf(WheelEarliest);
        if (Wheel[index].Live == 0) index = FindWheelHead();
        Bucket& bucket = Wheel[index];
        if (Heap.empty() || !HeapRunsFirst(*bucket.Events[bucket.Head])) {
            if (WheelEarliest > tick) return nullptr;
            return TakeWheelHead(bucket, index);
        }
    }
    return DequeueDueFromHeap(tick);
}

GameTimeEvent* GameTimeQueue::DequeueDueFromHeap(int tick) {
    if (Heap.empty() || Heap.front()->Tick > tick) return nullptr;
    GameTimeEvent* head = Heap.front();
    Remove(*head);
    // The head is the earliest of all: behind it, the wheel holds nothing.
    if (head->Tick > WheelEarliest) {
        WheelEarliest = head->Tick;
        WheelStart = std::max(WheelStart, TurnBeginsBehind(head->Tick));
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

    // A new event goes last without a look at the others; a moved one steps in front of those that rank behind it.
    std::uint32_t slot = bucket.Size;
    if (!isNew) {
        for (std::uint32_t at = bucket.Size; at > bucket.Head; --at) {
            const GameTimeEvent* other = bucket.Events[at - 1];
            if (!other) continue;
            if (other->Rank < event.Rank) break;
            slot = at - 1;
        }
    }
    if (bucket.Size == bucket.Capacity) Grow(bucket);
    GameTimeEvent** events = bucket.Events.get();
    for (std::uint32_t at = bucket.Size; at > slot; --at) {
        events[at] = events[at - 1];
        if (events[at]) events[at]->Place = at;
    }
    ++bucket.Size;
    events[slot] = &event;
    event.Place = slot;

    if (bucket.Live++ == 0) Occupied[index / WORD_BITS] |= std::uint64_t{1} << (index % WORD_BITS);
    ++WheelCount;
    WheelEarliest = std::min(WheelEarliest, event.Tick);
}

void GameTimeQueue::UnlinkFromWheel(GameTimeEvent& event) {
    const std::size_t index = BucketOf(event.Tick);
    Bucket& bucket = Wheel[index];
    if (event.Place == bucket.Head) return DropWheelHead(bucket, index);
    --WheelCount;
    --bucket.Live;
    bucket.Events[event.Place] = nullptr;
}

void GameTimeQueue::Grow(Bucket& bucket) {
    const std::uint32_t room = bucket.Capacity == 0 ? MIN_ROOM : 2 * bucket.Capacity;
    auto events = std::make_unique_for_overwrite<GameTimeEvent*[]>(room);
    std::copy_n(bucket.Events.get(), bucket.Size, events.get());
    bucket.Events = std::move(events);
    bucket.Capacity = room;
}

void GameTimeQueue::EmptyBucket(Bucket& bucket, std::size_t index) {
    // Keeps the array's room for the tick a turn later, unless a burst made it larger than a tick needs.
    if (bucket.Capacity > KEPT_ROOM) {
        bucket.Events.reset();
        bucket.Capacity = 0;
    }
    bucket.Size = 0;
    bucket.Head = 0;
    Occupied[index / WORD_BITS] &= ~(std::uint64_t{1} << (index % WORD_BITS));
}

std::size_t GameTimeQueue::FindWheelHead() {
    const std::size_t start = BucketOf(WheelEarliest);
    if (Wheel[start].Live != 0) return start;

    // The bits below `start` in its word are the far end of the turn: they count once the scan has come round. Those
    // from the turn's beginning to `start` are clear.
    std::size_t word = start / WORD_BITS;
    std::uint64_t bits = Occupied[word] & (~std::uint64_t{0} << (start % WORD_BITS));
    while (bits == 0) {
        word = (word + 1) % Occupied.size();
        bits = Occupied[word];
    }
    const std::size_t found = word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(bits));
    // The turn holds no event before the head.
    WheelEarliest += static_cast<int>((found + WHEEL_TICKS - start) % WHEEL_TICKS);
    WheelStart = std::max(WheelStart, TurnBeginsBehind(WheelEarliest));
    return found;
}

void GameTimeQueue::RemoveFromHeap(GameTimeEvent& event) {
    GameTimeEvent& last = *Heap.back();
    Heap.pop_back();
    if (&last != &event) {
        SettleInHeap(last, event.Place & ~GameTimeEvent::IN_HEAP);
    } else if (Heap.empty()) {
        HeapHeadTick = NO_HEAP_HEAD;
    }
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
    event.Place = static_cast<std::uint32_t>(index) | GameTimeEvent::IN_HEAP;
    if (index == 0) HeapHeadTick = event.Tick;
}

}  // namespace rz
