/*
 * Tests the search for new islands, from shaping the island in the dialog to the arrival or the
 * return of the ships. Cartography in stock acts as a budget: steps on the island's parameters use
 * it up within the dialog, and taking them back releases it. A search needs an idle ship and a
 * free island slot, and it creates the new island on departure, undiscovered until the ships
 * arrive. The tests work either through the bound panel or directly on the search manager, and
 * move time on to see the outcome.
 */
#include "core/content/ResearchData.h"
#include "foundation/translation/Trans.h"
#include "meta/notifications/NotificationManager.h"
#include "world/WorldTest.h"
#include "world/discovery/IslandSearchManager.h"

namespace rz {
namespace {

using testing::ElementsAre;
constexpr EnumResource CARTOGRAPHY = EnumResource::Cartography;

class DiscoveryTest : public WorldTest {
protected:
    static IslandSearchManager& Search() { return *IslandSearchManager::Instance(); }

    // Sets the stock before the dialog opens and hands the dialog a new ship. The fleet owns that
    // ship, so the reference is good until the ship is destroyed.
    static Ship& BeginSearch(int cartography, EnumRegion region = EnumRegion::Normal) {
        SetStock(CARTOGRAPHY, cartography);
        Ship& ship = AddShip();
        Search().OpenDialog(region, &ship);
        return ship;
    }
    /// Raises the limit to 34.
    static void AllowLargeIslands() {
        Research(EnumResearchExtensions::IncreasesMaxIslandSize()[0]);
        Research(EnumResearchExtensions::IncreasesMaxIslandSize()[1]);
    }
    /// What each step costs, up to the limit.
    static std::vector<int> StepPrices(IslandParameter& parameter, int steps) {
        // Really takes the steps, so later prices and the remaining budget depend on it. The cost
        // is read before the step because the step changes it. A list shorter than asked means
        // that the limit or the budget was reached.
        std::vector<int> prices;
        for (; steps > 0 && parameter.IncAllowed(); --steps) {
            prices.push_back(parameter.IncCost());
            parameter.Inc();
        }
        return prices;
    }

