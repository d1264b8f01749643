/*
 * Checks the life of islands under their manager: how they are charted, conquered, sold, called
 * off, ordered, saved and shown. The fixture starts a game and keeps its first island, and most
 * tests chart a second one, which becomes the active island that the building helpers work on.
 * Money and favor land in the realm's storage, while goods stay in the storage of an island.
 * Interface tests first sync the state into binding nodes, then read these or fire their commands,
 * so a change shows only after the next sync.
 */
#include <set>

#include "core/ChartedGame.h"
#include "core/clock/GameTimeManager.h"
#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "meta/ascension/AscensionManager.h"
#include "military/units/UnitStorage.h"
#include "platform/base/Numbers.h"
#include "ui/input/InputManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

class IslandTest : public ChartedGame {
protected:
    // Home is taken before a test charts its own island, because charting changes which island is
    // active.
    IslandTest() {
        StartWithoutTutorial();
        Home = &ActiveIsland();
    }

    static IslandManager& Manager() { return *IslandManager::Instance(); }
    static ResourceStorage& Realm() { return GlobalResourceManager::GlobalStorage; }

    // The ship belongs to Home even if another island is active by then.
    Ship* LaunchShip() {
        return ShipManager::Instance()->CreateShip(EnumShipExtensions::Data(EnumShip::Merchant0), Home);
    }

    /// One sector per column, each linked to the next and all but the first locked.
    static std::vector<Sector*> DivideIntoColumns(Island& island) {
        std::vector<Sector*> sectors;
        for (int x = 0; x < island.MapSettings->MapSize.x; ++x) {
            // The island takes ownership of the sector; the returned list holds plain pointers
            // that are good only as long as the island keeps its sectors.
            auto created = std::make_unique<Sector>(&island);
            created->ID = x;
            Sector* sector = sectors.emplace_back(island.AddSector(std::move(created)));
            for (int y = 0; y < island.MapSettings->MapSize.y; ++y) sector->AddField(island.GetField({x, y}));
            sector->Center = sector->Fields.front();
            // The first column has no column before it to link to, and it skips the lock below, so
            // it stays open.
            if (x == 0) continue;
            sector->AddNeighbour(sectors[x - 1]);
            sectors[x - 1]->AddNeighbour(sector);
            sector->Lock();
        }
        return sectors;
    }

    Island* Home;
};

TEST_F(IslandTest, CargoRunsTwiceAsOftenWhileAnyCargoPostStands) {
    const GameTimer& cargo = ChartMeadow().CargoTimer;
    Build("CargoKontor", {0, 1});
    EXPECT_EQ(cargo.Duration, 300);
    // The new post replaces the old one on the same cell. The old one's leaving must not set the
    // timer back to 600 while its successor stands.
    Build("CargoKontor", {0, 1});
    EXPECT_EQ(cargo.Duration, 300) << "built over, as an upgrade does";
    // A second post does not halve the time again: it stays at 300 rather than 150, and it returns
    // to 600 only when the last post is gone.
    Build("CargoKontor", {0, 2});
    At(0, 1).Clear();
    EXPECT_EQ(cargo.Duration, 300) << "one of two is left";
    At(0, 2).Clear();
    EXPECT_EQ(cargo.Duration, 600);
}

TEST_F(IslandTest, ARemovedIslandLeavesNothingOnTheClockOrInTheCounts) {
    Island& island = ChartMeadow();
    Build("Apiary", {1, 1});
    const Handle<GridField> field(&At(1, 1));
    Manager().RemoveIsland(&island);
    EXPECT_FALSE(island.CargoTimer.IsWaitingForExecution());
    EXPECT_FALSE(field);
    EXPECT_EQ(Manager().BuildingCounts[&Record("Apiary")], 0);
    EXPECT_EQ(&ActiveIsland(), Home);
    // Lets time pass, so that a timer left behind by the apiary or the island would still come due
    // here.
    Away(2000);
}

TEST_F(IslandTest, ConquestUnlocksOneSectorAndRevealsTheNext) {
    const std::vector<Sector*> sectors = DivideIntoColumns(ChartMeadow(6));
    sectors[1]->Conquer();
    EXPECT_TRUE(At(1, 3).IsUnlocked);
    EXPECT_TRUE(At(2, 3).IsRevealed);
    EXPECT_FALSE(At(2, 3).IsUnlocked);
    EXPECT_FALSE(sectors[3]->IsRevealed);

    // The argument counts the steps beyond the direct neighbours: from column 2 a value of 1
    // reaches column 4, but not column 5.
    sectors[2]->RevealNeighbours(1);
    EXPECT_TRUE(sectors[4]->IsRevealed);
    EXPECT_FALSE(sectors[5]->IsRevealed);
    EXPECT_FALSE(ActiveIsland().IsConquered());
}

