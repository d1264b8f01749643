#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/clock/GameTimeEvent.h"
#include "core/clock/GameTimeManager.h"
#include "platform/base/Numbers.h"

namespace rz {

class JsonValue;
class JsonWriter;

/// A cooldown on the tick clock. It never re-arms itself: after a run, its owner decides. A timer that is destroyed
/// leaves the clock; one that is only constructed has not touched it yet.
///
/// It saves itself through the members the save helpers call, without a table of virtual functions: a building's
/// timer sits in the middle of what its cycle reads.
class GameTimer final {
public:
    explicit GameTimer(int seconds = 1, std::function<void()> onExecute = {});
    /// Restores a saved timer, which queues itself if it was waiting.
    GameTimer(const JsonValue& json, std::function<void()> onExecute);

    /// A function that a run calls, held out of line: a building's timer, as nearly every timer is, has none, and its
    /// cycle reads the bytes beside the timer.
    class Action {
    public:
        Action() = default;
        Action(std::function<void()> function) { *this = std::move(function); }
        Action& operator=(std::function<void()> function) {
            Function = function ? std::make_unique<std::function<void()>>(std::move(function)) : nullptr;
            return *this;
        }
        explicit operator bool() const { return Function != nullptr; }
        void operator()() const { (*Function)(); }

    private:
        std::unique_ptr<std::function<void()>> Function;
    };

    /// Ahead of the rest, as no building's cycle reads it: the 56 bytes behind it are what the clock and a run read,
    /// and what the owner lays right behind the timer shares their cache line.
    Action OnExecute;

private:
    GameTimeEvent Execution;

public:
    /// The cooldown in seconds. `SetCooldown` changes it for a timer that is waiting.
    int Duration = 1;
    /// The tick of the last run, or the tick that the current cycle counts from.
    int LastExecutionTick = 0;
    bool IsPaused = false;

private:
    int PauseTick = 0;

public:
    /// Has the clock call the owner's method itself, in place of `OnExecute` and with no function object between
    /// them: for the timers of the buildings, which run by the million in a replay. The method begins with `NoteRun`.
    template <auto Method, class Owner>
    void ExecuteOn(Owner* owner) {
        ExecuteOn(Delegate<>::Bind<Method>(owner));
    }
    /// The same with a callback made by the owner. The clock fetches what it points at ahead of the run.
    void ExecuteOn(Delegate<> callback) { Execution.Callback = callback; }
    /// What a run begins with: its tick is the last run's.
    void NoteRun() { LastExecutionTick = GameTimeManager::CurrentTick; }

    /// Queues the next run one cooldown after the last; with `restartCooldown`, one cooldown after now less the
    /// `initialProgress` seconds that count as elapsed.
    void Start(bool restartCooldown = true, std::optional<int> newCooldown = std::nullopt, int initialProgress = 0);
    /// `Start()`, in the way a building's cycle takes after every run that arms the next.
    void StartNextCycle() {
        LastExecutionTick = GameTimeManager::CurrentTick;
        IsPaused = false;
        // The run may have woken its own building, which queued its next cycle already.
        if (IsWaitingForExecution()) [[unlikely]] {
            return GameTimeManager::Instance()->UpdateExecuteAt(Execution, TickAfterLastRun());
        }
        QueueAfterLastRun();
    }
    /// `Start(false)` for a timer that is neither waiting nor paused, as a building woken from its sleep is.
    void QueueAfterLastRun() { GameTimeManager::Instance()->ExecuteAt(Execution, TickAfterLastRun()); }
    void Stop();
    /// Starts a fresh cycle behind all events that are queued already.
    void Reset();
    void ClearExecution() { Execution.Cancel(); }
    /// Keeps the phase: a waiting run moves to the last run plus the new cooldown.
    void SetCooldown(int newCooldown);

    /// Freezes progress. The time spent paused does not count towards the cooldown.
    void Pause();
    /// Queues a run even if none was waiting when the timer was paused.
    void Resume();
    void SetPause(bool shouldBePaused);

    [[nodiscard]] bool IsWaitingForExecution() const { return Execution.IsQueued(); }
    /// Waiting, or paused in the middle of a cycle.
    [[nodiscard]] bool IsActive() const;
    /// From 0 to 1, moving smoothly between ticks.
    [[nodiscard]] float ExecutionProgress() const;

    [[nodiscard]] int DurationTicks() const;
    /// The last run, shifted by the time spent paused so far.
    [[nodiscard]] int VirtualLastExecutionTick() const;
    [[nodiscard]] int NextExecutionAtTick() const;
    [[nodiscard]] int TicksSinceLastExecution() const;
    [[nodiscard]] int TicksToNextExecution() const;
    [[nodiscard]] float SecondsToNextExecution() const;
    [[nodiscard]] float SecondsSinceLastExecution() const;

    void WriteAsJson(JsonWriter& writer) const;
    void LoadFromJson(const JsonValue& json);

private:
    [[nodiscard]] int LastExecutionTickPaused() const;
    /// One cooldown after the last run, while not paused.
    [[nodiscard]] int TickAfterLastRun() const {
        return Saturate(std::int64_t{LastExecutionTick} + std::int64_t{Duration} * GameTimeManager::TICKS_PER_SECOND);
    }
    void ExecuteAt(int triggersAtTick);
    void Execute();
};

}  // namespace rz
