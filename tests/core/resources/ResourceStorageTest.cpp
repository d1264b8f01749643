/*
 * Checks how a storage caps, pays and announces amounts of each resource, how its history is laid
 * out over time, and how single items multiply, sort and load. The fixture gives the storage tests
 * two empty slots with a cap of 100 and logs the events it hears, so a test can compare balance,
 * events and timeline after a booking. Tests move the clock on by hand in whole periods, and
 * bookings made between two moves share one point of the timeline. The item tests at the end need
 * neither storage nor clock.
 */
#include "core/resources/ResourceStorage.h"

#include <functional>

#include "core/BareClock.h"
#include "core/resources/AnyItem.h"
#include "foundation/Rational.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

using enum EnumResource;
// One step of the history: moving the clock on by this much begins a new point of the timeline.
constexpr int PERIOD = 3000;

class ResourceStorageTest : public BareClock {
protected:
    ResourceStorageTest() {
        Store.InitResource(Wood, 100);
        Store.InitResource(Plank, 100);
        Store.OnStorageChanged.Subscribe<&ResourceStorageTest::HearAny>(this);
        Store.OnSpecificStorageChanged.Subscribe<&ResourceStorageTest::HearWood>(Wood, this);
    }

    void HearAny() { Heard += '*'; }
    void HearWood() { Heard += 'w'; }
    // Empties the log too, so that each check sees just the events since the one before.
    std::string TakeHeard() { return std::exchange(Heard, {}); }
    // A point reads balance, income, outgoings. The present balance passed in is the one that the
    // last point shows.
    BalanceHistory::Ring Timeline() const { return Store.History(Wood)->Timeline(Store.Balance(Wood)); }

    ResourceStorage Store{true};
    std::string Heard;
};

TEST_F(ResourceStorageTest, BookingsClampAndOnlyChangesAreAnnounced) {
    const struct {
        int Amount;
        int Balance;
        const char* Events;
    } steps[] = {{-10, 0, ""}, {95, 95, "*w"}, {0, 95, ""}, {10, 100, "*w"}, {10, 100, ""}, {-500, 0, "*w"}};
    for (const auto& [amount, balance, events] : steps) {
        Store.Transact(Wood, amount);
        EXPECT_EQ(Store.Balance(Wood), balance) << amount;
        EXPECT_EQ(TakeHeard(), events) << amount;
    }
    // Bookings that changed nothing are absent: income is 95 + 10 without the second 10, and
    // outgoings are -500 without the first -10. The two that were cut count in full, though only 5
    // fitted and only 100 could be taken.
    EXPECT_EQ(Timeline().back(), (BalanceHistory::Point{0, 105, -500})) << "the history has the amounts asked for";
}

TEST_F(ResourceStorageTest, PaymentsRespectTheStockpileOnlyWhenAsked) {
    Store.Transact(Wood, 12);
    Store.ChangeStockpileThreshold(Wood, 5);
    EXPECT_TRUE(Store.CanPay(Wood, 10));
    EXPECT_FALSE(Store.TryPay(Wood, 10, true));
    // There is no Plank, so the whole list is refused, and the Wood ahead of it in the list must
    // not be taken either.
    EXPECT_FALSE(Store.TryPay(std::vector<ResourceItem>{{Wood, 1}, {Plank, 1}}));
    EXPECT_EQ(Store.Balance(Wood), 12);

    int paid = 0;
    // Of the 12 in stock 5 are held back, so 7 of the 10 are paid. That leaves exactly the
    // stockpile, and the same call then finds nothing to pay.
    EXPECT_TRUE(Store.PayPossible(Wood, 10, paid, true));
    EXPECT_EQ(paid, 7);
    EXPECT_FALSE(Store.PayPossible(Wood, 10, paid, true));

    TakeHeard();
    Store.ChangeStockpileThreshold(None, 6);
    EXPECT_EQ(TakeHeard(), "") << "nothing was free before or after";
    // A threshold is set, not added to: 0 releases the 5 that were held back. The balance stays
    // the same, yet listeners hear of it because the free amount has changed.
    Store.ChangeStockpileThreshold(Wood, 0);
    EXPECT_EQ(TakeHeard(), "*w");
}

TEST_F(ResourceStorageTest, AShrinkingCapCutsTheStock) {
    Store.Transact(Wood, 80);
    EXPECT_EQ(Store.FillStateExtent(), std::pair(0.0f, 0.8f));
    // Caps, unlike thresholds, change by a difference: 100 - 50 cuts the stock of 80 to 50, and +
    // 200 then gives the 250 that the statistics keep.
    Store.ChangeAllCaps(-50);
    EXPECT_EQ(Store.Balance(Wood), 50);
    EXPECT_EQ(Store.FillStateExtent(), std::pair(0.0f, 1.0f));
    Store.ChangeAllCaps(200);
    EXPECT_EQ(StatisticsManager::Current()->LargestIslandStorage, 250);
}

