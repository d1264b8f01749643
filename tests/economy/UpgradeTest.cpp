/*
 * Checks work that is paid for at once or delivered over time: upgrades of several buildings, the
 * stages of a palace, and ships built in a yard. Commands mostly go through the events of the
 * selection panel, so selecting the building comes first. Time is then played in steps, and the
 * tests compare stocks, deliveries and what stands on the cell. Restarts and moves in mid-work
 * show that progress belongs to the building and survives both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "core/resources/EnumResource.h"
#include "economy/EconomyTest.h"
#include "economy/production/Monument.h"
#include "economy/production/Shipyard.h"
#include "economy/walkers/InhabitantManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultySettings.h"
#include "ui/shell/UIManager.h"
#include "world/ships/EnumShip.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

using enum EnumResource;
using Upgrades = EconomyTest;

TEST_F(Upgrades, ABatchStopsAtTheFirstBuildingThatCannotBePaidWhichStaysSelected) {
    Begin();
    for (const int x : {3, 4, 5}) Build("Storehouse", {x, 5});
    const int fullStock = ActiveIsland().Storage->Cap(Wood);
    // With the stock right at the cap, a loss shows at once. If replacing a storehouse lowered the
    // cap for a moment, Wood could be cut off.
    SetStock(Wood, fullStock);
    // Enough Coin for two upgrades, but not for the third.
    SetStock(Coin, 299);
    SetStock(Plank, 100);
    Select({{3, 5}, {4, 5}, {5, 5}});

    Fire("Selection/Upgrade/OnUpgrade");

    // The extra parentheses keep the macro from splitting the array at the commas between its
    // braces.
    EXPECT_THAT((std::array{Standing({3, 5}), Standing({4, 5}), Standing({5, 5})}),
                testing::ElementsAre("Storehouse1", "Storehouse1", "Storehouse"));
    EXPECT_THAT(UIManager::Instance()->SelectedFields(), testing::ElementsAre(FieldAt({5, 5})));
    EXPECT_EQ(Stock(Wood), fullStock);
}

class Palace : public EconomyTest {
protected:
    static constexpr Vec2i SITE{10, 10};

    static void StartNextStage() {
        Select({SITE});
        Fire("Selection/Monument/OnUpgrade");
    }
};

TEST_F(Palace, RisesStageByStageAndOpensTheAscension) {
    Begin();
    InhabitantManager::Instance()->ShowInhabitants.SetValue(true);
    Build("Palace0", SITE);
    SetStock(Marble, 3000);
    // One short of the 1000 needed. The press must leave the palace idle and not start a stage
    // that then waits.
    SetStock(PalaceNormalProgress, 999);
    StartNextStage();
    EXPECT_EQ(Indicator(At<Monument>(SITE)), EnumIndicator::Idle);
    EXPECT_FALSE(At<Monument>(SITE).IsUpgrading);

    SetStock(PalaceNormalProgress, 1000);
    StartNextStage();
    PlaySeconds(20);
    // Marble is taken at 100 a second: 2000 after 20 seconds, and the last 500 of 2500 in the next
    // five.
    EXPECT_EQ(Stock(Marble), 1000);
    PlaySeconds(10);
    EXPECT_EQ(Stock(Marble), 500);
    ASSERT_EQ(Standing(SITE), "Palace1");
    // The progress is a condition and not a price, so it is still there after the stage.
    EXPECT_EQ(Stock(PalaceNormalProgress), 1000);

    SetStock(Wine, 49);
    // The next stage costs 50 Wine, so 49 must not open the ascension.
    StartNextStage();
    EXPECT_FALSE(AscensionManager::Instance()->HasOpenedAnyPalace());
    SetStock(Wine, 120);
    StartNextStage();
    Fire("Selection/Monument/OnUpgrade");
    // Paid once, 120 becomes 70. A second payment would leave 20.
    EXPECT_EQ(Stock(Wine), 70) << "the second press must not pay again";
    EXPECT_TRUE(AscensionManager::Instance()->HasOpenedAnyPalace());
    EXPECT_EQ(InhabitantManager::Instance()->Tasks[&ActiveIsland()].size(), 200u);

    PlaySeconds(10);
    EXPECT_EQ(Standing(SITE), "Palace2");
    // The finished palace reaches beyond its own cell, and the neighbour is blocked exactly once,
    // not once per stage.
    EXPECT_EQ(FieldAt({9, 11})->EffectorCount(EnumFieldFlag::BlockedByOversized), 1);
}

TEST_F(Palace, LeavesAReserveUntilTheRestCanBeCoveredAndRemembersItsDeliveries) {
    Begin();
    // Scales both needs by three fifths: the progress from 1000 to 600 and the Marble from 2500 to
    // 1500.
    Difficulty().PalaceUpgradeCostModifier = Rational(3, 5);
    Build("Palace0", SITE);
    SetStock(PalaceNormalProgress, 600);
    SetStock(Marble, 1200);
    StartNextStage();
    PlaySeconds(60);
    // Of 1200 Marble, 700 are delivered and 500 stay in storage, because the stock cannot cover
    // the whole rest.
    EXPECT_EQ(Stock(Marble), Monument::RESERVE_IN_STORAGE);

    Restart();
    EXPECT_EQ(At<Monument>(SITE).TotalDelivered(), 700);
    ActiveIsland().Storage->ChangeAllCaps(1000);
    // Exactly the rest of 1500 less the 700 delivered. Now that it covers the stage, the reserve
    // is used too and the stock ends at 0.
    SetStock(Marble, 800);
    PlaySeconds(10);
    EXPECT_EQ(Standing(SITE), "Palace1");
    EXPECT_EQ(Stock(Marble), 0);
}

class Shipbuilding : public EconomyTest {
protected:
    static constexpr Vec2i SITE{5, 5};

    static Shipyard& StartCog() {
        Shipyard& yard = Place<Shipyard>("Shipyard", SITE);
        yard.BuildShip(EnumShipExtensions::Data(EnumShip::Merchant0));
        return yard;
    }
    static int CogsInConstruction() { return ShipManager::Instance()->ShipsInConstruction[EnumShip::Merchant0]; }
};

TEST_F(Shipbuilding, AShipIsLaunchedOnceAllItsGoodsHaveArrived) {
    Begin();
    // Counted after the start of the game, so ships that are already there do not disturb the
    // comparison.
    const std::size_t fleet = ShipManager::Instance()->Ships.size();
    Build("Storehouse", {6, 6});
    SetStock(Plank, 70);
    SetStock(Sail, 30);
    const Shipyard& yard = StartCog();
    EXPECT_NEAR(yard.SecondsToFinish(), 30, 0.3);
    EXPECT_TRUE(Device().Achievements.contains("shipyard_build_cog"));

    PlaySeconds(29);
    // One second before the end the ship is still in the yard. The next second completes it and
    // adds it to the fleet.
    EXPECT_EQ(yard.TotalDelivered(), 70);
    PlaySeconds(1);

    ASSERT_EQ(ShipManager::Instance()->Ships.size(), fleet + 1);
    EXPECT_EQ(ShipManager::Instance()->Ships.back()->ArrivalNotificationUID, "recently_build");
    EXPECT_EQ(CogsInConstruction(), 0);
    EXPECT_EQ(Indicator(yard), EnumIndicator::Idle);
}

TEST_F(Shipbuilding, TheShipCountsOnceThroughAMoveAndALoadAndNotAfterADemolition) {
    Begin();
    StartCog();
    // Puts the planks straight into the yard, so the delivery needs no storehouse nearby.
    Inputs(SITE).Transact(Plank, 5);
    PlaySeconds(10);
    Move(SITE, {9, 9});
    // A move must count neither as a cancelled ship, which would give 0, nor as a new one, which
    // would give 2.
    EXPECT_EQ(CogsInConstruction(), 1);
    Restart();
    EXPECT_EQ(CogsInConstruction(), 1);
    EXPECT_EQ(At<Shipyard>({9, 9}).TotalDelivered(), 5);
    // Clearing the field takes the unfinished ship off the count, or it would stay listed with no
    // yard to build it.
    FieldAt({9, 9})->Clear();
    EXPECT_EQ(CogsInConstruction(), 0);
}

TEST_F(Shipbuilding, CancellingAStarvedShipRefundsItAndLeavesTheYardIdle) {
    Begin();
    Difficulty().HasShipRefund = true;
    Difficulty().ShipRefundRate = Rational(1, 2);
    const Shipyard& yard = StartCog();
    Inputs(SITE).Transact(Plank, 5);
    PlaySeconds(30);
    ASSERT_EQ(Indicator(yard), EnumIndicator::ResourcesMissing);

    Select({SITE});
    Fire("Selection/Shipyard/OnCancel");

    // Half of 5 planks is 2.5, and the refund is rounded down to 2.
    EXPECT_EQ(Stock(Plank), 2);
    EXPECT_EQ(Stock(Coin), 500);
    EXPECT_EQ(Indicator(yard), EnumIndicator::Idle);
}

}  // namespace
}  // namespace rz
