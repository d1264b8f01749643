/*
 * Checks how goods move between buildings, the island's storage and the realm, and who is told of
 * it. A booking in a building's storage is clamped to what the slot can hold or give, then raises
 * events for the building, the side and the field in a fixed order. Warehouses widen the island's
 * caps while they stand, and stock above a cap is cut off. Payments pick the realm or an island by
 * the kind of resource. The events are also tested alone, as listeners may come and go during a
 * raise.
 */
#include <functional>
#include <string>
#include <utility>

#include "core/ChartedGame.h"
#include "core/clock/GameTimeManager.h"
#include "core/islands/GridField.h"
#include "core/resources/InternalStorage.h"
#include "meta/ascension/AscensionManager.h"

namespace rz {
namespace {

using enum EnumResource;
using Cost = std::vector<ResourceItem>;

class BuildingStorageTest : public ChartedGame {
protected:
    // The shed takes and gives the same two goods, 10 of each per side, so one shed can pass its
    // output to the input of another.
    BuildingStorageTest() {
        StartWithoutTutorial({R"(
            [Entity.Shed]
            Use = "Basic"
            InternalStorage = { InputResourceList = { Wood = 10, Plank = 10 }, OutputResourceList = { Wood = 10, Plank = 10 } }
        )"});
        ChartMeadow();
    }

    static InternalStorage& BuildShed(Vec2i cell) { return *Build("Shed", cell).TryGetComponent<InternalStorage>(); }
    static ResourceStorage& Store() { return *ActiveIsland().Storage; }
};

// Adds its name to a shared string, so that the string shows the order of the calls. The name goes
// in before the action runs, so a listener that unsubscribes itself is still noted.
struct Listener {
    std::string* Heard;
    char Name;
    std::function<void()> Action;

