#include "core/clock/GameTimeQueue.h"

#include <algorithm>
#include <bit>

namespace rz {

void GameTimeEvent::Cancel() {
    if (Queue) Queue->Remove(*this);
}

void GameTimeQueue::Enqueue(GameTimeEvent& event, int tick) {
    if (event.Queue) event.Queue->Remove(event);
    event.Tick = tick;
    event.Rank = NextRank++;
    Insert(event);
}

void GameTimeQueue::Move(GameTimeEvent& event, int tick) {
    Remove(event);
    event.Tick = tick;
    Insert(event);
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
        while (bucket.First) Remove(*bucket.First);
    }
    WheelStart = 0;
}

GameTimeEvent* GameTimeQueue::DequeueDue(int tick) {
    GameTimeEvent* head = WheelHead();
    if (!Heap.empty() && (!head || RunsBefore(*Heap.front(), *head))) head = Heap.front();
    if (!head || head->Tick > tick) return nullptr;

    Remove(*head);
    WheelStart = std::max(WheelStart, head->Tick);
    return head;
}

bool GameTimeQueue::RunsBefore(const GameTimeEvent& a, const GameTimeEvent& b) {
    return a.Tick != b.Tick ? a.Tick < b.Tick : a.Rank < b.Rank;
}

void GameTimeQueue::Insert(GameTimeEvent& event) {
    event.Queue = this;
    const std::int64_t distance = std::int64_t{event.Tick} - WheelStart;
    if (distance >= 0 && distance < std::int64_t{WHEEL_TICKS}) {
        LinkIntoWheel(event);
    } else {
        Heap.push_back(&event);
        SettleInHeap(event, Heap.size() - 1);
    }
}

void GameTimeQueue::LinkIntoWheel(GameTimeEvent& event) {
    const std::size_t index = BucketOf(event.Tick);
    Bucket& bucket = Wheel[index];

    // Only a moved event has to step in front of others.
    GameTimeEvent* previous = bucket.Last;
    GameTimeEvent* next = nullptr;
    while (previous && previous->Rank > event.Rank) {
        next = previous;
        previous = previous->Previous;
    }
    event.Previous = previous;
    event.Next = next;
    (previous ? previous->Next : bucket.First) = &event;
    (next ? next->Previous : bucket.Last) = &event;

    Occupied[index / WORD_BITS] |= std::uint64_t{1} << (index % WORD_BITS);
    ++WheelCount;
}

void GameTimeQueue::UnlinkFromWheel(GameTimeEvent& event) {
    const std::size_t index = BucketOf(event.Tick);
    Bucket& bucket = Wheel[index];
    (event.Previous ? event.Previous->Next : bucket.First) = event.Next;
    (event.Next ? event.Next->Previous : bucket.Last) = event.Previous;

    if (!bucket.First) Occupied[index / WORD_BITS] &= ~(std::uint64_t{1} << (index % WORD_BITS));
    --WheelCount;
}

GameTimeEvent* GameTimeQueue::WheelHead() const {
    const std::size_t start = BucketOf(WheelStart);
    if (Wheel[start].First || WheelCount == 0) return Wheel[start].First;

    // The bits below `start` in its word are the far end of the turn: they count once the scan has come round.
    std::size_t word = start / WORD_BITS;
    std::uint64_t bits = Occupied[word] & (~std::uint64_t{0} << (start % WORD_BITS));
    while (bits == 0) {
        word = (word + 1) % Occupied.size();
        bits = Occupied[word];
    }
    return Wheel[word * WORD_BITS + static_cast<std::size_t>(std::countr_zero(bits))].First;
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
