/*
 * Checks how buildings turn inputs into products, carry goods between stores and spread effects to
 * nearby cells. The tests place buildings by cell, book goods straight into their stores, and then
 * either let the clock run or call OnExecute for a single trip. Running the clock also covers
 * falling asleep and waking, while a direct call isolates the choice of source. Restart loads the
 * game anew, so buildings are looked up again by cell after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/resources/EnumResource.h"
#include "economy/EconomyTest.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/Factory.h"
#include "economy/production/Transporter.h"

namespace rz {
namespace {

using enum EnumResource;
using Factories = EconomyTest;

// A run costs 2 wood here. With 9 planks in store, 2 more do not fit, so neither wood is paid nor
// coins are earned, although the coins go elsewhere. Once the planks are gone, one run turns 3
// wood into 1 and yields 2 planks and 7 coins; the wood left is too little for a second.
TEST_F(Factories, PaysOnlyWhenAllProductsFit) {
    Begin({"[Entity.SawWorks]\nUse = 'SawWorks'\nFactory.Produces = { Plank = 2, Coin = 7 }"});
    Factory& saw = Place<Factory>("SawWorks", {5, 5});
    Inputs({5, 5}).Transact(Wood, 3);
    Outputs({5, 5}).Transact(Plank, 9);
    PlaySeconds(30);
    EXPECT_EQ(Inputs({5, 5}).Balance(Wood), 3);
    EXPECT_EQ(Indicator(saw), EnumIndicator::StorageFull);

    Outputs({5, 5}).Pay(Plank, 9);
    PlaySeconds(30);
    EXPECT_EQ(Inputs({5, 5}).Balance(Wood), 1);
    EXPECT_EQ(Outputs({5, 5}).Balance(Plank), 2);
    EXPECT_EQ(Stock(Coin), 7);
    EXPECT_EQ(Indicator(saw), EnumIndicator::ResourcesMissing);
}

TEST_F(Factories, OneThatMakesOnlyGlobalGoodsNeedsNoStorageOfItsOwn) {
    Begin({"[Entity.Mint]\nUse = 'Basic'\nFactory = { Cooldown = 10, Produces = { Coin = 3 } }"});
    Factory& mint = Place<Factory>("Mint", {5, 5});
    ASSERT_FALSE(mint.HasInternalStorage());
    // Cycles end after 10 and 20 seconds: 2 * 3 = 6 coins, with 5 seconds of the third already
    // gone.
    PlaySeconds(25);
    EXPECT_EQ(Stock(Coin), 6);
    EXPECT_FALSE(Indicator(mint));

    Select({{5, 5}});
    EXPECT_TRUE(FlagAt("Selection/HasProduction"));
    EXPECT_EQ(TextAt("Selection/Production/Output/0/FillString"), "6");

    // A save holding it loads, and the absence is replayed.
    Restart(30);
    // The 5 seconds begun before the save count on: 5 + 30 seconds hold three full cycles, so 6 +
    // 9 = 15.
    EXPECT_EQ(Stock(Coin), 15);
    PlaySeconds(10);
    EXPECT_EQ(Stock(Coin), 18);
    FieldAt({5, 5})->Clear();
    PlaySeconds(10);
    EXPECT_EQ(Stock(Coin), 18);
}

// Paying for a run changes the very inputs the saw works watches, and that change must not start
// another run. The 10 wood would allow more runs, so it is time that limits the planks to 3.
TEST_F(Factories, ItsOwnPaymentDoesNotMakeItRunTwice) {
    Begin();
    Build("SawWorks", {5, 5});
    Inputs({5, 5}).Transact(Wood, 10);
    PlaySeconds(39);
    EXPECT_EQ(Outputs({5, 5}).Balance(Plank), 3);
}

// Gives the transport tests sources with a known stock: nothing is harvested, so a pile changes
// only by what the test books and what transporters carry off.
class Transport : public EconomyTest {
protected:
    /// A lumberjack without trees, holding that much wood.
    static ResourceStorage& Woodpile(Vec2i cell, int wood) {
        Build("Lumberjack", cell);
        Outputs(cell).Transact(Wood, wood);
        return Outputs(cell);
    }
};

TEST_F(Transport, AFetcherTakesFromTheFullestNeighbourBeforeTheWarehouse) {
    Begin();
    const ResourceStorage& small = Woodpile({4, 5}, 5);
    const ResourceStorage& large = Woodpile({6, 5}, 9);
    // The storehouse opens the island's stock to the fetcher; paused, it does not carry the piles
    // away itself.
    Place<Transporter>("Storehouse", {5, 7}).OnPause();
    SetStock(Wood, 50);
    Transporter& fetcher = Place<Transporter>("SawWorks", {5, 5});

    EXPECT_TRUE(fetcher.OnExecute());
    EXPECT_EQ(std::tuple(small.Balance(Wood), large.Balance(Wood), Stock(Wood)), std::tuple(5, 8, 50));

    // Without splash, a trip took one unit from the fullest source alone. With it, the same trip
    // takes one from each source in reach: 5 to 4, 8 to 7 and 50 to 49.
    fetcher.HasSplash = true;
    EXPECT_TRUE(fetcher.OnExecute());
    EXPECT_EQ(std::tuple(small.Balance(Wood), large.Balance(Wood), Stock(Wood)), std::tuple(4, 7, 49));
}

TEST_F(Transport, AFetcherSeesEveryChangeOfItsSourcesFills) {
    Begin();
    const ResourceStorage& small = Woodpile({4, 5}, 5);
    ResourceStorage& large = Woodpile({6, 5}, 9);
    Transporter& fetcher = Place<Transporter>("SawWorks", {5, 5});
    EXPECT_TRUE(fetcher.OnExecute());
    EXPECT_EQ(large.Balance(Wood), 8);

    // No balance changes: a larger store makes the other pile the fuller one.
    large.ChangeCap(Wood, 3 * large.Cap(Wood));
    EXPECT_TRUE(fetcher.OnExecute());
    EXPECT_EQ(std::tuple(small.Balance(Wood), large.Balance(Wood)), std::tuple(4, 8));
}

TEST_F(Transport, AWellStockedFetcherLeavesTheLastUnitAndNeverTouchesTheStockpile) {
    Begin();
    Place<Transporter>("Storehouse", {5, 7}).OnPause();
    SetStock(Wood, 20);
    // The threshold equals the stock, so none of the 20 wood is free to be fetched.
    ActiveIsland().Storage->ChangeStockpileThreshold(Wood, 20);
    Woodpile({4, 5}, 1);
    Transporter& fetcher = Place<Transporter>("SawWorks", {5, 5});

    // With 4 wood in its inputs the fetcher spares the pile's last unit; with 3 it takes it and is
    // back at 4. After those are paid it is in need, but the pile is empty and the rest is
    // stockpile, so the trip fails.
    Inputs({5, 5}).Transact(Wood, 4);
    EXPECT_FALSE(fetcher.OnExecute());
    Inputs({5, 5}).Pay(Wood, 1);
    EXPECT_TRUE(fetcher.OnExecute());
    Inputs({5, 5}).Pay(Wood, 4);
    EXPECT_FALSE(fetcher.OnExecute());
    EXPECT_EQ(Stock(Wood), 20);
}

TEST_F(Transport, AFetcherKnowsItsInputsAsTheyWereLoadedAndAsTheyAreBooked) {
    // In the north, the fetcher may look at its inputs while the game loads, before the saved stock is in them and
    // before the fire that heats it stands.
    Begin();
    AddIsland(EnumRegion::Northern);
    Woodpile({4, 5}, 1);
    Build("SawWorks", {5, 5});
    // Paused, the factory cannot use up the 4 wood that the checks after the load count on.
    At<Factory>({5, 5}).OnPause();
    Inputs({5, 5}).Transact(Wood, 4);
    Build("Campfire", {6, 6});
    Restart();

    Transporter& fetcher = At<Transporter>({5, 5});
    ASSERT_EQ(Inputs({5, 5}).Balance(Wood), 4);
    EXPECT_FALSE(fetcher.OnExecute()) << "well stocked, it leaves the last unit";
    Inputs({5, 5}).Pay(Wood, 1);
    EXPECT_TRUE(fetcher.OnExecute());
    EXPECT_EQ(std::tuple(Outputs({4, 5}).Balance(Wood), Inputs({5, 5}).Balance(Wood)), std::tuple(0, 4));
}

TEST_F(Transport, ACarrierResumesWhenTheIslandHasRoomAgain) {
    Begin();
    Build("Storehouse", {5, 5});
    const int cap = ActiveIsland().Storage->Cap(Wood);
    SetStock(Wood, cap);
    const ResourceStorage& pile = Woodpile({4, 5}, 10);
    PlaySeconds(5);
    // Room for 4 opens, so exactly 4 of the 10 leave the pile; a remainder of 6 also shows that
    // nothing was carried while the store was full.
    SetStock(Wood, cap - 4);
    PlaySeconds(2);
    EXPECT_EQ(pile.Balance(Wood), 6);
}

TEST_F(Transport, SleepersSavedAsleepWakeAfterALoadWhenTheIslandsStockChanges) {
    Begin();
    Build("Storehouse", {5, 7});
    SetStock(Wood, ActiveIsland().Storage->Cap(Wood));
    Woodpile({4, 7}, 10);
    // It fetches its pigs through the storehouse, and the island has none.
    Build("SausageMaker", {5, 5});
    PlaySeconds(30);
    // A timer that is not waiting for execution will not fire by itself, so from here only a
    // change in a store can set these two going again.
    ASSERT_FALSE(At<Transporter>({5, 7}).Timer.IsWaitingForExecution()) << "the carrier has no room to carry to";
    ASSERT_FALSE(At<Transporter>({5, 5}).Timer.IsWaitingForExecution()) << "the fetcher has nothing to fetch";

    // Loaded, neither may stay deaf to the island's storage.
    Restart();
    const int cap = ActiveIsland().Storage->Cap(Wood);
    // Each change wakes one sleeper: the 4 free places draw 4 wood from the pile, 10 to 6, filling
    // the store to its cap again, and the pigs give the fetcher something to take.
    SetStock(Wood, cap - 4);
    SetStock(Pig, 3);
    PlaySeconds(3);
    EXPECT_EQ(std::tuple(Outputs({4, 7}).Balance(Wood), Stock(Wood)), std::tuple(6, cap));
    EXPECT_LT(Stock(Pig), 3) << "the fetcher took its pigs";
}

TEST_F(Transport, ACarrierFollowsItsSourcesUntilEitherLeaves) {
    Begin();
    Build("Storehouse", {5, 5});
    ResourceStorage& pile = Woodpile({4, 5}, 0);
    Woodpile({6, 5}, 1);
    PlaySeconds(30);
    ASSERT_EQ(Stock(Wood), 1);

    // A source that was empty when the carrier first looked is carried from once it fills, also after another source
    // has gone.
    pile.Transact(Wood, 4);
    PlaySeconds(30);
    EXPECT_EQ(std::tuple(pile.Balance(Wood), Stock(Wood)), std::tuple(0, 5));
    FieldAt({6, 5})->Clear();
    pile.Transact(Wood, 1);
    PlaySeconds(30);
    EXPECT_EQ(std::tuple(pile.Balance(Wood), Stock(Wood)), std::tuple(0, 6));

    // Gone, the carrier hears of its sources no more: the frame between frees it.
    FieldAt({5, 5})->Clear();
    PlaySeconds(1);
    pile.Transact(Wood, 2);
    PlaySeconds(30);
    EXPECT_EQ(std::tuple(pile.Balance(Wood), Stock(Wood)), std::tuple(2, 6));
}

TEST_F(Transport, ACarrierHearsEachOfTenSourcesThatFillOneAfterAnother) {
    Begin();
    Build("Storehouse", {5, 5});
    // More sources than the carrier asks at once whether they changed.
    std::vector<ResourceStorage*> piles;
    for (const int y : {3, 7}) {
        for (int x = 3; x <= 7; ++x) piles.push_back(&Woodpile({x, y}, 0));
    }
    PlaySeconds(30);
    const int before = Stock(Wood);
    // The 30 seconds after each fill let the carrier empty that pile and run out of work, so every
    // fill has to be noticed on its own. After the third pile, for example, the stock is before +
    // 6.
    for (std::size_t filled = 0; filled < piles.size(); ++filled) {
        piles[filled]->Transact(Wood, 2);
        PlaySeconds(30);
        EXPECT_EQ(std::tuple(piles[filled]->Balance(Wood), Stock(Wood)), std::tuple(0, before + 2 * (filled + 1)))
            << "pile " << filled;
    }
}

// Runs a plain model beside the real carrier and compares all piles after each trip. In the second
// cycle piles 1 and 3 both hold 5; pile 1 is ahead in the order and gives again, falling to 4, so
// the third cycle takes from pile 3.
TEST_F(Transport, ACarrierTakesFromTheFullestSourceAndAmongEquallyFullOnesFromTheOneAheadInItsOrder) {
    // One unit from one source per trip, so that each trip reveals exactly one choice.
    Begin(
        {"[Entity.Depot]\nUse = 'Storehouse'\nTransporter = { Range = 3, Cap = 1, HasSplash = false, "
         "IsSelfHeated = true }"});
    // Distinct at first, so that the first order is the fills'; ties follow as the carrier takes one at a time.
    const std::vector<int> start{3, 6, 1, 5, 4, 0};
    std::vector<ResourceStorage*> piles;
    for (std::size_t pile = 0; pile < start.size(); ++pile) {
        piles.push_back(&Woodpile({static_cast<int>(pile) + 2, 3}, start[pile]));
    }
    Build("Depot", {5, 5});
    // What the carrier must do: each cycle sorts its order stably by fill, then takes from the first that holds any.
    std::vector<int> held = start;
    std::vector<std::size_t> order{1, 3, 4, 0, 2, 5};
    // Between cycles, sources change outside the carrier: several at once, from the front, the middle and the empty
    // end, so that it has to place more than one again, and sources behind those that changed must move too.
    const std::vector<std::vector<std::pair<std::size_t, int>>> changes{
        {}, {}, {{2, 3}, {5, 2}}, {}, {{1, -3}}, {{0, 2}, {4, -2}, {3, 1}}, {{0, -3}, {2, -3}}, {}, {{5, 4}}, {},
        {}, {}};
    for (std::size_t cycle = 0; cycle < changes.size(); ++cycle) {
        // The order is carried over from cycle to cycle, because ties are settled by the previous
        // one; sorting afresh from the pile numbers would give other answers. Units can stand for
        // fills, as all piles are the same building with the same cap.
        std::ranges::stable_sort(order, std::greater{}, [&](std::size_t pile) { return held[pile]; });
        const auto taken = std::ranges::find_if(order, [&](std::size_t pile) { return held[pile] > 0; });
        ASSERT_NE(taken, order.end());
        --held[*taken];
        // One second is one trip of the depot, matching the single unit the model has just taken.
        PlaySeconds(1);
        for (std::size_t pile = 0; pile < piles.size(); ++pile) {
            ASSERT_EQ(piles[pile]->Balance(Wood), held[pile]) << "cycle " << cycle << ", pile " << pile;
        }
        // Booked in the piles and the model alike, after the comparison, so that the next trip is
        // the first to see the changes.
        for (const auto& [pile, amount] : changes[cycle]) {
            piles[pile]->Transact(Wood, amount);
            held[pile] += amount;
        }
    }
}

TEST_F(Transport, SleepersWakeWhenASourceIsMovedIntoRange) {
    Begin();
    SetStock(Wood, 1);
    Build("SawWorks", {3, 3});
    Build("Storehouse", {18, 3});
    Build("Storehouse", {18, 18});
    Build("Apiary", {3, 18});
    // Long enough for the apiary to fill up while the saw works and the storehouses have nothing
    // in reach.
    PlaySeconds(150);
    ASSERT_TRUE(Outputs({3, 18}).IsFull(Honey));

    // The first move brings the island's stock within the saw works' reach, the second a full
    // source within the other storehouse's.
    Move({18, 3}, {4, 4});
    Move({3, 18}, {17, 17});
    PlaySeconds(2);

    // The single wood stays in the inputs, being too little for a run.
    EXPECT_EQ(Inputs({3, 3}).Balance(Wood), 1);
    EXPECT_GE(Stock(Honey), 10);
}

TEST_F(Transport, AccessToTheIslandStorageLastsThroughAnUpgradeAndEndsWithTheWarehouse) {
    Begin();
    const Transporter& fetcher = Place<Transporter>("SawWorks", {5, 5});
    Build("Storehouse", {6, 6});
    // Building the upgrade over the storehouse replaces it on the same cell, and access must
    // survive that; the apiary then replaces it with something that is no warehouse.
    Build("Storehouse1", {6, 6});
    EXPECT_TRUE(fetcher.IsIslandStorageAccessible());
    Build("Apiary", {6, 6});
    EXPECT_FALSE(fetcher.IsIslandStorageAccessible());
}

using Emitters = EconomyTest;

// Cell {6, 5} lies between both wells, so removing one must not take away the effect the other
// still gives. A well does not serve its own cell.
TEST_F(Emitters, AnEffectLastsUntilItsLastEmitterIsGone) {
    Begin();
    Build("Well", {5, 5});
    EXPECT_FALSE(FieldAt({5, 5})->HasEffect(EnumFieldFlag::DrinkingWater));
    Build("Well", {7, 5});
    FieldAt({5, 5})->Clear();
    EXPECT_TRUE(FieldAt({6, 5})->HasEffect(EnumFieldFlag::DrinkingWater));
    FieldAt({7, 5})->Clear();
    EXPECT_FALSE(FieldAt({6, 5})->HasEffect(EnumFieldFlag::DrinkingWater));
}

TEST_F(Emitters, APaidEffectFollowsItsUpkeepThroughPausesMovesAndLoads) {
    Begin();
    // Looks the cell up at each call, so it still works after the load. The cell touches both {5,
    // 5} and {7, 7} and stays in reach when the tavern moves.
    const auto isServed = [] { return FieldAt({6, 6})->HasEffect(EnumFieldFlag::Community); };
    // Only cider above the threshold may be spent: of 11, one unit, which pays for one cycle.
    ActiveIsland().Storage->ChangeStockpileThreshold(Cider, 10);
    SetStock(Cider, 11);
    Place<EffectEmitterWithCost>("Tavern", {5, 5});
    EXPECT_TRUE(isServed());
    Move({5, 5}, {7, 7});
    EXPECT_TRUE(isServed());

    At<EffectEmitterWithCost>({7, 7}).OnPause();
    Restart(100);
    EXPECT_FALSE(isServed());
    EffectEmitterWithCost& tavern = At<EffectEmitterWithCost>({7, 7});
    // OnPause switches back and forth, so this second call resumes the tavern. The 100 seconds
    // away did not use up the cycle, because it was paused.
    tavern.OnPause();
    EXPECT_TRUE(isServed()) << "the interrupted cycle was paid for";

    // The paid cycle runs out, and the remaining 10 cider are stockpile, so the effect ends until
    // the stock rises to 11 again and one more unit is paid.
    PlaySeconds(11);
    EXPECT_FALSE(isServed());
    EXPECT_EQ(Indicator(tavern), EnumIndicator::ResourcesMissing);
    SetStock(Cider, 11);
    PlaySeconds(10);
    EXPECT_TRUE(isServed());
    EXPECT_EQ(Stock(Cider), 10);
}

}  // namespace
}  // namespace rz