TEST_F(IslandTest, TheHandOverPaysForWhatWasBuiltUp) {
    Island& island = ChartMeadow(12);
    island.Fertilities = {EnumFertility::Apples, EnumFertility::Hops};
    At(0, 0).DepositType = EnumDeposit::Clay;
    At(1, 0).IsRiver = true;
    for (int x = 0; x < 3; ++x) Build("Well", {x, 5});
    // A camp that still stands is one of the island's buildings, on its card as in its price.
    island.InstantiateToGrid(&Record("SectorCamp"), {4, 5});
    island.Storage->Transact(EnumResource::Wood, 59);
    island.Units->Transact(EnumUnit::Militia, 9);
    // The sum is 420, with 144 for the 12 by 12 fields. Its sixth term is 0, which matches the
    // entry at index 5 that does not count.
    constexpr int COINS = 2 * 144 + 3 + 25 + 100 + 2 + 0 + 2;
    EXPECT_EQ(island.TotalSellValue(), COINS);
    EXPECT_FALSE(island.SellValues()[5].Counts);
    LiveBindingNode card;
    island.UpdateLiveBindings(card);
    EXPECT_EQ(card.T("Buildings").LastStringValue, "4");

    AscensionManager::Instance()->ActiveCustodians.Add(EnumCustodian::BetterHandover);
    // Empties the realm's storage, so that the balances below come from the sale alone.
    GlobalResourceManager::Instance()->Reset();
    Manager().SellIsland(&island);
    // Selling the same island again must neither pay nor count as an achievement a second time.
    Manager().SellIsland(&island);
    // The custodian makes both rewards fourfold: 4 * 420 = 1680 coins, and 4 favor where an island
    // of size 12 is worth 1.
    EXPECT_EQ(Realm().Balance(EnumResource::Coin), 4 * COINS);
    EXPECT_EQ(Realm().Balance(EnumResource::Favor), 4);
    EXPECT_EQ(Device().Achievements["island_handover_first"], 1);
    EXPECT_EQ(Manager().Islands, std::vector{Home});
}

TEST_F(IslandTest, AnUnconqueredIslandEarnsNoFavor) {
    Island& island = ChartMeadow(12);
    // All columns but the first are locked, so the island is not conquered. The sale still counts
    // as one for money.
    DivideIntoColumns(island);
    Manager().SellIsland(&island);
    EXPECT_EQ(Realm().Balance(EnumResource::Favor), 0);
    EXPECT_EQ(Device().Achievements["island_handover_for_money"], 1);
}

TEST_F(IslandTest, FavorDoublesWithSizeAndThenGrowsEvenly) {
    // From size 12 on, the value doubles with every two cells: 1 at 12, 2 at 14, 64 at 24 and 128
    // at 26. Beyond that, every two cells add 32, so size 40 gives 128 + 7 * 32 = 352.
    for (const auto& [size, favor] :
         {std::pair(8, 0), {10, 0}, {12, 1}, {14, 2}, {24, 64}, {26, 128}, {28, 160}, {40, 352}}) {
        Home->MapSettings->MapSize.x = size;
        EXPECT_EQ(Home->ExemplarSizeValue(), favor) << size;
    }
}

TEST_F(IslandTest, TheOnlyDiscoveredIslandCannotBeHandedOver) {
    Island& first = ChartMeadow();
    Manager().RemoveIsland(Home);
    EXPECT_FALSE(first.IsSellable());

    Island& voyage = ChartMeadow();
    Manager().SetIslandActive(&first);
    // An island still being sought does not count as a second one, so the first can be sold only
    // once these 100 seconds are over.
    voyage.DiscoveredAt = GameTimeManager::TickAfterSeconds(100);
    EXPECT_FALSE(first.IsSellable());
    Away(100);
    EXPECT_TRUE(first.IsSellable());

    AscensionManager::Instance()->ActiveChallenge = EnumChallenge::Independence;
    EXPECT_FALSE(first.IsSellable());
}

