#pragma once

#include <cstdint>
#include <functional>

namespace rz {

class GameTimeQueue;

/// One appointment on the clock. It lives inside its owner and is linked into the queue, so scheduling allocates
/// nothing and an owner that dies takes its appointment with it.
class GameTimeEvent {
public:
    GameTimeEvent() = default;
    explicit GameTimeEvent(std::function<void()> callback) : Callback(std::move(callback)) {}
    GameTimeEvent(const GameTimeEvent&) = delete;
    GameTimeEvent& operator=(const GameTimeEvent&) = delete;
    ~GameTimeEvent() { Cancel(); }

    [[nodiscard]] bool IsQueued() const { return Queue != nullptr; }
    [[nodiscard]] int TriggersAtTick() const { return Tick; }

    /// Takes the event off the clock. Harmless when it has run already or the clock was reset.
    void Cancel();

    std::function<void()> Callback;

private:
    friend class GameTimeQueue;

    static constexpr int NOT_IN_HEAP = -1;

    GameTimeQueue* Queue = nullptr;
    GameTimeEvent* Previous = nullptr;
    GameTimeEvent* Next = nullptr;
    /// Decides among events of one tick: the one queued first runs first.
    std::uint64_t Rank = 0;
    int Tick = 0;
    int HeapIndex = NOT_IN_HEAP;
};

}  // namespace rz
