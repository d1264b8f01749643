#pragma once

#include <optional>

#include "core/clock/GameTimeQueue.h"
#include "foundation/Singleton.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "platform/base/Event.h"
#include "platform/system/DateTime.h"

namespace rz {

/// The clock of the simulation. It ticks while the game is played and stands still ("offline") while it is not; the
/// time that passed meanwhile is then replayed from event to event.
class GameTimeManager final : public Singleton<GameTimeManager>, public IJsonSerializableObject {
public:
    static constexpr int TICKS_PER_SECOND = 5;

    static inline int CurrentTick = 0;
    /// True from start-up and from going to the background until the replay has ended.
    static inline bool IsOffline = true;
    /// Whether the latest frame ran a tick.
    static inline bool Ticked = false;
    static inline Event<> OnOffline;
    static inline Event<> OnOfflineFinished;

    /// The longest absence that is replayed.
    int MAX_DAYS_OFFLINE = 7;

    /// Game time, moving smoothly between ticks.
    static double CurrentSeconds();
    /// How far the running tick has come, from 0 to 1.
    static float TickProgress();
    static float SecondsSinceLastTick();
    static float SecondsSinceTick(int tick);
    static float RemainingSecondsToTick(int tick);
    /// The game time since a reading of `CurrentSeconds`.
    static float SecondsSince(double seconds);
    static int TickAfterSeconds(float seconds);

    /// Events of one tick run in the order in which they were queued; one whose tick has passed runs with the next.
    void ExecuteAt(GameTimeEvent& event, int triggersAtTick) { WaitingEvents.Enqueue(event, triggersAtTick); }
    /// Moves a queued event, which keeps its place among the events of its new tick.
    void UpdateExecuteAt(GameTimeEvent& event, int triggersAtTick) { WaitingEvents.Move(event, triggersAtTick); }
    void ExecuteInSeconds(GameTimeEvent& event, float seconds) { ExecuteAt(event, TickAfterSeconds(seconds)); }

    void GoOffline();
    /// Replays the absence and returns the ticks advanced. When the limit of events cuts the replay short the clock
    /// stays offline, and the next call goes on from there. Skipping drops what is left of the absence.
    int GoOnline(std::optional<int> maxProcessedEvents = std::nullopt, bool skipRemainingTicks = false);

    [[nodiscard]] int OfflineTicksToNow(bool capTime) const;
    /// The whole absence, even beyond what is replayed.
    [[nodiscard]] float OfflineSecondsToNow() const;
    [[nodiscard]] float RemainingOfflineSeconds() const;
    /// Whether the absence began on another day, or six hours ago or more.
    [[nodiscard]] bool OfflinceSinceLastDay() const;
    /// Forgets the absence, so that going online replays nothing.
    void ResetOfflineTime() { OfflineSince.reset(); }

    /// Jumps ahead by that many seconds, as if the player had been away.
    void Cheat(int duration);

    /// The events that have run since the manager was created, for measuring the replay.
    [[nodiscard]] std::int64_t EventsRun() const { return _EventsRun; }
    /// The real time that replaying has taken since then, without what goes on between the batches.
    [[nodiscard]] double ReplayMilliseconds() const { return _ReplayMilliseconds; }

    void Reset();
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Tick();
    int ReplayOfflineTicks(int ticks, std::optional<int> maxEvents);
    [[nodiscard]] int OfflineTicksTo(DateTime now, bool capTime) const;

    /// Frame time gathered towards the next tick.
    static inline float tickTimer = 0;

    /// The calendar moment from which the absence counts; none while online.
    std::optional<DateTime> OfflineSince;
    int RemainingOfflineTicks = 0;
    /// From the first batch of a replay to its end.
    bool IsReplaying = false;
    std::int64_t _EventsRun = 0;
    double _ReplayMilliseconds = 0;
    GameTimeQueue WaitingEvents;
};

}  // namespace rz
