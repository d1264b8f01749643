/*
 * Checks how goods and units travel between islands through portals that one shared MagicManager
 * serves. A helper puts a configured portal on the active island, and adding an island makes the
 * new one active, so the same cell can be used again. A test then plays game time or runs a single
 * manager cycle, and reads the result from the island stocks, the mana and the indicators of the
 * portals.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "core/resources/EnumResource.h"
#include "core/save/SavegameManager.h"
#include "economy/EconomyTest.h"
#include "economy/production/MagicManager.h"
#include "economy/production/Portal.h"
#include "military/units/UnitStorage.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

using enum EnumResource;

class Portals : public EconomyTest {
protected:
    static Portal& Open(std::string_view identifier, Vec2i cell, int amount = 10, AnyItem item = {Wood, 1}) {
        Portal& portal = Place<Portal>(identifier, cell);
        portal.TeleportedAmount = amount;
        portal.ChangeTeleportedItem(item);
        return portal;
    }
    static int WoodAt(const Portal& portal) { return portal.Island()->Storage->Balance(Wood); }
    // Runs one transfer at once, without playing the seconds that would lead up to it.
    static void RunCycle() { MagicManager::Instance()->OnExecute(); }
};

TEST_F(Portals, ScarceManaServesTheDestinationsInTurn) {
    Begin();
    SetStock(Wood, 100);
    const Portal& source = Open("PortalIn0", {5, 5});
    AddIsland();
    const Portal& first = Open("PortalOut0", {5, 5}, 6);
    AddIsland();
    const Portal& second = Open("PortalOut0", {5, 5}, 6);

    SetStock(Mana, 15);
    PlaySeconds(60);
    // One Wood costs 2 Mana here, so 15 Mana move 7 pieces: 6 fill the amount of the second
    // portal, 1 is left for the first, and 1 Mana remains.
    EXPECT_EQ(std::tuple(WoodAt(source), WoodAt(first), WoodAt(second), Stock(Mana)), std::tuple(93, 1, 6, 1));
    EXPECT_EQ(Indicator(first), EnumIndicator::ResourcesMissing);
    EXPECT_EQ(Indicator(second), EnumIndicator::Custom);

    SetStock(Mana, 100);
    PlaySeconds(60);
    // Now the first portal takes its 6 before the second. The source sends no more than its amount
    // of 10, which leaves 4 for the second and costs 20 Mana.
    EXPECT_EQ(std::tuple(WoodAt(source), WoodAt(first), WoodAt(second), Stock(Mana)), std::tuple(83, 7, 10, 80));

    UIManager::Instance()->OpenDialog(EnumDialog::Portals);
    RunFrames();
    EXPECT_EQ(TextAt("Portals/Connections/0/TotalRateOut"), "12/m");
    EXPECT_EQ(TextAt("Portals/ManaOut"), "max. 22/m");
    Fire("Portals/Connections/0/IslandsIn/0/OnClick");
    EXPECT_EQ(&ActiveIsland(), source.Island());
}

TEST_F(Portals, ASourceShowsThatItIsEmptyOnlyWhileSomebodyAsksIt) {
    Begin();
    SetStock(Mana, 100);
    SetStock(Wood, 20);
    // A threshold equal to the stock leaves nothing to send, although 20 Wood lie there.
    ActiveIsland().Storage->ChangeStockpileThreshold(Wood, 20);
    const Portal& source = Open("PortalIn0", {5, 5});
    AddIsland();
    Portal& destination = Open("PortalOut0", {5, 5});

    RunCycle();
    EXPECT_EQ(WoodAt(destination), 0);
    EXPECT_EQ(Indicator(source), EnumIndicator::ResourcesMissing);

    destination.SetPause(true);
    RunCycle();
    EXPECT_EQ(Indicator(source), EnumIndicator::Custom);
}

TEST_F(Portals, OnlyIdleUnitsTravelAndOnlyThroughHeatedPortals) {
    Begin();
    SetStock(Mana, 100);
    UnitStorage& home = *ActiveIsland().Units;
    // Brings the count to exactly 5, whatever the island started with. With 2 of them locked, 3
    // can travel, which costs 6 Mana below.
    home.Transact(EnumUnit::Militia, 5 - home.UnitCount(EnumUnit::Militia));
    home.LockUnits(EnumUnit::Militia, 2);
    Open("PortalIn0", {5, 5}, 10, {EnumUnit::Militia, 1});
    AddIsland(EnumRegion::Northern);
    const Portal& destination = Open("PortalOut0", {5, 5}, 10, {EnumUnit::Militia, 1});

    RunCycle();
    EXPECT_EQ(Indicator(destination), EnumIndicator::Frozen);
    EXPECT_EQ(home.UnitCount(EnumUnit::Militia), 5);

    Build("Campfire", {6, 6});
    RunCycle();
    EXPECT_EQ(home.UnitCount(EnumUnit::Militia), 2);
    EXPECT_EQ(Stock(Mana), 94);
}

TEST_F(Portals, ACreatingPortalNeedsNeitherSourceNorManaAndKeepsItsPhaseThroughALoad) {
    Begin();
    Open("PortalInfinite", {5, 5});
    EXPECT_FALSE(MagicManager::Instance()->HasPortals());
    PlaySeconds(45);
    Restart();
    // 45 and 16 seconds make 61. If loading set the phase back, the 16 seconds alone would not
    // complete the minute and nothing would be delivered.
    PlaySeconds(16);
    EXPECT_EQ(Stock(Wood), 10);
}

TEST_F(Portals, SwappingKeepsItemAndPauseAndAResetDropsTheNetwork) {
    Begin();
    Open("PortalIn0", {5, 5}).SetPause(true);
    // A paused portal does not count as part of the network.
    EXPECT_FALSE(MagicManager::Instance()->HasPortals());
    Select({{5, 5}});
    Fire("Selection/Production/Output/0/OnClick");

    ASSERT_EQ(Standing({5, 5}), "PortalOut0");
    EXPECT_TRUE(At<Portal>({5, 5}).IsPaused);
    Fire("Selection/OnPause");
    EXPECT_EQ(MagicManager::Instance()->Connections.at(0)->TeleportedItem.Resource, Wood);

    SavegameManager::Instance()->StartNewGame(/*makeBackup=*/false, /*useNewSlot=*/false);
    RunUntilLive();
    EXPECT_TRUE(MagicManager::Instance()->Connections.empty());
}

}  // namespace
}  // namespace rz
