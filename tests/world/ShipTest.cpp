/*
 * Drives ships through a running game: cargo, voyages, charters, saves, dialogs and sprites. The
 * tests build islands and ships with the fixture's helpers, let time pass with Away, PlaySeconds
 * or Restart, and then compare cargo, stock and positions. Dialogs are tested through live
 * bindings: the dialog first writes itself into a panel, then events are invoked at its paths, so
 * a dialog that has changed is written again before its new state is read. References to ships
 * taken before a Restart are not used after it.
 */
#include <functional>
#include <string>

#include "core/entities/GameEntity.h"
#include "economy/production/Shipyard.h"
#include "foundation/translation/LocalizedNameGenerator.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/notifications/NotificationManager.h"
#include "platform/graphics/PointCollider.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/RandomGenerator.h"
#include "ui/shell/UIManager.h"
#include "world/WorldTest.h"
#include "world/map/MapManager.h"
#include "world/routes/RouteManager.h"
#include "world/ships/ShipyardManager.h"

namespace rz {
namespace {

using ShipTest = WorldTest;
using testing::ElementsAre;
constexpr EnumResource WOOD = EnumResource::Wood;
constexpr EnumResource PLANK = EnumResource::Plank;
constexpr EnumResource COIN = EnumResource::Coin;

TEST_F(ShipTest, NewIslandsShipsAndRoutesTakeOneDrawOfTheirListsEvenWhenTheNameIsGiven) {
    const LocalizedNameGenerator twoNames{{{"en", {{"", "Ash\nElm"}}, {{"", "wick"}}}}};
    RouteManager& routes = *RouteManager::Instance();
    Islands().IslandNameGenerator = Fleet().ShipNameGenerator = routes.RouteNameGenerator = twoNames;
    Island& island = AddIsland();
    Ship& ship = AddShip();
    Route& route = *routes.CreateRoute(true);
    const std::function<std::string()> newNames[] = {[] { return Islands().GenerateIslandName(); },
                                                     [] { return Fleet().GenerateShipName(); },
                                                     [&] { return routes.GenerateRouteName(); }};
    for (const auto& newName : newNames) {
        // Several rounds make it likely that both entries of the first word list are drawn.
        for (int i = 0; i < 8; ++i) {
            const RandomState before = RandomGenerator::State();
            const std::string drawn = twoNames.GenerateName();
            const RandomState after = RandomGenerator::State();
            // All three objects already bear the drawn name when the random state is rewound. A
            // generator that drew again on a duplicate would return another name or leave another
            // state than the single draw did.
            island.Name = ship.Name = route.Name = drawn;
            RandomGenerator::SetState(before);
            EXPECT_EQ(newName(), drawn);
            EXPECT_EQ(RandomGenerator::State(), after);
        }
    }
}

TEST_F(ShipTest, PerksChangeTheHoldsAndTheChallengeThePrice) {
    const ShipData& type = *ShipManager::GetShipData(EnumShip::Merchant0);
    Grant(EnumCustodian::ShipsExtraSlot);
    Grant(EnumCustodian::BiggerShipSlots);
    // The fixture's two slots of 60 become three by one perk and 120 each by the other.
    EXPECT_EQ(std::pair(type.StorageSlots(), type.StorageSize()), std::pair(3, 120));
    Take(EnumChallenge::BulkCargo);
    // The challenge merges the perked holds into one without losing room: 3 * 120 = 360.
    EXPECT_EQ(std::pair(type.StorageSlots(), type.StorageSize()), std::pair(1, 360));

    // This replaces the challenge taken above, since only one is active at a time.
    Take(EnumChallenge::ShipCertificates);
    EXPECT_EQ(type.Cost().front().Amount, 0);
    AddShip();
    Fleet().ShipsInConstruction.Inc(EnumShip::Merchant0, 2);
    // One ship afloat and two in construction count alike: 3 * 100 = 300, where the empty fleet
    // paid 0.
    EXPECT_EQ(type.Cost().front().Amount, 300);
    EXPECT_EQ(ShipManager::GetShipData(EnumShip::Flagship)->Cost().front().Amount, 1000);
}

TEST_F(ShipTest, LoadingRespectsTheStockpileAndUnloadingTheRoom) {
    Ship& ship = AddShip();
    SetCap(WOOD, 200);
    SetStock(WOOD, 100);
    Home().Storage->ChangeStockpileThreshold(WOOD, 30);
    // The threshold holds back 30 of the 100 in stock, so 70 go aboard although 500 are asked for.
    // The next call passes true and gets the reserved 30 as well.
    EXPECT_EQ(ship.LoadResourceFromIsland(WOOD, 500), 70);
    EXPECT_EQ(ship.LoadResourceFromIsland(WOOD, 500, true), 30);
    EXPECT_THAT(Balances(ship), ElementsAre(60, 40));
    // Wood lies in both slots, and a slot does not mix wood with units, so no soldier finds a
    // place.
    EXPECT_EQ(ship.LoadUnit(EnumUnit::Militia, 5), 0);

    // With a cap of 200 there is room for 70 of the 100 aboard. The first slot gives its 60 and
    // the second 10, which leaves 30.
    SetStock(WOOD, 130);
    ship.UnloadAll();
    EXPECT_THAT(Balances(ship), ElementsAre(0, 30));
    EXPECT_EQ(ship.LoadUnit(EnumUnit::Militia, 5), 5);
    // The emptied slot must forget its wood when the soldiers take it over.
    EXPECT_EQ(ship.Slots[0].Resource, EnumResource::None);
}

TEST_F(ShipTest, AnOverfullSlotMakesNoGoods) {
    Ship& ship = AddShip();
    // Loading from JSON is the way to put 90 into a slot of 60. Its room of -30 has to count as
    // none; otherwise the sum of what was loaded and what left the stock would no longer agree.
    ship.Slots[0].LoadFromJson(JsonValue::Parse(fmt::format(R"({{"Resource":{},"Balance":90}})", ToInt(WOOD))));
    SetStock(WOOD, 10);
    EXPECT_EQ(ship.LoadResourceFromIsland(WOOD, 10), 10);
    EXPECT_THAT(Balances(ship), ElementsAre(90, 10));
    EXPECT_EQ(Stock(WOOD), 0);
}

TEST_F(ShipTest, CargoGoesToTheFullestIdleShipFirst) {
    Ship& giver = AddShip();
    // The empty ship is created before the fuller one, so going through the fleet in order of
    // creation would fail the test.
    Ship& empty = AddShip();
    Ship& fuller = AddShip();
    giver.LoadResource(WOOD, 50);
    fuller.LoadResource(PLANK, 60);
    fuller.LoadResource(WOOD, 40);
    // Writes the panel for the giver, whose button is fired below.
    Fleet().UpdateShipPanel(&giver);
    EXPECT_EQ(Node("SelectedShip/CanUnloadToOtherShips").LastBoolValue, true);
    Fire("SelectedShip/OnUnloadToOtherShips");
    EXPECT_TRUE(giver.IsEmpty());
    // Of the 50 wood, 20 top up the slot that holds 40, and the other 30 go to the empty ship.
    EXPECT_THAT(Balances(fuller), ElementsAre(60, 60));
    EXPECT_THAT(Balances(empty), ElementsAre(30, 0));
}

TEST_F(ShipTest, TravelTimeDependsOnRegionsAndOnTeleporting) {
    // A modifier of one keeps the difficulty out of the expected times.
    DifficultyManager::Instance()->Current.RegionCrossingTimeModifier = Rational::one;
    Ship& ship = AddShip(EnumShip::Flagship0);
    EXPECT_EQ(ship.TimeToRegion(EnumRegion::Normal), VOYAGE);
    // From the normal region this is 3 * 7200 = 21600 s, and to the high seas 10800 s.
    EXPECT_EQ(ship.TimeToRegion(EnumRegion::Southern), 3 * VOYAGE);
    EXPECT_EQ(ship.TimeToRegion(EnumRegion::HighSeas), 3 * VOYAGE / 2);

    Research(EnumResearch::Flagship0Teleport);
    ship.Move(&AddIsland());
    // An empty flagship arrives at once and leaves no notification behind.
    EXPECT_TRUE(ship.HasArrived());
    EXPECT_FALSE(ship.HasArrivalNotification());
    // A single piece of cargo is enough to rule out teleporting, so the way back takes the full
    // voyage and ends in the one pending notification.
    ship.LoadResource(WOOD, 1);
    ship.Move(&Home());
    EXPECT_NEAR(ship.ArrivesIn(), VOYAGE, 1);
    EXPECT_EQ(NotificationManager::Instance()->PendingNotifications.size(), 1U);
}

TEST_F(ShipTest, TurningBackTakesAsLongAsTheWaySoFarAndRegainsTheAnchor) {
    Ship& first = AddShip();
    Ship& ship = AddShip();
    Island& other = AddIsland();
    first.Move(&other);
    ship.Move(&other);
    Away(1000);
    ship.MoveReverse();
    // Island() names the destination while a ship is under way, so turning back changes it at
    // once.
    EXPECT_EQ(ship.Island(), &Home());
    EXPECT_NEAR(ship.ArrivesIn(), 1000, 1);
    // The first ship has left as well and is still away, so an index counted afresh from the ships
    // in port would not give 1.
    EXPECT_EQ(ship.AnchorIndex, 1);
}

TEST_F(ShipTest, ShipsOfARemovedIslandFindAnother) {
    Island& doomed = AddIsland();
    Island& third = AddIsland();
    Ship& lying = AddShip(EnumShip::Merchant0, &doomed);
    Ship& coming = AddShip(EnumShip::Merchant0, &third);
    Ship& leaving = AddShip(EnumShip::Merchant0, &doomed);
    coming.Move(&doomed);
    leaving.Move(&third);
    Islands().RemoveIsland(&doomed);
    RunFrames();
    // Each ship has its own way out: the one in port moves to the first island, the one bound for
    // the removed island is sent back to where it came from, and the one that left it sails on but
    // can no longer turn back.
    EXPECT_EQ(lying.Island(), &Home());
    EXPECT_EQ(coming.Island(), &third);
    EXPECT_FALSE(leaving.CanMoveReverse());
    // A ship with an unknown island fails the load, so three ships after the restart show that
    // none was saved with the removed one.
    Restart();
    EXPECT_EQ(Fleet().TotalCount(), 3);
}

TEST_F(ShipTest, ACharterOutlivesARestartAndEndsWithUnloading) {
    SetStock(WOOD, 0);
    AddShip(EnumShip::Merchant0, nullptr, 500).LoadResource(WOOD, 7);
    Ship& sailing = AddShip(EnumShip::Merchant0, nullptr, 500);
    sailing.LoadResource(WOOD, 9);
    sailing.Move(&AddIsland());
    // The charter of 500 s has to keep running across the restart: 400 s pass here and 200 s
    // below, and neither is enough alone.
    Restart(400);
    ASSERT_EQ(Fleet().TotalCount(), 2);
    // The dialog is opened on a chartered ship so that its selection must be cleared when that
    // ship goes.
    Fleet().OpenShipDialog(Fleet().Ships[0]);
    Away(200);
    EXPECT_FALSE(Fleet().HasShips());
    EXPECT_EQ(Fleet().SelectedShip.Get(), nullptr);
    // Only the 7 wood of the ship in port reach the stock; the 9 at sea do not.
    EXPECT_EQ(Stock(WOOD), 7);
    EXPECT_EQ(StatisticsManager::Current()->Ships.TotalCount(), 0);
    EXPECT_TRUE(NotificationManager::Instance()->PendingNotifications.empty());
}

TEST_F(ShipTest, SinkingRefundsByDifficultyAndLeavesNothingDangling) {
    DifficultyManager::Instance()->Current.HasShipRefund = true;
    DifficultyManager::Instance()->Current.ShipRefundRate = Rational(1, 4);
    SetStock(COIN, 0);
    SetStock(PLANK, 0);
    Fleet().DestroyShip(&AddShip(EnumShip::Merchant0, nullptr, 100), true);
    // The time passes the end of the charter at 100 s, when the destroyed ship must no longer be
    // touched.
    Away(200);
    EXPECT_EQ(Stock(COIN), 0);

    Ship& ship = AddShip();
    UIManager::Instance()->OpenShipPanel(&ship);
    RunFrames();
    Fire("SelectedShip/OnDestroy");
    // The second click must find nothing to destroy. Two refunds would give 500 coins and 30
    // planks.
    Fire("SelectedShip/OnDestroy");
    EXPECT_EQ(std::pair(Stock(COIN), Stock(PLANK)), std::pair(250, 15));
    EXPECT_TRUE(Home().Ships.empty());
}

TEST_F(ShipTest, TheFleetSurvivesASaveAndTheCustodiansFlagshipComesOnce) {
    Ship& ship = AddShip();
    // One more than a slot holds, so the save has to keep a full and a nearly empty slot.
    ship.LoadResource(WOOD, 61);
    ship.Move(&AddIsland());
    AddShip(EnumShip::Fast0, nullptr, 900).LoadUnit(EnumUnit::Militia, 3);
    const std::string before = ToJson(Fleet());
    Restart();
    EXPECT_EQ(ToJson(Fleet()), before);

    Grant(EnumCustodian::Flagship);
    Restart();
    // The second restart must not bring another flagship: two ships plus one make three, not four.
    Restart();
    ASSERT_EQ(Fleet().TotalCount(), 3);
    EXPECT_EQ(Fleet().Ships.back()->Name, "Blue Pearl");
}

TEST_F(ShipTest, AShipWithoutATypeOrAnIslandFailsTheLoad) {
    // The first ship has a valid island and a bad type, the others a type that loads and a missing
    // or unknown island, so each fails for its own reason.
    for (const std::string& ship :
         {fmt::format(R"({{"Type":99,"IslandUID":"{}","Slots":[]}})", Home().UID),
          std::string(R"({"Type":1,"Slots":[]})"), std::string(R"({"Type":1,"IslandUID":"x","Slots":[]})")}) {
        EXPECT_THROW(Fleet().LoadFromJson(JsonValue::Parse(R"({"Ships":[)" + ship + "]}")), Error) << ship;
        // A failed load must not leave a half-built ship in the fleet.
        EXPECT_FALSE(Fleet().HasShips());
    }
}

TEST_F(ShipTest, TheDialogLoadsAndUnloadsByTheChosenAmountAndSendsTheShip) {
    Ship& ship = AddShip();
    Island& other = AddIsland();
    SetStock(WOOD, 30);
    Fleet().OpenShipDialog(&ship);
    Fleet().UpdateLiveBindings(Panel);
    At("Ship/BalanceToLoad/OnValueChanged").InvokeEventWithIntParameter(10);
    At("Ship/IslandStorage/Resources/0/OnClick").InvokeEvent();
    At("Ship/IslandStorage/Resources/0/OnClick").InvokeEvent();
    // Two clicks load 10 each and this one unloads 10, which leaves 10 aboard.
    At("Ship/Slots/0/OnClick").InvokeEvent();
    EXPECT_THAT(Balances(ship), ElementsAre(10, 0));

    At("Ship/Tabs/2/OnSelect").InvokeEvent();
    Fleet().UpdateLiveBindings(Panel);
    // The first row is the island where the ship already lies.
    EXPECT_FALSE(Flag("Ship/Travel/Islands/0/IsEnabled"));
    At("Ship/Travel/Islands/1/OnSelect").InvokeEvent();
    EXPECT_EQ(ship.Island(), &other);
    At("Ship/Slots/0/OnClick").InvokeEvent();
    // The ship has sailed, so the click on its slot unloads nothing.
    EXPECT_THAT(Balances(ship), ElementsAre(10, 0));
}

TEST_F(ShipTest, TheSpriteSlidesInDuringTheLastMinuteAndOutDuringTheFirst) {
    Island& other = AddIsland();
    Ship& ship = AddShip(EnumShip::Merchant0, &other);
    ship.LoadResource(WOOD, 70);
    ship.Move(&Home(), GameTimeManager::TickAfterSeconds(70));
    const Vec2 anchor = MapManager::Instance()->CoordinateToWorld(*Home().TryGetAnchorPoint(false, ship.AnchorIndex));
    const auto distance = [&] { return DistanceTo(ship.Object().Position(), anchor); };
    PlaySeconds(1);
    // There are 69 s left, and the slide starts at 60.
    EXPECT_FALSE(ship.ShipDisplay->IsActive());
    UIManager::Instance()->ShowShipGhosts.Toggle();
    PlaySeconds(1);
    // With ghosts on, the waiting ship is drawn at its anchor, half transparent, before the slide
    // begins.
    EXPECT_EQ(std::pair(distance(), ship.SpriteRenderer->Tint.a), std::pair(0.0f, 0.55f));
    PlaySeconds(38);
    // After 40 s there are 30 left, half of the slide, and the ship is about 10.3 from its anchor.
    EXPECT_NEAR(distance(), std::hypot(10, 2.5), 0.3);
    PlaySeconds(30);
    EXPECT_LT(distance(), 0.2);
    EXPECT_EQ(PointCollider::At(anchor)->Object().Parent(), &ship.Object());
    EXPECT_FLOAT_EQ(ship.SlotDisplays[1]->LocalPosition.x, 0.036f);
    // The type has two slots, so the third display stays off.
    EXPECT_FALSE(ship.SlotDisplays[2]->IsActive());

    ship.Move(&other);
    PlaySeconds(59);
    EXPECT_TRUE(ship.ShipDisplay->IsActive());
    PlaySeconds(2);
    EXPECT_FALSE(ship.ShipDisplay->IsActive());
}

TEST_F(ShipTest, TheShipyardDialogTakesThePriceOnce) {
    MakeMeadow({4, 4, 1, 1});
    auto* yard = Build("Shipyard", {4, 4}).TryGetComponent<Shipyard>();
    ShipyardManager& dialog = *ShipyardManager::Instance();
    // A ship chosen earlier must give way when a yard is selected: the first row is selected
    // afterwards.
    dialog.SelectedShip = ShipManager::GetShipData(EnumShip::Fast3);
    dialog.SelectShipyard(yard);
    SetStock(COIN, 999);
    dialog.UpdateLiveBindings(Panel);
    EXPECT_TRUE(Flag("Ships/0/IsSelected"));
    EXPECT_FALSE(Flag("SelectedShip/CanBuild"));
    EXPECT_EQ(Rows("AvailableMaterial"), 3);

    SetStock(COIN, 2500);
    At("Ships/1/OnClick").InvokeEvent();
    At("SelectedShip/OnBuild").InvokeEvent();
    // The money would pay for two ships at 1000, so only the dialog itself can stop the second
    // click from building another.
    At("SelectedShip/OnBuild").InvokeEvent();
    EXPECT_EQ(Stock(COIN), 1500);
    EXPECT_EQ(Fleet().ShipsInConstruction[EnumShip::Fast0], 1);
}

}  // namespace
}  // namespace rz
