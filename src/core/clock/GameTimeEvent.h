#pragma once

#include <cstdint>

#include "platform/base/Delegate.h"

namespace rz {

class GameTimeQueue;

/// One appointment on the clock. It lives inside its owner and is filed in the queue by address, so an owner that
/// dies takes its appointment with it. It keeps to 40 bytes, as every run reads all of it.
class GameTimeEvent {
public:
    GameTimeEvent() = default;
    explicit GameTimeEvent(Delegate<> callback) : Callback(callback) {}
    GameTimeEvent(const GameTimeEvent&) = delete;
    GameTimeEvent& operator=(const GameTimeEvent&) = delete;
    ~GameTimeEvent() { Cancel(); }

    [[nodiscard]] bool IsQueued() const { return Queue != nullptr; }
    [[nodiscard]] int TriggersAtTick() const { return Tick; }

    /// Takes the event off the clock. Harmless when it has run already or the clock was reset.
    void Cancel();

private:
    friend class GameTimeQueue;

    /// Marks a place in the heap rather than in a bucket of the wheel.
    static constexpr std::uint32_t IN_HEAP = std::uint32_t{1} << 31;

    // What queueing writes comes first, beside the timer's own state: a building woken in passing reads whether its
    // event is queued and the timer's state, and queueing writes the rest.
    GameTimeQueue* Queue = nullptr;
    int Tick = 0;
    /// The event's place in its bucket of the wheel, or in the heap with `IN_HEAP`.
    std::uint32_t Place = 0;
    /// Decides among events of one tick: the one queued first runs first.
    std::uint64_t Rank = 0;

public:
    /// What runs when the event is due: a method of the object it works on, which the clock calls without a function
    /// object and fetches from memory ahead of its turn.
    Delegate<> Callback;
};

}  // namespace rz
