/*
 * Keeps the game's clock in whole ticks and runs the events that are due. Online, frame time
 * gathers in tickTimer and becomes ticks; offline, the clock stands still until GoOnline replays
 * the absence by jumping from event to event. A replay can be cut into batches, with OfflineSince
 * moved forward to hold what is left. A reset leaves the clock offline, so GoOnline must be called
 * before frames count.
 */
#include "core/clock/GameTimeManager.h"

#include <algorithm>

#include "core/save/SavegameManager.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/math/TimeUnits.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/base/Numbers.h"
#include "platform/system/Log.h"
#include "platform/system/Memory.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr float SECONDS_PER_TICK = 1.0f / GameTimeManager::TICKS_PER_SECOND;
constexpr int LONG_ABSENCE_SECONDS = 6 * SECONDS_PER_HOUR;
/// From two hours of a large empire on, the replay gains more from large pages than moving the world to them costs.
constexpr int LARGE_PAGES_FROM_TICKS = 2 * SECONDS_PER_HOUR * GameTimeManager::TICKS_PER_SECOND;
/// Over thirteen years of play. It leaves room for a replay and for the cooldowns that start in it.
constexpr int LATEST_LOADABLE_TICK = MAX_INT - 30 * SECONDS_PER_DAY * GameTimeManager::TICKS_PER_SECOND;

float ToSeconds(std::int64_t ticks) {
    return static_cast<float>(ticks) / GameTimeManager::TICKS_PER_SECOND;
}

}  // namespace

double GameTimeManager::CurrentSeconds() {
    return static_cast<double>(CurrentTick) / TICKS_PER_SECOND + tickTimer;
}

// Capped at 1 because tickTimer can hold more than a tick after a slow frame.
float GameTimeManager::TickProgress() {
    return std::min(1.0f, tickTimer * TICKS_PER_SECOND);
}

float GameTimeManager::SecondsSinceLastTick() {
    return std::min(SECONDS_PER_TICK, tickTimer);
}

// The subtraction is done in 64 bits so that distant ticks cannot overflow. A tick in the future
// gives 0.
float GameTimeManager::SecondsSinceTick(int tick) {
    return std::max(0.0f, SecondsSinceLastTick() + ToSeconds(std::int64_t{CurrentTick} - tick));
}

// At tick 100 and halfway to the next, tick 103 is 2.5 ticks away. A tick already passed gives 0.
float GameTimeManager::RemainingSecondsToTick(int tick) {
    return std::max(0.0f, ToSeconds(std::int64_t{tick} - CurrentTick) - SecondsSinceLastTick());
}

float GameTimeManager::SecondsSince(double seconds) {
    return static_cast<float>(CurrentSeconds() - seconds);
}

int GameTimeManager::TickAfterSeconds(float seconds) {
    // A float holds whole ticks only for the first 38 days of a game.
    return RoundToInt(CurrentTick + static_cast<double>(seconds * TICKS_PER_SECOND));
}

void GameTimeManager::OnCreate() {
    Singleton::OnCreate();
    Reset();
}

void GameTimeManager::OnDestroy() {
    Reset();
    OnOffline.Clear();
    OnOfflineFinished.Clear();
    Singleton::OnDestroy();
}

void GameTimeManager::OnFrame() {
    if (!SavegameManager::IsSaveFileValid || IsOffline) return;
    tickTimer += Time::Delta();
    Ticked = tickTimer >= SECONDS_PER_TICK;
    if (!Ticked) return;
    // One frame runs at most one tick and keeps the rest. A frame 2.5 ticks long leaves 1.5, which
    // the following frames work off one tick each.
    tickTimer -= SECONDS_PER_TICK;
    Tick();
}

void GameTimeManager::Tick() {
    // The clock moves first, so callbacks see the tick for which they were due.
    ++CurrentTick;
    ++StatisticsManager::Current()->IngameTicks;
    while (GameTimeEvent* event = WaitingEvents.DequeueDue(CurrentTick)) {
        ++_EventsRun;
        event->Callback();
    }
}

void GameTimeManager::GoOffline() {
    // A repeated call must not move OfflineSince, or the time since the first one would be lost.
    if (IsOffline) return;
    OfflineSince = DateTime::Now();
    IsOffline = true;
    OnOffline.Raise();
}

// Returns the ticks replayed by this call. If the event limit cuts the batch, the clock stays
// offline and the caller has to call again. Skipping replays 0 ticks, which drops the rest and
// finishes at once.
int GameTimeManager::GoOnline(std::optional<int> maxProcessedEvents, bool skipRemainingTicks) {
    if (!IsOffline) return 0;

    // One reading serves the whole call, so that the time this batch takes is replayed by the next.
    const DateTime now = DateTime::Now();
    const int ticks = skipRemainingTicks ? 0 : OfflineTicksTo(now, true);
    RemainingOfflineTicks = ticks;
    const Stopwatch replaying;
    if (!IsReplaying && ticks >= LARGE_PAGES_FROM_TICKS) BackWorldWithLargePages();
    IsReplaying = true;
    const int done = ReplayOfflineTicks(ticks, maxProcessedEvents);
    _ReplayMilliseconds += replaying.ElapsedMilliseconds();
    if (done < ticks) {
        // Moves the start so that only the open ticks lie before now. With 400 of 1000 ticks done
        // it is set 600 ticks back, and the next call adds the time that has passed since.
        OfflineSince = now.AddSeconds(-static_cast<double>(ticks - done) / TICKS_PER_SECOND);
        return done;
    }

    // The state is cleared before the event is raised, so listeners find the clock online.
    IsOffline = false;
    IsReplaying = false;
    RemainingOfflineTicks = 0;
    OfflineSince.reset();
    OnOfflineFinished.Raise();
    return done;
}

