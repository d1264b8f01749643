/*
 * Runs a fixed load of timer events on a plain binary heap. `Fire` queues every timer once, then
 * repeatedly takes the earliest, calls it and queues it again, so the heap keeps its size
 * throughout.
 */
#include "Yardstick.h"

#include <functional>
#include <vector>

namespace rz {
namespace {

struct Entry {
    std::int64_t Tick;
    // Grows with each push, so no two entries tie and the order is the same in every run.
    std::uint64_t Rank;
    int Timer;
};

bool RunsBefore(const Entry& a, const Entry& b) {
    return a.Tick != b.Tick ? a.Tick < b.Tick : a.Rank < b.Rank;
}

class Heap {
public:
    void Push(Entry entry) {
        Entries.push_back(entry);
        std::size_t index = Entries.size() - 1;
        // Later parents move down into the gap, and the entry is written once, where the gap ends
        // up.
        while (index > 0 && RunsBefore(entry, Entries[(index - 1) / 2])) {
            Entries[index] = Entries[(index - 1) / 2];
            index = (index - 1) / 2;
        }
        Entries[index] = entry;
    }

    // The heap must not be empty. The last entry refills the gap at the root, sinking below every
    // child that runs before it.
    Entry Pop() {
        const Entry head = Entries.front();
        const Entry last = Entries.back();
        Entries.pop_back();
        if (Entries.empty()) return head;
        std::size_t index = 0;
        for (std::size_t child = 1; child < Entries.size(); child = 2 * index + 1) {
            // The earlier of two children has to move up, or it would end up below a later one.
            if (child + 1 < Entries.size() && RunsBefore(Entries[child + 1], Entries[child])) ++child;
            if (!RunsBefore(Entries[child], last)) break;
            Entries[index] = Entries[child];
            index = child;
        }
        Entries[index] = last;
        return head;
    }

private:
    std::vector<Entry> Entries;
};

}  // namespace

std::uint64_t Yardstick::Fire(std::int64_t events) {
    // Cooldowns from a few seconds to a few minutes, spread the way the workshops spread them.
    std::vector<int> cooldowns(TIMERS);
    std::vector<std::function<void()>> callbacks(TIMERS);
    std::uint64_t fired = 0;
    Heap heap;
    std::uint64_t rank = 0;
    for (int timer = 0; timer < TIMERS; ++timer) {
        // Gives 15 to 1495 ticks in steps of 5: for timer 1, 7919 % 297 = 197, so 5 * 200 = 1000.
        cooldowns[static_cast<std::size_t>(timer)] = 5 * (3 + (timer * 7919) % 297);
        callbacks[static_cast<std::size_t>(timer)] = [&fired, timer] { fired += static_cast<std::uint64_t>(timer); };
        heap.Push({cooldowns[static_cast<std::size_t>(timer)], rank++, timer});
    }
    for (std::int64_t event = 0; event < events; ++event) {
        const Entry due = heap.Pop();
        const auto timer = static_cast<std::size_t>(due.Timer);
        callbacks[timer]();
        heap.Push({due.Tick + cooldowns[timer], rank++, due.Timer});
    }
    return fired;
}

}  // namespace rz