TEST_F(ResourceStorageTest, TheFillExtentFollowsEveryKindOfChange) {
    Store.InitResource(Fish, 50);
    // Works out the extent afresh from the slots, as the yardstick for the storage's own answer.
    // Starting with lowest and highest at the opposite ends lets the first slot replace both.
    const auto extent = [this] {
        float lowest = 1;
        float highest = 0;
        for (const ResourceStorageItem& slot : Store.ResourceList()) {
            lowest = std::min(lowest, slot.FillState());
            highest = std::max(highest, slot.FillState());
        }
        return std::pair(lowest, highest);
    };
    // The slot at either end moves inwards, outwards, past the others and back; caps and thresholds move too.
    const std::function<void()> steps[] = {
        [&] { Store.Transact(Wood, 40); },   [&] { Store.Transact(Plank, 70); },
        [&] { Store.Transact(Wood, 50); },   [&] { Store.Transact(Fish, 10); },
        [&] { Store.Pay(Plank, 70); },       [&] { Store.Transact(Plank, 20); },
        [&] { Store.ChangeCap(Wood, -60); }, [&] { Store.ChangeCap(None, 40); },
        [&] { Store.Pay(Wood, 40); },        [&] { Store.ChangeStockpileThreshold(Fish, 5); },
        [&] { Store.TransactAll(500); },     [&] { Store.Pay(Fish, 90); }};
    // The steps build on each other, so their order matters. With Wood at 0.9 and Fish at 0.2,
    // paying all Plank moves the low end to 0, and 20 new Plank bring it back to 0.2. Cutting the
    // Wood cap to 40 then moves the high end to 1.
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step]();
        EXPECT_EQ(Store.FillStateExtent(), extent()) << step;
    }
}

TEST_F(ResourceStorageTest, AFortuneStopsAtTheLargestInteger) {
    // Only 5 below the largest integer, so plain addition would overflow in the booking, the cap
    // change and the product below. Each has to stop at the limit instead.
    Store.InitResource(Coin, MAX_INT, MAX_INT - 5);
    EXPECT_FALSE(Store.CanTransact(Coin, 10));
    Store.Transact(Coin, MAX_INT);
    Store.ChangeCap(Coin, 10);
    EXPECT_EQ(Store.Balance(Coin), MAX_INT);
    EXPECT_EQ((ResourceItem{Coin, MAX_INT / 2} * 3).Amount, MAX_INT);
}

// Questions about a missing slot get 0 or false, even for a negative enum value, while changes
// throw. Neither a failed booking nor a second set-up of Wood may add a slot.
TEST_F(ResourceStorageTest, AResourceWithoutASlotIsAnError) {
    EXPECT_EQ(Store.FreeSpace(Fish), 0);
    EXPECT_FALSE(Store.HasResource(static_cast<EnumResource>(-3)));
    EXPECT_THROW(Store.Transact(Fish, 1), Error);
    EXPECT_THROW(Store.InitResource(Wood, 1), Error);
    EXPECT_EQ(Store.Count(), 2);
}

TEST_F(ResourceStorageTest, TheHistoryCarriesTheBalanceThroughIdlePeriods) {
    using Point = BalanceHistory::Point;
    AdvanceTo(34 * PERIOD);
    Store.Transact(Wood, 30);
    // Adds 4 to both income and outgoings and leaves the balance alone, hence the point {30, 34,
    // -4}.
    Store.TrackFake(Wood, 4);
    AdvanceTo(37 * PERIOD);
    Store.Pay(Wood, 10);
    AdvanceTo(38 * PERIOD);
    const BalanceHistory::Ring timeline = Timeline();
    // These are periods 33 to 38. The idle ones repeat the balance of the period before with no
    // movement.
    EXPECT_EQ(std::vector(timeline.end() - 6, timeline.end()),
              (std::vector<Point>{{0, 0, 0}, {30, 34, -4}, {30, 0, 0}, {30, 0, 0}, {20, 0, -10}, {20, 0, 0}}));

    // The timeline has 36 points, here periods 38 to 73. The payment in period 37 has just dropped
    // out, which leaves 35 idle points at 20 and the new one at 21.
    AdvanceTo((37 + 36) * PERIOD);
    Store.Transact(Wood, 1);
    EXPECT_EQ(std::ranges::count(Timeline(), Point{20, 0, 0}), 35);
    EXPECT_EQ(Timeline().back(), (Point{21, 1, 0}));
}