int GameTimeManager::ReplayOfflineTicks(int ticks, std::optional<int> maxEvents) {
    const int startTick = CurrentTick;
    const int endTick = Saturate(std::int64_t{startTick} + ticks);
    const auto advanceTo = [this](int tick) {
        // Several events may share a tick, and an overdue one must not turn the clock back.
        if (tick <= CurrentTick) return;
        // The floor matters for Cheat, which replays without setting this count first.
        RemainingOfflineTicks = std::max(0, RemainingOfflineTicks - (tick - CurrentTick));
        StatisticsManager::Current()->OfflineTicks += tick - CurrentTick;
        CurrentTick = tick;
    };

    // The limit is turned into a total of _EventsRun. It is checked after each callback, so even a
    // limit of 0 runs one due event.
    const std::int64_t stopAfter = maxEvents ? _EventsRun + *maxEvents : INT64_MAX;
    // From tick 100 over 50 ticks with events at 110 and 130, the clock goes to 110, 130 and then
    // 150, without visiting the ticks between.
    while (GameTimeEvent* event = WaitingEvents.DequeueDue(endTick)) {
        advanceTo(event->TriggersAtTick());
        event->Callback();
        if (++_EventsRun >= stopAfter) return CurrentTick - startTick;
    }
    advanceTo(endTick);
    return ticks;
}

int GameTimeManager::OfflineTicksToNow(bool capTime) const {
    return OfflineTicksTo(DateTime::Now(), capTime);
}

int GameTimeManager::OfflineTicksTo(DateTime now, bool capTime) const {
    if (!IsOffline || !OfflineSince) return 0;
    // Whole milliseconds first: the rest of a cut batch must come back as the same ticks, not as a hair less.
    constexpr double MILLISECONDS_PER_TICK = 1000.0 / TICKS_PER_SECOND;
    double milliseconds = std::nearbyint(now.SecondsSince(*OfflineSince) * 1000);
    if (capTime) milliseconds = std::min(milliseconds, 1000.0 * MAX_DAYS_OFFLINE * SECONDS_PER_DAY);
    // Drops a started tick, and gives 0 if the system clock was set back behind OfflineSince.
    return std::max(0, TruncateToInt(milliseconds / MILLISECONDS_PER_TICK));
}

float GameTimeManager::OfflineSecondsToNow() const {
    return ToSeconds(OfflineTicksToNow(false));
}

float GameTimeManager::RemainingOfflineSeconds() const {
    return ToSeconds(RemainingOfflineTicks);
}

bool GameTimeManager::OfflinceSinceLastDay() const {
    if (!OfflineSince) return false;
    const DateTime now = DateTime::Now();
    // Twenty minutes across midnight count, as do six hours within one day; five hours within one
    // day do not.
    return !now.IsSameLocalDay(*OfflineSince) || now.SecondsSince(*OfflineSince) >= LONG_ABSENCE_SECONDS;
}

// Replays the duration without touching OfflineSince. Events run while the clock counts as
// offline, and it is online afterwards whatever it was before.
void GameTimeManager::Cheat(int duration) {
    Log::Info("Cheat GameTimeManager activated!");
    IsOffline = true;
    ReplayOfflineTicks(Saturate(std::int64_t{duration} * TICKS_PER_SECOND), std::nullopt);
    IsOffline = false;
    OnOfflineFinished.Raise();
}

void GameTimeManager::Reset() {
    tickTimer = 0;
    CurrentTick = 0;
    Ticked = false;
    WaitingEvents.Clear();
    OfflineSince.reset();
    // Offline without OfflineSince means there is nothing to replay, so GoOnline gives 0 ticks
    // unless a load sets the time first.
    IsOffline = true;
    RemainingOfflineTicks = 0;
    IsReplaying = false;
}

void GameTimeManager::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "current_tick", CurrentTick);
    // While offline the old start is written, so a save made between two batches keeps the ticks
    // still to be replayed.
    WritePropertyNameAndValue(writer, "offline_time", IsOffline && OfflineSince ? *OfflineSince : DateTime::Now());
}

void GameTimeManager::LoadFromJson(const JsonValue& json) {
    const int tick = RequiredValue<int>(json, "current_tick");
    // Checked before the clock or the queue is changed.
    if (tick < 0 || tick > LATEST_LOADABLE_TICK) throw Error("The clock cannot stand at tick {}", tick);
    CurrentTick = tick;
    WaitingEvents.StartAt(tick);
    OfflineSince = RequiredValue<DateTime>(json, "offline_time");
}

}  // namespace rz
