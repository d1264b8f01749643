/*
 * Runs a cooldown against the tick clock with at most one event queued there. The due tick is not
 * stored here but derived from the last run, the pause and the cooldown, so a change to one of
 * them must queue the event again through ExecuteAt. Pausing takes the event off the clock and
 * notes the tick; resuming shifts the last run by the time in between. Sums of ticks are made in
 * 64 bits and brought back to int by Saturate.
 */
#include "core/clock/GameTimer.h"

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

/// Wide, because a save can hold any numbers.
std::int64_t Now() {
    return GameTimeManager::CurrentTick;
}

std::int64_t ToTicks(int seconds) {
    return std::int64_t{seconds} * GameTimeManager::TICKS_PER_SECOND;
}

}  // namespace

GameTimer::GameTimer(int seconds, std::function<void()> onExecute)
    : OnExecute(std::move(onExecute)), Execution(Delegate<>::Bind<&GameTimer::Execute>(this)), Duration(seconds) {}

GameTimer::GameTimer(const JsonValue& json, std::function<void()> onExecute) : GameTimer(1, std::move(onExecute)) {
    LoadFromJson(json);
}

void GameTimer::Start(bool restartCooldown, std::optional<int> newCooldown, int initialProgress) {
    if (newCooldown) Duration = *newCooldown;
    // At tick 100 with a cooldown of 10 seconds and 4 seconds of progress, the cycle counts from
    // tick 80 and the run is due at 130.
    if (restartCooldown) LastExecutionTick = Saturate(Now() - ToTicks(initialProgress));
    // Must come before queueing: ExecuteAt ignores a paused timer, and the due tick would still be
    // shifted by the pause.
    IsPaused = false;
    ExecuteAt(NextExecutionAtTick());
}

void GameTimer::Stop() {
    IsPaused = false;
    ClearExecution();
}

void GameTimer::Reset() {
    // Start alone would move a waiting event, which keeps its old rank; taken off first, it gets a
    // new one.
    Stop();
    Start();
}

void GameTimer::SetCooldown(int newCooldown) {
    if (newCooldown == Duration) return;
    Duration = newCooldown;
    if (IsWaitingForExecution()) ExecuteAt(NextExecutionAtTick());
}

void GameTimer::Pause() {
    if (IsPaused) return;
    IsPaused = true;
    PauseTick = GameTimeManager::CurrentTick;
    ClearExecution();
}

void GameTimer::Resume() {
    if (!IsPaused) return;
    IsPaused = false;
    // Last run at 100, paused at 120, resumed at 200: the last run becomes 180, so the same 20
    // ticks count as elapsed.
    LastExecutionTick = LastExecutionTickPaused();
    ExecuteAt(NextExecutionAtTick());
}

void GameTimer::SetPause(bool shouldBePaused) {
    if (shouldBePaused) {
        Pause();
    } else {
        Resume();
    }
}

void GameTimer::ExecuteAt(int triggersAtTick) {
    if (IsPaused) return;
    GameTimeManager& clock = *GameTimeManager::Instance();
    if (IsWaitingForExecution()) {
        clock.UpdateExecuteAt(Execution, triggersAtTick);
    } else {
        clock.ExecuteAt(Execution, triggersAtTick);
    }
}

void GameTimer::Execute() {
    // Noted before the callback, so that a restart from within it counts from this run.
    NoteRun();
    if (OnExecute) OnExecute();
}

bool GameTimer::IsActive() const {
    // While paused, the current tick cancels out of the remaining ticks, so this answer does not
    // change as the clock goes on.
    return IsWaitingForExecution() || (IsPaused && TicksToNextExecution() > 0);
}

float GameTimer::ExecutionProgress() const {
    if (!IsActive()) return 0;
    // Also keeps the division below from dividing by zero.
    if (Duration <= 0) return 1;
    const float elapsed =
        static_cast<float>(TicksSinceLastExecution()) + (IsPaused ? 0 : GameTimeManager::TickProgress());
    return Clamp01(elapsed / static_cast<float>(DurationTicks()));
}

int GameTimer::DurationTicks() const {
    return Saturate(ToTicks(Duration));
}

int GameTimer::LastExecutionTickPaused() const {
    return Saturate(Now() + LastExecutionTick - PauseTick);
}

int GameTimer::VirtualLastExecutionTick() const {
    return IsPaused ? LastExecutionTickPaused() : LastExecutionTick;
}

int GameTimer::NextExecutionAtTick() const {
    return Saturate(VirtualLastExecutionTick() + ToTicks(Duration));
}

int GameTimer::TicksSinceLastExecution() const {
    return Saturate(Now() - VirtualLastExecutionTick());
}

int GameTimer::TicksToNextExecution() const {
    return Saturate(NextExecutionAtTick() - Now());
}

float GameTimer::SecondsToNextExecution() const {
    return GameTimeManager::RemainingSecondsToTick(NextExecutionAtTick());
}

float GameTimer::SecondsSinceLastExecution() const {
    return GameTimeManager::SecondsSinceTick(VirtualLastExecutionTick());
}

void GameTimer::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Cooldown", Duration);
    if (IsPaused || IsWaitingForExecution()) WritePropertyNameAndValue(writer, "LastExecutionTick", LastExecutionTick);
    if (IsPaused) {
        WritePropertyNameAndValue(writer, "IsPaused", true);
        WritePropertyNameAndValue(writer, "PauseTick", PauseTick);
    }
    if (IsWaitingForExecution()) WritePropertyNameAndValue(writer, "IsWaitingForExecution", true);
}

void GameTimer::LoadFromJson(const JsonValue& json) {
    Duration = AsValue(json, "Cooldown", 0);
    IsPaused = AsValue(json, "IsPaused", false);
    // A pause wins over a saved waiting flag: such a timer queues nothing until it is resumed.
    const bool isWaiting = !IsPaused && AsValue(json, "IsWaitingForExecution", false);
    if (IsPaused) PauseTick = AsValue(json, "PauseTick", 0);
    if (IsPaused || isWaiting) {
        LastExecutionTick = AsValue(json, "LastExecutionTick", 0);
        // An owner that restarts a timer without a cooldown would never let the tick end.
        Duration = std::max(Duration, 1);
    }

    if (isWaiting) {
        ExecuteAt(NextExecutionAtTick());
    } else {
        ClearExecution();
    }
}

}  // namespace rz