    void Click(std::string_view path) {
        // Refreshed before the event so that the path is bound to the current page, and afterwards
        // so that the caller reads the result of the click.
        Search().UpdateLiveBindings(Panel);
        At(path).InvokeEvent();
        Search().UpdateLiveBindings(Panel);
    }
};

TEST_F(DiscoveryTest, AVoyageFindsTheShapedIslandAndKeepsTheCartography) {
    // The commands after the first "OnSearch" must have no effect: a second search would add a
    // third island, and the later changes would alter the size or the deposits checked below.
    BeginSearch(12);
    for (const char* command :
         {"IslandSize/OnInc", "FertilityCount/OnInc", "Fertilities/1/OnSelect", "DepositCount/OnInc",
          "Deposits/0/OnSelect", "OnSearch", "OnSearch", "IslandSize/OnInc", "Deposits/0/OnSelect"}) {
        Click(command);
    }
    ASSERT_EQ(Islands().CurrentIslandCount(), 2);
    // Six points of cartography add an hour to the two of the search.
    Restart(2 * VOYAGE + 3600 - 10);
    const Island& island = *Islands().Islands[1];
    // Time stands ten seconds before the arrival, and the 20 that follow carry it ten seconds
    // past.
    EXPECT_FALSE(island.IsDiscovered());
    EXPECT_TRUE(Fleet().Ships[0]->IsOnDiscovery());
    Away(20);
    EXPECT_TRUE(island.IsDiscovered());
    EXPECT_TRUE(Fleet().Ships[0]->IsIdle());
    EXPECT_EQ(island.MapSettings->MapSize.x, 14);
    EXPECT_THAT(island.Fertilities, ElementsAre(EnumFertility::Wheat));
    EXPECT_THAT(island.DepositTypes(), ElementsAre(EnumDeposit::Copper));
    // The points shape the island and lengthen the voyage but are not taken from the stock.
    EXPECT_EQ(Stock(CARTOGRAPHY), 12);
    // The additional parentheses keep the comma inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((StatisticsManager::Current()->DiscoveredIslands[{EnumRegion::Normal, 14}]), 1);
}

TEST_F(DiscoveryTest, StepsCostTheirPricesAndAreRefundedInFull) {
    AllowLargeIslands();
    Research(EnumResearch::DiscoveryKontor1Normal);
    // The steps below cost 316 altogether, so with 1000 points the lists end at the limits of the
    // parameters and not at the budget.
    BeginSearch(1000);
    EXPECT_THAT(StepPrices(Search().IslandSize, 9), ElementsAre(1, 1, 3, 7, 14, 22, 32, 39, 46));
    EXPECT_THAT(StepPrices(Search().MountainSize, 2), ElementsAre(10, 11));
    EXPECT_THAT(StepPrices(Search().RiverCount, 9), ElementsAre(5, 6, 7, 8, 9));
    EXPECT_THAT(StepPrices(Search().FertilityCount, 9), ElementsAre(1, 6, 18, 32));
    // Without deposits there are no spots to add. The same call gives prices once the number of
    // deposits has been raised.
    EXPECT_THAT(StepPrices(Search().DepositSpotCount, 3), ElementsAre());
    EXPECT_THAT(StepPrices(Search().DepositCount, 9), ElementsAre(1, 3, 9, 16));
    EXPECT_THAT(StepPrices(Search().DepositSpotCount, 3), ElementsAre(2, 2, 4));
    EXPECT_THAT(StepPrices(Search().KontorLevel, 9), ElementsAre(1));
    Search().SquareIslands.Toggle();

    // Changing the size gives back whatever was priced by it.
    for (IslandParameter* parameter : {&Search().IslandSize, &Search().FertilityCount, &Search().DepositSpotCount,
                                       &Search().DepositCount, &Search().KontorLevel}) {
        IslandParameter::Reset(*parameter);
    }
    EXPECT_EQ(Search().SpentCartography, 0);
    EXPECT_EQ(Search().Settings->MountainCount, 1);
    EXPECT_FALSE(Search().Settings->SquareIsland);
}

TEST_F(DiscoveryTest, FewerMountainsThanUsualCostTooAndNoSequenceOfStepsEarnsCartography) {
    AllowLargeIslands();
    Research(EnumResearch::DiscoveryMountainSize);
    Research(EnumResearch::DiscoveryRiverCount);
    BeginSearch(100);
    StepPrices(Search().IslandSize, 3);
    // A larger island has a usual number of mountains, and going below it is charged as well, so a
    // step down is not simply a refund.
    EXPECT_EQ(Search().MountainSize.DecCost(), 3);

    const std::array parameters{&Search().IslandSize, &Search().MountainSize, &Search().RiverCount};
    // Inc and Dec are called without asking whether they are allowed, so they have to refuse by
    // themselves what the budget does not cover. The assertion ends the walk at the first step
    // that overdraws it.
    for (int step = 0; step < 500; ++step) {
        IslandParameter& parameter = *RandomItem(parameters);
        RandomGenerator::Value() < 0.5f ? parameter.Inc() : parameter.Dec();
        ASSERT_GE(Search().RemainingCartography(), 0);
    }
    Search().IslandSize.Inc();
    // Whatever path the random steps took, resetting the size has to bring the spent points back
    // to exactly zero.
    IslandParameter::Reset(Search().IslandSize);
    EXPECT_EQ(Search().SpentCartography, 0);
}

TEST_F(DiscoveryTest, TheBudgetAndTheChosenTypesLimitTheSteps) {
    BeginSearch(4);
    Click("FertilityCount/OnInc");
    EXPECT_FALSE(Flag("FertilityCount/CanInc"));
    EXPECT_FALSE(Flag("Fertilities/2/IsSelectable"));
    Click("Fertilities/1/OnSelect");
    // The step and the two choices use 3 of the 4 points. Both places are now taken, so the count
    // cannot be lowered beneath them.
    Click("Fertilities/0/OnSelect");
    EXPECT_EQ(Number("RemainingCartography"), 1);
    EXPECT_FALSE(Flag("FertilityCount/CanDec"));
    // Wheat was picked first although it stands second in the list, so the preview follows the
    // order of picking.
    EXPECT_EQ(At("FertilityPreview/0/Icon").LastSpriteValue, EnumFertilityMethods::Icon(EnumFertility::Wheat));

    Take(EnumChallenge::Archipelago);
    // Under this challenge the size cannot grow: the click changes nothing, the price reads "-"
    // and the value stays at 12.
    Click("IslandSize/OnInc");
    EXPECT_EQ(Text("IslandSize/IncCost"), "-");
    EXPECT_EQ(Text("IslandSize/ValueText"), "12");
}

TEST_F(DiscoveryTest, ThePreviewSpreadsTheDepositSpotsAndWarns) {
    BeginSearch(100);
    StepPrices(Search().DepositCount, 3);
    StepPrices(Search().DepositSpotCount, 4);
    Search().UpdateLiveBindings(Panel);
    // Seven spots over three deposits make two each, and the one left over goes to the first.
    EXPECT_EQ(Text("DepositPreview/0/Text") + Text("DepositPreview/1/Text") + Text("DepositPreview/2/Text"), "3x2x2x");
    EXPECT_EQ(Text("DepositWarning"), Trans::Translate("Strings", "IslandSearch/WarningDepositIslandSize"));
}

TEST_F(DiscoveryTest, ARegionsFirstIslandShowsItsHintAndIsTheStartingIsland) {
    Research(EnumResearch::RegionSouthern);
    // Opened without any cartography, since the first island of a region is given and cannot be
    // shaped.
    BeginSearch(0, EnumRegion::Southern);
    Search().UpdateLiveBindings(Panel);
    EXPECT_EQ(Text("SpecialIslandText"), Trans::Translate("Strings", "IslandSearch/StartingIslandHint"));
    EXPECT_FALSE(Flag("ShowCartography"));
    Click("OnSearch");
    EXPECT_EQ(Islands().Islands.back()->MapSettings->MapSize.x, MapGeneratorSettings::STARTING_ISLAND_SIZE);
}

TEST_F(DiscoveryTest, ThePagesLeadToAFleetThatSailsAtTheSlowerShipsPace) {
    Research(EnumResearch::DiscoveryFleet);
    Research(EnumResearch::RegionSouthern);
    Ship& fast = AddShip(EnumShip::Fast0);
    Search().OnIslandSearchDialogOpen();
    Click("Regions/1/OnSelect");
    EXPECT_EQ(Text("Warning"), Trans::Translate("Strings", "IslandSearch/HintNoShipsForRegionAvailable"));

    Search().OnIslandSearchDialogOpen();
    Click("Regions/0/OnSelect");
    Click("ShipsByIsland/0/ShipsOfIsland/0/OnSelect");
    // Invoked a second time without a refresh, as with a quick double tap. The ship must not join
    // twice.
    At("ShipsByIsland/0/ShipsOfIsland/0/OnSelect").InvokeEvent();
    // The fast ship halves one of the two parts of the time, and the other part stays a full
    // VOYAGE.
    EXPECT_EQ(Search().TravelTime(), VOYAGE / 2 + VOYAGE);
    Ship& slow = AddShip();
    Click("OnAddShip");
    // Closing on the page for adding a ship goes back one page and keeps the dialog open, so the
    // page has to be opened again.
    EXPECT_FALSE(Search().OnCloseDialog());
    Click("OnAddShip");
    // The fast ship is already in the fleet and no longer listed, which puts the slow one at index
    // 0.
    Click("ShipsByIsland/0/ShipsOfIsland/0/OnSelect");
    EXPECT_FALSE(Flag("CanAddShip"));
    Click("OnSearch");
    // With the slow ship along, both parts take a full VOYAGE. The two ships arrive together and
    // share one notification.
    EXPECT_NEAR(fast.ArrivesIn(), 2 * VOYAGE, 1);
    EXPECT_EQ(slow.ArrivesAt, fast.ArrivesAt);
    EXPECT_EQ(NotificationManager::Instance()->PendingNotifications.size(), 1U);
}

TEST_F(DiscoveryTest, NothingSailsWithoutAnIdleShipOrAFreeSlot) {
    Ship& ship = BeginSearch(0);
    // The ship leaves after the dialog has accepted it, so Submit has to check again. The count of
    // 2 is the home island and the one just added.
    ship.Move(&AddIsland());
    Search().Submit();
    EXPECT_EQ(Islands().CurrentIslandCount(), 2);

    Fleet().DestroyShip(&ship, true);
    // Destroying the ship must also remove it from the search, which would otherwise keep a
    // pointer to it.
    EXPECT_FALSE(Search().HasShip());
    while (Islands().HasFreeIslandSlot()) AddIsland();
    BeginSearch(0);
    Search().Submit();
    EXPECT_EQ(Islands().CurrentIslandCount(), Islands().MaxIslandCount());
}

TEST_F(DiscoveryTest, GivingUpBringsTheShipHomeInTheTimeItHasSailed) {
    Ship& ship = BeginSearch(0);
    Search().Submit();
    Away(1800);
    // Giving up on the home island does nothing, as it is not being discovered. The next call
    // removes the island that is.
    Islands().AbortDiscovery(&Home());
    Islands().AbortDiscovery(Islands().Islands[1]);
    EXPECT_THAT(Islands().Islands, ElementsAre(ship.Island()));
    // The way back takes as long as the ship has been under way, here 1800 seconds.
    EXPECT_NEAR(ship.ArrivesIn(), 1800, 1);
    EXPECT_EQ(StatisticsManager::Instance()->Value(EnumStatistic::IslandsDiscovered), 0);
    ASSERT_EQ(NotificationManager::Instance()->PendingNotifications.size(), 1U);
    // The notice of the discovery is gone, and the one that remains announces the ship's return.
    EXPECT_EQ(NotificationManager::Instance()->PendingNotifications[0].UID, ship.ArrivalNotificationUID);
}

}  // namespace
}  // namespace rz