    void Hear() {
        *Heard += Name;
        if (Action) Action();
    }
};

TEST(StorageChangedEventTest, ItsFirstSubscriberKeptInsideAndThoseAfterItAreCalledInOrder) {
    std::string heard;
    Event<> event;
    Listener first{&heard, 'a'}, second{&heard, 'b'}, third{&heard, 'c'};
    bool brought = false;
    first.Action = [&] {
        // The exchange lets only the first raise bring the second listener; the later raise would
        // otherwise subscribe it again.
        if (!std::exchange(brought, true)) event.Subscribe<&Listener::Hear>(&second);
    };
    event.Subscribe<&Listener::Hear>(&first);
    event.Raise();
    EXPECT_EQ(std::exchange(heard, {}), "a") << "the second waits for the next time";
    event.Raise();
    EXPECT_EQ(std::exchange(heard, {}), "ab");
    event.Unsubscribe<&Listener::Hear>(&first);
    event.Subscribe<&Listener::Hear>(&third);
    event.Raise();
    // The third comes after the second, although the first one's place was free when it
    // subscribed.
    EXPECT_EQ(std::exchange(heard, {}), "bc");

    Event<> alone;
    // The only listener leaves during its own call, so the second raise finds nobody.
    Listener leaving{&heard, 'x', [&] { alone.Unsubscribe<&Listener::Hear>(&leaving); }};
    alone.Subscribe<&Listener::Hear>(&leaving);
    alone.Raise();
    alone.Raise();
    EXPECT_EQ(heard, "x");
    EXPECT_FALSE(alone.HasSubscribers());
}

TEST_F(BuildingStorageTest, TheTransportCapIsSharedByAllSlotsOfATransfer) {
    InternalStorage& from = BuildShed({1, 1});
    InternalStorage& to = BuildShed({2, 1});
    // The goods are read from the slots, since the transfer goes by slot order.
    const EnumResource first = from.OutputResources[0].Type;
    const EnumResource second = from.OutputResources[1].Type;
    from.OutputResources.Transact(Cost{{first, 4}, {second, 10}});

    // The cap of 5 covers the whole transfer: 4 of the first good, then 1 of the second. The
    // result holds the sum and the last good moved.
    EXPECT_EQ(from.TransferTo(&to, 5), (TransferResult{5, second}));
    EXPECT_EQ(to.InputResources.Balance(first), 4);
    // The third argument is what must stay behind: 9 are left, 7 stay, so 2 move.
    EXPECT_EQ(from.TransferTo(&to, std::nullopt, 7), (TransferResult{2, second}));
    // Moves between buildings enter the island's history too, here 1 + 2 = 3 both in and out,
    // while the island's own balance stays 0.
    EXPECT_EQ(Store().History(second)->Latest(), (BalanceHistory::Point{0, 3, -3}));
}

TEST_F(BuildingStorageTest, ABookingTellsTheBuildingThenTheSideThenTheFieldInAndOutOfTheGame) {
    InternalStorage& shed = BuildShed({1, 1});
    ResourceStorage& side = shed.OutputResources;
    std::string heard;
    Listener own{&heard, 'o'}, more{&heard, 'p'}, sides{&heard, 's'}, field{&heard, 'f'}, wood{&heard, 'w'};
    side.OnStorageChanged.Subscribe<&Listener::Hear>(&sides);
    shed.Field->OnSpecificStorageChanged.Subscribe<&Listener::Hear>(&field, nullptr);
    shed.Field->OnSpecificStorageChanged.Care<&Listener::Hear>(&field, Wood, true);
    shed.OnStorageChanged.Subscribe<&Listener::Hear>(&own);
    const bool wasOffline = GameTimeManager::IsOffline;
    for (const bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "away" : "in the game");
        GameTimeManager::IsOffline = offline;
        side.Transact(Wood, 1);
        EXPECT_EQ(std::exchange(heard, {}), "osf");
        // The building's own subscriber brings a second one, which hears from the next booking on.
        own.Action = [&] { shed.OnStorageChanged.Subscribe<&Listener::Hear>(&more); };
        side.Transact(Wood, 1);
        EXPECT_EQ(std::exchange(heard, {}), "osf");
        own.Action = nullptr;
        side.Transact(Wood, 1);
        EXPECT_EQ(std::exchange(heard, {}), "opsf");
        shed.OnStorageChanged.Unsubscribe<&Listener::Hear>(&own);
        side.OnSpecificStorageChanged.Subscribe<&Listener::Hear>(Wood, &wood);
        side.Transact(Wood, -1);
        side.Transact(Plank, 1);
        // Wood reaches the remaining building listener, the side, the field and last the side's
        // listener for wood. Plank stops after the side, as the field's listener cares for wood
        // alone.
        EXPECT_EQ(std::exchange(heard, {}), "psfwps");
        shed.OnStorageChanged.Unsubscribe<&Listener::Hear>(&more);
        side.OnSpecificStorageChanged.Unsubscribe<&Listener::Hear>(Wood, &wood);
        // Takes only the 2 wood and 1 plank that are there, with one booking per good, and so
        // leaves the slots empty for the second round.
        side.TransactAll(-10);
        EXPECT_EQ(std::exchange(heard, {}), "sfs");
        shed.OnStorageChanged.Subscribe<&Listener::Hear>(&own);
    }
    GameTimeManager::IsOffline = wasOffline;
}

TEST_F(BuildingStorageTest, TheIslandKeepsItsStockpileAndTakesOnlyWhatFits) {
    InternalStorage& shed = BuildShed({1, 1});
    Store().Transact(Wood, 10);
    Store().ChangeStockpileThreshold(Wood, 8);
    // Of 10 wood, 8 are kept as stockpile, so only 2 may leave the island.
    EXPECT_EQ(shed.TransferFromIsland(), (TransferResult{2, Wood}));

    Store().Transact(Wood, 1000);
    // The shed holds 2 wood on its input side, but the island is full, so nothing moves.
    EXPECT_EQ(shed.TransferToIsland(EnumStorageType::Input), TransferResult{});
    shed.OutputResources.TransactAll(3);
    EXPECT_EQ(shed.TransferToIsland(EnumStorageType::Output, std::nullopt, Plank), (TransferResult{3, Plank}));
}

TEST_F(BuildingStorageTest, AWarehouseKeepsTheStockThroughAMoveAnUpgradeAndASave) {
    Build("Storehouse", {1, 1});
    Store().Transact(Wood, 1000);
    ASSERT_EQ(Store().Balance(Wood), 150);

    // The cap must not fall to 100 between leaving the old cell and standing on the new one, or
    // the stock would lose 50 for good. The upgrade and the load run the same risk.
    At(4, 4).PlaceFrom(&At(1, 1));
    Build("Storehouse1", {4, 4});
    EXPECT_EQ(Store().Balance(Wood), 150);
    Restart();
    EXPECT_EQ(Store().Balance(Wood), 150);
    EXPECT_EQ(Store().Cap(Wood), 200);

    At(4, 4).Clear();
    EXPECT_EQ(Store().Balance(Wood), 100);
}

TEST_F(BuildingStorageTest, AWarehouseTakesBackTheRoomThatItGave) {
    AscensionManager::Instance()->ActiveCustodians.Add(EnumCustodian::BiggerIslandStorage);
    Build("Storehouse", {1, 1});
    EXPECT_EQ(Store().Cap(Fish), 200);
    EXPECT_EQ(Island::DefaultIslandStorageLimit(EnumRegion::Southern), 600);

    // The custodian goes before the warehouse does. The warehouse gave 100 under it and must take
    // back that same 100; taking the plain 50 would leave a cap of 150.
    AscensionManager::Instance()->ActiveCustodians.Clear();
    At(1, 1).Clear();
    EXPECT_EQ(Store().Cap(Fish), 100);
}

TEST_F(BuildingStorageTest, PaymentsGoToTheRealmOrToTheRightIsland) {
    using Treasury = GlobalResourceManager;
    const Island* other = IslandManager::Instance()->FirstIsland();
    const int otherWood = other->Storage->Balance(Wood);
    Treasury::Instance()->Reset();
    Treasury::Transact(Cost{{Wood, 10}});
    // Coins go to the realm even when an island is named, while the wood goes to that island.
    // Without a named island, as above, the active one is booked.
    Treasury::Transact(Cost{{Coin, 7}, {Wood, 1}}, other);
    EXPECT_EQ(other->Storage->Balance(Wood), otherWood + 1);

    // 10 wood pays 3 three times, and a price of 0 sets no limit. An empty cost gives 0 times, not
    // endlessly many.
    EXPECT_EQ(Treasury::CanPayTimes(Cost{{Wood, 3}, {Coin, 0}}), 3);
    EXPECT_EQ(Treasury::CanPayTimes({}), 0);
    EXPECT_TRUE(Treasury::CanPay(Cost{{Wood, 6}, {Wood, 6}}));
    // The realm has 7 coins, not 8, so the whole payment fails and the wood is not taken either.
    EXPECT_FALSE(Treasury::TryPay(Cost{{Wood, 1}, {Coin, 8}}));
    EXPECT_EQ(Store().Balance(Wood), 10);

    int paid = 0;
    // Pays what is there, 7 of 10, and returns false because the sum was not met.
    EXPECT_FALSE(Treasury::PayPossible(Coin, 10, paid));
    EXPECT_EQ(paid, 7);
    EXPECT_EQ(Treasury::MergeCost(Cost{{Wood, 5}, {Coin, 10}}, Cost{{Coin, 5}, {Brick, 2}}),
              (Cost{{Wood, 5}, {Coin, 15}, {Brick, 2}}));
}

TEST_F(BuildingStorageTest, TheNeedsOfATierWithoutItsPackAreNotListed) {
    GlobalResourceManager& manager = *GlobalResourceManager::Instance();
    manager.MaterialResources = {Wood, Caviar, Pelt};
    manager.ResourcePopulation.Clear();
    for (const auto& [resource, tier] :
         {std::pair(Caviar, EnumPopulation::Scientists), std::pair(Pelt, EnumPopulation::Explorers)}) {
        ResourcePopulationMapping& need = manager.ResourcePopulation.Add();
        need.Key = resource;
        need.Population = tier;
    }
    SwitchPack(EnumAddOn::Northern, false);
    // Wood is listed because no tier is mapped to it; only the caviar's tier went with the pack.
    EXPECT_EQ(EnumResourceExtensions::ResourcesOfCategory(EnumResourceCategory::Material), (std::vector{Wood, Pelt}));
}

}  // namespace
}  // namespace rz