TEST_F(ResourceStorageTest, TheHistoryOfALateIslandBeginsWithTheIsland) {
    // Period 20 lies well inside the first 36 periods; 35 is the last of them, so the next step
    // goes past the length of the timeline. Either way the points before the storage existed stay
    // zero.
    for (const int period : {20, 35}) {
        AdvanceTo(period * PERIOD);
        ResourceStorage late(true);
        late.InitResource(Wood, 100);
        late.Transact(Wood, 30);
        AdvanceTo((period + 1) * PERIOD);
        late.Pay(Wood, 10);

        BalanceHistory::Ring expected{};
        expected.end()[-2] = {30, 30, 0};
        expected.back() = {20, 0, -10};
        EXPECT_EQ(late.History(Wood)->Timeline(20), expected) << period;
    }
}

TEST_F(ResourceStorageTest, ASaveRestoresStockStockpileAndHistory) {
    AdvanceTo(5 * PERIOD);
    Store.Transact(Wood, 60);
    Store.ChangeStockpileThreshold(Wood, 7);
    const std::string saved = JsonOf(Store);

    ResourceStorage loaded(true);
    // The slots must exist before the load, and their order gives the indices used below: 0 is
    // Wood, 1 is Plank.
    loaded.InitResource(Wood, 100);
    loaded.InitResource(Plank, 100);
    loaded.LoadFromJson(JsonValue::Parse(saved));
    EXPECT_EQ(JsonOf(loaded), saved);
    EXPECT_TRUE(loaded[0].HadMovement);
    EXPECT_FALSE(loaded[1].HadMovement);

    AdvanceTo(50 * PERIOD);
    // Loads into the same storage again, 45 periods after the movement and so beyond the 36
    // points. The flag was true before and has to be worked out anew.
    loaded.LoadFromJson(JsonValue::Parse(saved));
    EXPECT_FALSE(loaded[0].HadMovement) << "the movement is off the chart by now";
}

TEST_F(ResourceStorageTest, LoadingIsSilentAndCopesWithOddEntries) {
    const ScopedValue loading(SavegameManager::IsLoadingGame, true);
    EXPECT_EQ(Store.MaxFillState(), 0);
    // The unknown key is skipped. The other entry is Wood: its 150 is cut to the cap of 100, and
    // its history, with a negative index and too few values, gives way to 36 points without
    // movement.
    Store.LoadFromJson(JsonValue::Parse(R"({"Resources":[{"key":9999,"value":{"balance":1}},
        {"key":1,"value":{"balance":150,"historyIndex":-4,"BalanceHistories":{"IncomingHistory":[1,2]}}}]})"));
    EXPECT_EQ(Store.Balance(Wood), 100);
    EXPECT_EQ(Store.MaxFillState(), 1);
    EXPECT_EQ(std::ranges::count(Timeline(), BalanceHistory::Point{100, 0, 0}), 36);

    // Events stay silent during a load, but the fill state must still follow the change.
    Store.Pay(Wood, 50);
    EXPECT_EQ(Store.MaxFillState(), 0.5f);
    EXPECT_EQ(TakeHeard(), "");
    EXPECT_THROW(Store.LoadFromJson(JsonValue::EmptyObject()), Error);
}

TEST(Items, FractionsCutTowardsZero) {
    EXPECT_EQ((ResourceItem{Wood, 5} * Rational(2, 3)).Amount, 3);
    // -10/3 gives -3, where rounding down would give -4.
    EXPECT_EQ((ResourceItem{Wood, -5} * Rational(2, 3)).Amount, -3);
    EXPECT_EQ((ResourceItem{Wood, 5} * Rational()).Amount, 0);
}

TEST(Items, SortByKindAndThenByValue) {
    const std::vector<AnyItem> sorted{{}, {Wood, 9}, {Plank, 1}, {EnumUnit::Militia, 1}, {EnumShip::Flagship, 1}};
    // Starts in reverse order. A stable sort keeps ties as they were, so two items that the
    // comparer failed to tell apart would end up the wrong way round.
    std::vector<AnyItem> items(sorted.rbegin(), sorted.rend());
    std::ranges::stable_sort(items, AnyItem::TypeComparer);
    EXPECT_EQ(items, sorted);
    EXPECT_TRUE(sorted[1].HasSameType(sorted[2]));

    AnyItem loaded;
    loaded.LoadFromJson(JsonValue::Parse(JsonOf(sorted[3])));
    EXPECT_EQ(loaded, sorted[3]);
}

}  // namespace
}  // namespace rz
