/*
 * Checks how the game clock turns real time into ticks, both frame by frame and when an absence is
 * replayed, and how events and timers keep to those ticks. The tests move a simulated time forward
 * and then let the clock catch up through frames or by going online again. Five ticks make a
 * second, so expected ticks are seconds times five.
 */
#include "core/BareClock.h"
#include "core/clock/GameTimer.h"
#include "platform/scene/Frame.h"

namespace rz {
namespace {

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

class ClockTest : public BareClock {
protected:
    /// Counts its runs and restarts itself.
    struct Metronome {
        // The callback holds this object's address, so a Metronome must stay where it was created.
        explicit Metronome(int seconds)
            : Timer(seconds, [this] {
                  ++Runs;
                  // A timer runs once per start; without this line Runs would stop at 1.
                  Timer.Start();
              }) {
            Timer.Start();
        }

        GameTimer Timer;
        int Runs = 0;
    };

    // Goes offline before the time passes, so that the time counts as absence. The clock stays
    // offline until the test calls GoOnline.
    static void Leave(double seconds) {
        Clock().GoOffline();
        Time::Pass(seconds);
    }
};

// A tick lasts 0.2 seconds. Three frames of 0.3 seconds run one tick each and leave 0.9 - 0.6 =
// 0.3 seconds over, enough for a fourth tick in a frame without new time. The last 0.1 seconds are
// too short for a fifth.
TEST_F(ClockTest, RunsAtMostOneTickAFrameAndKeepsTheSurplus) {
    RunFrame();
    for (int frame = 1; frame <= 3; ++frame) {
        Time::Pass(0.3);
        RunFrame();
        EXPECT_EQ(GameTimeManager::CurrentTick, frame);
    }
    RunFrame();
    EXPECT_EQ(GameTimeManager::CurrentTick, 4);
    RunFrame();
    EXPECT_FALSE(GameTimeManager::Ticked);
    EXPECT_EQ(StatisticsManager::Current()->IngameTicks, 4);

    // Without a valid save file the clock stands still, however much time passes.
    SavegameManager::IsSaveFileValid = false;
    RunSeconds(1);
    EXPECT_EQ(GameTimeManager::CurrentTick, 4);
}

TEST_F(ClockTest, AnEventQueuedIntoThePastRunsInTheSameTickBeforeTheRest) {
    std::string order;
    // Declared ahead of its callback because runFirst captures it.
    GameTimeEvent overdue;
    const auto runOverdue = [&] { order += 'o'; };
    const auto runFirst = [&] {
        order += 'a';
        Clock().ExecuteAt(overdue, 0);
    };
    const auto runSecond = [&] { order += 'b'; };
    overdue.Callback = Delegate<>::Refer(runOverdue);
    GameTimeEvent first(Delegate<>::Refer(runFirst));
    GameTimeEvent second(Delegate<>::Refer(runSecond));
    Clock().ExecuteInSeconds(first, 60);
    Clock().ExecuteAt(second, 1);
    // Moves the event from tick 300 to tick 1. It was queued before the second event and keeps
    // that precedence, so 'a' comes before 'b' although the move came last.
    Clock().UpdateExecuteAt(first, 1);

    RunSeconds(0.3);
    EXPECT_EQ(order, "aob");
}

// Each batch replays up to 2000 seconds, and the second that passes after it joins the absence.
// Two batches cover 4000 seconds, by then 5002 are due, and the third replays the remaining 1002.
// The second after the last batch no longer counts, as the clock is online.
TEST_F(ClockTest, AReplayInBatchesLosesNoTickAndAddsTheTimeItTakes) {
    Metronome metronome(1);
    Leave(5000);
    int batches = 0;
    while (GameTimeManager::IsOffline) {
        Clock().GoOnline(2000);
        ++batches;
        Time::Pass(1);
    }
    EXPECT_EQ(batches, 3);
    EXPECT_EQ(metronome.Runs, 5002);
    EXPECT_EQ(GameTimeManager::CurrentTick, 5002 * 5);
    EXPECT_EQ(StatisticsManager::Current()->OfflineTicks, 5002 * 5);
    EXPECT_EQ(StatisticsManager::Current()->IngameTicks, 0);
}

TEST_F(ClockTest, ReplaysAWeekAtMostAndNothingThatIsSkipped) {
    Leave(10 * DAY);
    EXPECT_FLOAT_EQ(Clock().OfflineSecondsToNow(), 10 * DAY);
    EXPECT_EQ(Clock().GoOnline(), 7 * DAY * 5);

    const int tick = GameTimeManager::CurrentTick;
    Leave(DAY);
    // The second argument skips the absence: the clock goes online without running a tick.
    Clock().GoOnline(0, true);
    EXPECT_FALSE(GameTimeManager::IsOffline);
    EXPECT_EQ(GameTimeManager::CurrentTick, tick);

    Clock().GoOffline();
    Time::Simulate(DateTime::Now().AddSeconds(-DAY));
    EXPECT_EQ(Clock().GoOnline(), 0) << "the calendar was set back";
    EXPECT_FALSE(GameTimeManager::IsOffline);
}

// From 23:00 two hours are enough, as they cross midnight. From 8:00 the same day lasts long
// enough for the other rule: exactly six hours are long, a minute less is not. After 365 days the
// month, day and hour are the same again, and it must still be long.
TEST_F(ClockTest, AnAbsenceIsLongWhenItCrossesMidnightOrLastsSixHours) {
    const struct {
        int FromHour;
        double Seconds;
        bool IsLong;
    } cases[] = {{23, 2 * HOUR, true}, {8, 6 * HOUR, true}, {8, 6 * HOUR - 60, false}, {8, 365 * DAY, true}};
    for (const auto& [fromHour, seconds, isLong] : cases) {
        // Each case sets the calendar back, and the clock would keep the later moment of the case before.
        Clock().ResetOfflineTime();
        Time::Simulate(DateTime::FromLocal({2025, 6, 10, fromHour}));
        Leave(seconds);
        EXPECT_EQ(Clock().OfflinceSinceLastDay(), isLong) << fromHour << " + " << seconds;
        // Skips the absence, so that the year in the last case is not replayed.
        Clock().GoOnline(0, true);
    }
}

// A float cannot hold every whole number of this size, so the sums must not be made in one. Half a
// second is 2.5 ticks, and 100,000,003.5 rounds to the even 100,000,004.
TEST_F(ClockTest, CountsExactTicksLateInAGame) {
    GameTimeManager::CurrentTick = 100'000'001;
    EXPECT_EQ(GameTimeManager::TickAfterSeconds(1), 100'000'006);
    EXPECT_EQ(GameTimeManager::TickAfterSeconds(0.5f), 100'000'004) << "a half goes to the even tick";
    EXPECT_FLOAT_EQ(GameTimeManager::RemainingSecondsToTick(100'000'004), 0.6f);
}

TEST_F(ClockTest, APauseFreezesATimersProgress) {
    AdvanceTo(100);
    Metronome metronome(10);
    GameTimer& timer = metronome.Timer;
    AdvanceTo(120);
    timer.Pause();
    AdvanceTo(200);
    EXPECT_TRUE(timer.IsActive());
    EXPECT_FLOAT_EQ(timer.ExecutionProgress(), 0.4f);

    timer.Resume();
    // The pause lasted 80 ticks, from 120 to 200, and the start moves along from 100 to 180. With
    // a cooldown of 50 ticks the run is due at 230.
    EXPECT_EQ(timer.LastExecutionTick, 180);
    AdvanceTo(229);
    EXPECT_EQ(metronome.Runs, 0);
    AdvanceTo(230);
    EXPECT_EQ(metronome.Runs, 1);
}

// The new cooldown of 50 ticks counts from the start at tick 0, so at 200 the run is overdue and
// comes with the next tick. The one after it is due at 250, a multiple of 50, and not at 251.
TEST_F(ClockTest, ANewCooldownKeepsThePhaseAndAnOverdueRunComesAtOnce) {
    Metronome metronome(100);
    AdvanceTo(200);
    metronome.Timer.SetCooldown(10);
    AdvanceTo(201);
    EXPECT_EQ(metronome.Runs, 1);
    EXPECT_EQ(metronome.Timer.NextExecutionAtTick(), 250);
}

TEST_F(ClockTest, ATimerComesBackFromASaveInEachOfItsStates) {
    AdvanceTo(100);
    for (const char* saved :
         {R"({"Cooldown":10})", R"({"Cooldown":10,"LastExecutionTick":80,"IsWaitingForExecution":true})",
          R"({"Cooldown":10,"LastExecutionTick":60,"IsPaused":true,"PauseTick":90})"}) {
        GameTimer timer(3);
        // The timer is already running, so loading must also clear what the saved text leaves out:
        // the first text describes a stopped timer.
        timer.Start();
        timer.LoadFromJson(JsonValue::Parse(saved));
        EXPECT_EQ(JsonOf(timer), saved);
    }
}

TEST_F(ClockTest, DamagedNumbersNeitherHangNorOverflowTheClock) {
    Metronome endless(1);
    endless.Timer.LoadFromJson(JsonValue::Parse(R"({"IsWaitingForExecution":true})"));
    // Its due tick lies far beyond the largest integer and must not wrap around into the past.
    Metronome distant(1);
    distant.Timer.LoadFromJson(
        JsonValue::Parse(R"({"Cooldown":2147483647,"LastExecutionTick":2147483647,"IsWaitingForExecution":true})"));
    AdvanceTo(50);
    EXPECT_EQ(endless.Runs, 10);
    EXPECT_EQ(distant.Runs, 0);

    EXPECT_THROW(Clock().LoadFromJson(JsonValue::Parse(R"({"current_tick":-1,"offline_time":0})")), Error);
    EXPECT_THROW(Clock().LoadFromJson(JsonValue::Parse(R"({"current_tick":2147483647,"offline_time":0})")), Error);
}

TEST_F(ClockTest, ATimerOutlivesAResetOfTheClock) {
    Metronome metronome(1);
    // The clock is reset first and the timer after it; the timer must then run on the fresh clock
    // as before.
    Clock().Reset();
    metronome.Timer.Reset();
    Clock().Cheat(3);
    EXPECT_EQ(metronome.Runs, 3);
}

}  // namespace
}  // namespace rz
