#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace rz {

/// A queue that hands out the lowest priority first, and equal priorities in the order they were first queued.
/// It remembers every item until `Clear`, so it suits one search rather than an endless stream.
template <typename Item, typename Priority = float>
class StablePriorityQueue {
public:
    /// Names a queued item, for changing its priority later.
    using Ticket = std::size_t;

    [[nodiscard]] bool IsEmpty() const { return Heap.empty(); }
    [[nodiscard]] std::size_t Count() const { return Heap.size(); }
    [[nodiscard]] const Item& Peek() const { return Entries[Heap.front()].Value; }

    Ticket Enqueue(Item item, Priority priority) {
        const Ticket ticket = Entries.size();
        Entries.push_back({std::move(item), priority, Heap.size()});
        Heap.push_back(ticket);
        SiftUp(Heap.size() - 1);
        return ticket;
    }

    /// The queue must not be empty.
    Item Dequeue() {
        const Ticket head = Heap.front();
        SwapPlaces(0, Heap.size() - 1);
        Heap.pop_back();
        SiftDown(0);
        return std::move(Entries[head].Value);
    }

    /// The item must still be queued. Among equals it keeps the rank it got when it was first queued.
    void UpdatePriority(Ticket ticket, Priority priority) {
        Entries[ticket].Rank = priority;
        SiftUp(Entries[ticket].Place);
        SiftDown(Entries[ticket].Place);
    }

    void Clear() {
        Entries.clear();
        Heap.clear();
    }

private:
    struct Entry {
        Item Value;
        Priority Rank;
        std::size_t Place;
    };

    [[nodiscard]] bool ComesBefore(std::size_t place, std::size_t otherPlace) const {
        const Ticket ticket = Heap[place];
        const Ticket other = Heap[otherPlace];
        if (Entries[ticket].Rank != Entries[other].Rank) return Entries[ticket].Rank < Entries[other].Rank;
        return ticket < other;
    }

    void SwapPlaces(std::size_t place, std::size_t otherPlace) {
        std::swap(Heap[place], Heap[otherPlace]);
        Entries[Heap[place]].Place = place;
        Entries[Heap[otherPlace]].Place = otherPlace;
    }

    void SiftUp(std::size_t place) {
        while (place > 0 && ComesBefore(place, (place - 1) / 2)) {
            SwapPlaces(place, (place - 1) / 2);
            place = (place - 1) / 2;
        }
    }

    void SiftDown(std::size_t place) {
        for (std::size_t child = 2 * place + 1; child < Heap.size(); child = 2 * place + 1) {
            if (child + 1 < Heap.size() && ComesBefore(child + 1, child)) ++child;
            if (!ComesBefore(child, place)) return;
            SwapPlaces(place, child);
            place = child;
        }
    }

    std::vector<Entry> Entries;  ///< By ticket, which is the order of queueing.
    std::vector<Ticket> Heap;
};

}  // namespace rz