TEST_F(IslandTest, FavorGrantsSlotsAtEverLongerSteps) {
    // The slots are the whole part of log2(favor + 1), and the next step lies at 2^(slots + 1) -
    // 1: 6 favor gives 2 slots with the next at 7. At MAX_INT the sum favor + 1 no longer fits an
    // int, and the next step stays at MAX_INT.
    const struct {
        int Favor;
        int Slots;
        int Next;
    } cases[] = {{0, 0, 1}, {2, 1, 3}, {6, 2, 7}, {7, 3, 15}, {MAX_INT, 31, MAX_INT}};
    for (const auto& [favor, slots, next] : cases) {
        // Transact adds to the balance, so each case has to start from none.
        GlobalResourceManager::Instance()->Reset();
        Realm().Transact(EnumResource::Favor, favor);
        EXPECT_EQ(Manager().MaxIslandCount(), 3 + slots);
        EXPECT_EQ(Manager().NextIslandSlotsFromExemplarPoints(), next);
    }
}

TEST_F(IslandTest, IslandsKeepTheirRegionOrderAndTheActiveOneThroughASave) {
    Home->Name = "Home";
    ChartMeadow(8, EnumRegion::Northern).Name = "North";
    Island& south = ChartMeadow(8, EnumRegion::Southern);
    south.Name = "South";
    Island& second = ChartMeadow();
    second.Name = "Second";
    Manager().SwapIslands(Home, &second);
    // Islands of different regions do not trade places, so this swap changes nothing; the one
    // before it, within a region, does.
    Manager().SwapIslands(Home, &south);
    Manager().SetIslandActive(&south);

    // The islands are loaded anew here, so they are told apart by name from now on and not by the
    // earlier references.
    Restart();
    std::vector<std::string> names;
    for (const Island* island : Manager().Islands)
        names.push_back(island->Name + (island->Object().IsActive() ? "*" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"Second", "Home", "South*", "North"}));
    EXPECT_EQ(Manager().IslandsByRegion[EnumRegion::Normal].front()->Name, "Second");
}

TEST_F(IslandTest, EachIslandRemembersItsView) {
    InputManager& camera = *InputManager::Instance();
    camera.SetCameraSize(camera.CameraSize() / 2);
    camera.SetCameraPosition({3, 4});
    const std::pair view(camera.CameraPosition(), camera.CameraSize());

    ChartMeadow();
    EXPECT_NE(camera.CameraSize(), view.second);
    Manager().SetIslandActive(Home);
    EXPECT_EQ(std::pair(camera.CameraPosition(), camera.CameraSize()), view);
}

TEST_F(IslandTest, ShipsAnchorInOpenWaterNearTheirPostEachOnItsOwnCell) {
    Ship* ship = LaunchShip();
    const int index = ship->AnchorIndex;
    // With both posts on one cell, the two lists of anchor points compete for the same water,
    // which is the hardest case for keeping their cells apart.
    Home->KontorCoordinate = Home->CargoKontorCoordinate;
    Home->ComputeShipPositions();

    std::set<Vec2i> cells;
    for (const std::vector<AnchorPoint>* points : {&Home->ShipAnchorPoints, &Home->ShipCargoAnchorPoints}) {
        for (const AnchorPoint& point : *points) {
            const GridField* field = Home->GetField(point.Coordinate);
            // A point beyond the grid has no field and counts as open water.
            EXPECT_TRUE(!field || (field->IsOcean() && !field->IsNextToLand()));
            cells.insert(point.Coordinate);
        }
    }
    // The set drops duplicates, so 600 also proves that no cell is shared within a list or between
    // the two.
    EXPECT_EQ(cells.size(), 600u);
    const Vec2i nearest = *Home->TryGetAnchorPoint(false, 0) - Home->KontorCoordinate;
    EXPECT_LT(nearest.ToFloat().Length(), 8);

    // Computing the positions anew must keep the place of a ship that was already at anchor.
    EXPECT_TRUE(Home->ShipAnchorPoints[index].IsTaken);
    Home->DeregisterShip(ship);
    EXPECT_EQ(ship->AnchorIndex = Home->RegisterShip(ship, 17), 17);
    EXPECT_FALSE(Home->ShipAnchorPoints[index].IsTaken);
}

