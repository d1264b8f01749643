/*
 * Runs a whole village with production, houses, walkers and research together, where the other
 * tests look at single parts. The setup builds one closed chain around three houses, and the tests
 * let it run for hours, by absence or by play. One test compares both ways through a text listing
 * of stocks and people, and another disturbs the village at random and then checks that nothing is
 * left behind.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "core/clock/GameTimeManager.h"
#include "core/resources/EnumResource.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "core/save/SavegameManager.h"
#include "economy/EconomyTest.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/House.h"
#include "economy/population/PopulationManager.h"
#include "economy/walkers/InhabitantManager.h"
#include "foundation/collections/RandomChoice.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/base/Enum.h"
#include "platform/base/Geometry.h"
#include "platform/base/Strings.h"
#include "platform/system/DateTime.h"
#include "platform/system/Files.h"
#include "platform/system/RandomGenerator.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

using enum EnumResource;

/// A village that lives off its own forest and fields: wood becomes planks and, for the sake of a short chain, wheat
/// becomes all that its people eat and wear.
class Settlement : public EconomyTest {
protected:
    static constexpr Vec2i HOME{10, 13};

    void SetUp() override {
        // One Wheat yields five different goods, so a single kitchen can stand in for a whole row
        // of workshops. The output lists give each of these goods room for 20.
        Begin({R"(
            [Entity.Kitchen]
            Use = "SawWorks"
            Factory = { Consumes = { Wheat = 1 }, Produces = { Fish = 4, Sausage = 3, Fabric = 2, Bread = 2, Cider = 1 } }
            InternalStorage.OutputResourceList = { Fish = 20, Sausage = 20, Fabric = 20, Bread = 20, Cider = 20 }
        )"});
        Surround("Lumberjack", {6, 8}, "Forest");
        Build("Forester", {5, 8});
        Surround("WheatFarm", {12, 8}, "WheatField");
        Build("Storehouse", {9, 9});
        Build("SawWorks", {8, 10});
        Build("Kitchen", {10, 10});
        Build("Sheepfarm", {7, 12});
        Build("Well", {11, 14});
        Build("Tavern", {9, 14});
        for (const int x : {0, 1, 2}) Build("HouseHomesteaders", HOME + Vec2i{x, 0});
    }

    // The building goes up first, then the crop is set on the neighbouring fields of its cell.
    static void Surround(std::string_view building, Vec2i cell, std::string_view crop) {
        Build(building, cell);
        for (const GridField* field : FieldAt(cell)->GetNeighbours(1, 0)) Build(crop, field->Coordinate);
    }

    /// All goods and people, wherever they are.
    static std::string Census() {
        std::string census;
        const auto list = [&](const ResourceStorage& storage) {
            for (const ResourceStorageItem& slot : storage.ResourceList()) {
                // Empty slots are skipped, so a slot emptied in one run and missing in the other
                // makes no difference.
                if (!slot.IsEmpty()) census += fmt::format("{} {}\n", EnumName(slot.Type), slot.Balance);
            }
        };
        list(GlobalResourceManager::GlobalStorage);
        list(*ActiveIsland().Storage);
        for (const GridField* field : ActiveIsland().GridList) {
            if (const auto* storage = field->TryGetComponent<InternalStorage>()) {
                list(storage->InputResources);
                list(storage->OutputResources);
            }
            // Takes the exact population and not a rounded one, so that small drifts between two
            // runs show up.
            if (const House* house = field->TryGetComponent<House>())
                census += house->ExactPopulation().ToString() + "\n";
        }
        return census;
    }
};

TEST_F(Settlement, FieldsAndForestFillHousesThatUpgradePayTaxAndThink) {
    Away(1800);
    // Three houses with 10 Homesteaders each. One of them is upgraded below and must end with 10
    // Colonists.
    EXPECT_EQ(PopulationManager::Instance()->TotalPopulation(EnumPopulation::Homesteaders), 30);
    EXPECT_GT(StatisticsManager::Current()->TrainedUnits[EnumUnit::Militia], 0);
    ASSERT_TRUE(At<House>(HOME).CanUpgrade());

    At<House>(HOME).Upgrade();
    Away(4 * 3600);

    EXPECT_EQ(PopulationManager::Instance()->TotalPopulation(EnumPopulation::Colonists), 10);
    EXPECT_GT(Stock(Coin), 1000);
    EXPECT_GT(Stock(CreativityHomesteaders), 0);
    EXPECT_GT(Stock(CreativityColonists), 0);
}

TEST_F(Settlement, AnHourAwayEndsLikeAnHourPlayed) {
    // More mouths than the kitchen can feed, so that houses keep filling and emptying.
    for (const int x : {0, 1, 2}) Build("HouseHomesteaders", HOME + Vec2i{x, 2});
    Build("HouseColonists", {8, 14});
    PlaySeconds(300);
    Restart();
    // The restart has just written the village to its slot. The text of that file, together with
    // the time of departure, is the common starting point of both runs.
    const FilePath slot = SavegameManager::Instance()->CurrentSavegame().GetSavefileFilename();
    const std::string beforeTheHour = Files::Read(slot);
    const DateTime departure = DateTime::Now();
    Away(3600);
    const int endTick = GameTimeManager::CurrentTick;
    const std::string replayed = Census();

    // The game has to be gone before the file is put back, since a save on closing would overwrite
    // it.
    Kill();
    Files::Write(slot, beforeTheHour);
    // The clock goes back before the game opens. Otherwise loading would find an hour of absence
    // and replay it, and the played hour would come on top.
    Time::Simulate(departure);
    Reopen();
    PlaySeconds(3600);

    // Equal ticks come first: if the runs differ in length, a difference in the census says
    // nothing about the rules.
    EXPECT_EQ(GameTimeManager::CurrentTick, endTick);
    EXPECT_EQ(Census(), replayed);
}

TEST_F(Settlement, AnyBuildingCanBeMovedReplacedOrDemolishedInMidCycleWithItsPanelOpen) {
    InhabitantManager::Instance()->ShowInhabitants.SetValue(true);
    const std::array<std::string_view, 14> records{
        "Lumberjack", "Forester",  "Arboretum", "Forest", "WheatFarm",         "WheatField", "Kitchen",
        "Storehouse", "Sheepfarm", "Tavern",    "Well",   "HouseHomesteaders", "Shipyard",   "PortalIn0"};
    const std::array<std::string_view, 7> commands{
        "OnPause",           "OnDemolishInRange",          "OnSowInRange", "Upgrade/OnUpgrade", "House/OnUpgrade",
        "Shipyard/OnCancel", "Production/Output/0/OnClick"};
    // Covers the built-up part of the village, so that random cells often hit something that
    // stands.
    const auto anyCell = [] { return Vec2i{RandomGenerator::Range(5, 14), RandomGenerator::Range(7, 15)}; };
    SetStock(Coin, 100'000);
    PlaySeconds(150);

    // Of six rounds, two build, two move a building if the cell has one, and one demolishes. The
    // sixth just presses a command, which the other rounds do as well.
    for (int round = 0; round < 400; ++round) {
        const Vec2i cell = anyCell();
        Select({cell});
        if (round % 3 == 0) {
            Build(RandomItem(records), cell);
        } else if (round % 3 == 1 && FieldAt(cell)->HasBuilding()) {
            // The target is drawn independently of the source, so it may be occupied or be the
            // same cell.
            ConstructionManager::Instance()->Move({FieldAt(cell), FieldAt(anyCell())});
        } else if (round % 6 == 2) {
            ConstructionManager::DestructField(FieldAt(cell));
        }
        // A press may arrive for a panel whose building has just gone.
        LiveBindingNode* command = &Node("Selection");
        // Walks down the path one part at a time: \"House/OnUpgrade\" leads from Selection to
        // House and from there to OnUpgrade.
        for (const std::string_view name : Split(RandomItem(commands), '/')) command = &command->T(name);
        command->InvokeEvent();
        PlaySeconds(1);
    }

    MakeMeadow({0, 0, 22, 22});
    ActiveIsland().Storage->TransactAll(1);
    // Leaves time for whatever is still under way to end before the fields are searched for
    // leftovers.
    PlaySeconds(130);
    EXPECT_EQ(PopulationManager::Instance()->TotalPopulation(), 0);
    // With the buildings gone, an effect or a subscription still found on a field would belong to
    // a building that no longer exists.
    for (const GridField* field : ActiveIsland().GridList) {
        ASSERT_EQ(field->ActiveEffects(), 0);
        ASSERT_FALSE(field->OnObjectsChanged.HasSubscribers());
    }
}

}  // namespace
}  // namespace rz