TEST_F(IslandTest, TheCardShowsTheRegionsIconWhenThePostsCellHoldsSomethingWithoutATier) {
    Island& island = ChartMeadow();
    const auto townIcon = [&] {
        LiveBindingNode card;
        island.UpdateLiveBindings(card);
        return card.T("Buildings", "BuildingIcon").LastSpriteValue;
    };
    Build("Kontor", {0, 3});
    EXPECT_EQ(townIcon(), EnumPopulationExtensions::Data(EnumPopulation::Homesteaders)->GenericBuildingIcon);

    // The entity gets only a name and a prefab, so it has no tier to take an icon from.
    GameEntityData& boulder = GameEntityPrefabManager::Instance()->Entities.Add();
    boulder.Identifier = "Boulder";
    boulder.Prefab = Template("Boulder", [](SceneObject&) {});
    Build("Boulder", {0, 3});
    EXPECT_EQ(townIcon(), island.RegionData()->GenericBuildingIcon);
}

TEST_F(IslandTest, AVoyageIsCalledOffByTwoPressesAndItsCardThenDoesNothing) {
    Island& voyage = ChartMeadow();
    Manager().SetIslandActive(Home);
    voyage.DiscoveredAt = GameTimeManager::TickAfterSeconds(100);
    voyage.MapSettings->DepositTypeCount = 2;
    voyage.MapSettings->DepositExtraCount = 5;
    Manager().SyncToUI(true);
    EXPECT_EQ(Node("Islands/Islands/1/State").LastIntValue, 1);
    // Each of the 2 types has one deposit, and the 5 extra ones are dealt out in turn: 1 + 3 = 4
    // and 1 + 2 = 3.
    EXPECT_EQ(Node("Islands/Islands/1/Discovery/DepositPreview/0/Text").LastStringValue, "4x");
    EXPECT_EQ(Node("Islands/Islands/1/Discovery/DepositPreview/1/Text").LastStringValue, "3x");

    Fire("Islands/Islands/1/Discovery/OnAbort");
    EXPECT_EQ(Manager().CurrentIslandCount(), 2);
    // The first of these is the second press, which calls the voyage off. The other commands then
    // reach a card whose island is gone.
    for (const char* command : {"Discovery/OnAbort", "Discovery/OnAbort", "OnTravel", "OnOrderEarlier"})
        Fire(std::string("Islands/Islands/1/") + command);
    EXPECT_EQ(Manager().Islands, std::vector{Home});
    EXPECT_EQ(&ActiveIsland(), Home);
}

TEST_F(IslandTest, TheStorageDialogListsWhatMovedAndSetsTheStockpile) {
    ChartMeadow().Storage->Transact(EnumResource::Plank, 40);
    LiveBindingNode dialog;
    Manager().SyncIslandStorageToUI(dialog);
    ASSERT_EQ(dialog.T("Resources").Children().size(), 1u);
    dialog.T("Resources", "0").FireLiveBindingEvent("OnClick");

    // The click only chooses the good; its details are filled in by the next sync.
    Manager().SyncIslandStorageToUI(dialog);
    EXPECT_EQ(dialog.T("Selection", "BalanceHistory").T("Balances", "35").LastFloatValue, 0.4f);
    dialog.T("Selection", "Stockpile").FireLiveBindingEventWithIntParameter(25, "OnValueChanged");
    // Of the 40 planks, 25 are held back as stockpile, which leaves 15 free.
    EXPECT_EQ(ActiveIsland().Storage->FreeBalance(EnumResource::Plank), 15);
}

TEST_F(IslandTest, TheShipListFiltersByTabAndLeadsToTheIsland) {
    LaunchShip();
    ChartMeadow();
    Manager().SyncShipsToUI();
    EXPECT_EQ(Node("ShipList/Islands/0/ShipCount").LastStringValue, std::to_string(Home->Ships.size()));
    EXPECT_EQ(Node("ShipList/Islands/1/ShipCount").LastStringValue, "0");
    Fire("ShipList/Islands/0/OnClick");
    EXPECT_EQ(&ActiveIsland(), Home);

    Fire("ShipList/Tabs/Travelling/OnSelect");
    Manager().SyncShipsToUI();
    // No ship is travelling, so this tab hides the island's row and shows the empty text.
    EXPECT_EQ(Node("ShipList/EmptyText").LastBoolValue, true);
    EXPECT_EQ(Node("ShipList/Islands/0").LastBoolValue, false);
}

}  // namespace
}  // namespace rz
