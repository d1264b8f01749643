/*
 * Follows sieges from the attack to their end: conquest, defeat, retreat or removal of the island.
 * An attack locks the assigned units and stores its outcome in camp.BattleResult at once; time
 * then has to pass before Resolve may apply it to garrison, camp, resources and statistics. A
 * restart or an absence therefore must not change the result. Camps are fetched anew after a
 * restart.
 */
#include "core/islands/IslandManager.h"
#include "foundation/json/JsonFiles.h"
#include "meta/notifications/NotificationManager.h"
#include "military/MilitaryGame.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/json/JsonValue.h"
#include "ui/indicators/IndicatorHandler.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

using enum EnumUnit;

/// Every blow hits and kills, so that battles have one outcome.
constexpr const char* DEADLY = R"(
    [Unit]
    Militia = { Use = "Militia", Accuracy = 1.0, MinDamage = 20 }
    OrcMilitia = { Use = "OrcMilitia", Accuracy = 1.0, MinDamage = 20, CarthographyLoot = 1 }
    OrcBossBula = { Use = "OrcBossBula", Health = 40, MinDamage = 0, DefensePriority = -1 }
)";

class Siege : public MilitaryGame {
protected:
    void SetUp() override { StartWithoutTutorial({DEADLY}); }

    // Meant for a camp under siege, for which Visit opens the result dialog instead of the
    // preparation.
    static void Resolve(EnemyCamp& camp) {
        Visit(camp);
        Fire("Battle/Result/OnResolve");
    }
    static int PendingBattleNotifications() {
        return static_cast<int>(
            std::ranges::count_if(NotificationManager::Instance()->PendingNotifications, [](const auto& n) {
                return n.Channel == EnumNotificationChannel::BattleVictory ||
                       n.Channel == EnumNotificationChannel::BattleDefeat;
            }));
    }
};

TEST_F(Siege, SurvivesARestartAndAnAbsenceAndEndsInAConquest) {
    Learn(EnumResearch::LootCoin);
    SetCoins(0);
    Attack(Camp({{OrcMilitia, 5}}), Militia, 15);
    // A conquest takes the camp off the map, so the sector is remembered by its ID, which also
    // holds across the restart.
    const int sector = *Camps()[0]->GuardedSectorID;
    const int duration = Camps()[0]->BattleResult->Duration;
    EXPECT_EQ(duration, 364);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 5);
    EXPECT_FALSE(UIManager::Instance()->IsDialogOpen());
    // Kept as text, so that the whole loaded battle can be compared in one go.
    const std::string record = SerializeToMemoryStream(*Camps()[0]->BattleResult, false).value();

    // Ten seconds short of the end, where resolving must do nothing; Away(20) later goes ten
    // seconds past it.
    Restart(duration - 10);
    EnemyCamp& camp = *Camps()[0];
    EXPECT_EQ(SerializeToMemoryStream(*camp.BattleResult, false).value(), record);
    EXPECT_EQ(camp.IndicatorHandler->ShownIndicator(), EnumIndicator::UnderSiege);
    Resolve(camp);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 5) << "resolved before the siege was over";

    Away(20);
    EXPECT_EQ(camp.IndicatorHandler->ShownIndicator(), EnumIndicator::BattleVictory);
    Battles().RetreatBattle(&camp);
    ASSERT_TRUE(camp.IsUnderSiege()) << "retreated from a battle that was over";
    Resolve(camp);
    // A second press must not apply the result again. The figures below would show it: 5 lost of
    // 20 leave 15, all idle, and 5 orcs leave 5 cartography.
    Fire("Battle/Result/OnResolve");

    EXPECT_TRUE(ActiveIsland().GetSector(sector)->IsConquered);
    EXPECT_EQ(ActiveIsland().GetSector(sector)->Center->Object, nullptr);
    EXPECT_EQ(Garrison().UnitCount(Militia), 15);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 15);
    EXPECT_EQ(Balance(EnumResource::Cartography), 5);
    EXPECT_EQ(Balance(EnumResource::Coin), 1);
    EXPECT_EQ(Statistics().LostUnits[Militia], 5);
    EXPECT_EQ(Statistics().DefeatedOrcs[OrcMilitia], 5);
    EXPECT_EQ(Statistics().BattleWinCount, 1);
    EXPECT_EQ(PendingBattleNotifications(), 0);
}

TEST_F(Siege, ADefeatAfterARestartWeakensTheCampAndTakesItsBossOffThePicture) {
    Perks().ActiveCustodians = {EnumCustodian::BetterHandover};
    EnemyCamp& camp = Camp({{OrcMilitia, 30}, {OrcBossBula, 1}});
    const Sprite* withBoss = camp.BuildingRenderer->Sprite;
    Attack(camp, Militia, 4);
    Restart(3600);
    EnemyCamp& loaded = *Camps()[0];
    EXPECT_EQ(loaded.IndicatorHandler->ShownIndicator(), EnumIndicator::BattleDefeat);
    Resolve(loaded);

    // The four militia fell but took 3 orcs and the boss with them, so one stack of 30 - 3 = 27
    // remains. The cartography is 3 for the orcs plus 5 for the boss, doubled under the custodian.
    ASSERT_EQ(loaded.Units.size(), 1u);
    EXPECT_EQ(loaded.Units[0].Count, 27);
    EXPECT_EQ(loaded.LootValue, 40);
    EXPECT_FALSE(loaded.IsUnderSiege());
    EXPECT_NE(loaded.BuildingRenderer->Sprite, withBoss);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 16);
    EXPECT_EQ(Balance(EnumResource::Cartography), 2 * (3 + 5));
    EXPECT_EQ(Statistics().BattleLostCount, 1);
    EXPECT_EQ(Device().Achievements["battle_defeat_bula"], 1);
}

TEST_F(Siege, ARetreatIsFreeAtFirstAndDeadlyLater) {
    EnemyCamp& camp = Camp({{OrcMilitia, 200}});
    Attack(camp, Militia, 10);
    EXPECT_EQ(PendingBattleNotifications(), 1);
    // Right after the start, all 10 come back and the notification is withdrawn.
    Battles().RetreatBattle(&camp);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 20);
    EXPECT_EQ(PendingBattleNotifications(), 0);

    // After 41 minutes the same retreat costs all 10 attackers, while the camp keeps its 200.
    Attack(camp, Militia, 10);
    Away(41 * 60);
    Battles().RetreatBattle(&camp);
    EXPECT_EQ(Garrison().UnitCount(Militia), 10);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 10);
    EXPECT_EQ(camp.Units[0].Count, 200);

    // The abandoned battle must not come to an end on its own a day later.
    Away(24 * 3600);
    EXPECT_EQ(camp.IndicatorHandler->ShownIndicator(), std::nullopt);
}

TEST_F(Siege, UnitsThatLeftMeanwhileDoNotFightAndCostNoOtherSiegeItsOwn) {
    EnemyCamp& first = Camp({{OrcMilitia, 200}}, 0);
    EnemyCamp& second = Camp({{OrcMilitia, 30}}, 1);
    // Binds 8 of the 20, which leaves 12 for the second camp.
    Attack(first, Militia, 8);
    Visit(second);
    Assign(Militia, 12);
    // 12 - 3 = 9, which the dialog picks up with the next frames.
    Garrison().Transact(Militia, -3);
    RunFrames();
    EXPECT_EQ(TextAt("Battle/AttackLimit"), "9/50");

    // No frame runs between this loss and the start, so StartBattle itself has to cut the 9
    // assigned down to the 5 still idle.
    Garrison().Transact(Militia, -4);
    Battles().StartBattle();
    EXPECT_EQ(second.BattleResult->AttackingUnits[0].UnitCount, 5);
    Away(1000);
    Resolve(second);
    // The 5 have fallen. The 8 left are those bound in the first siege, so none is idle.
    EXPECT_EQ(Garrison().UnitCount(Militia), 8);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 0);
}

TEST_F(Siege, AnInstantBattleGoesToTheResultAndCannotBeStartedTwice) {
    Perks().ActiveCustodians = {EnumCustodian::FasterBattle};
    Attack(Camp({{OrcMilitia, 2}}), Militia, 5);
    EXPECT_EQ(UIManager::Instance()->OpenDialogIdentifier, EnumDialog::BattleResult);
    // The battle has already been fought, so a second start must not lock another 5.
    Fire("Battle/OnStartBattle");
    EXPECT_EQ(Garrison().IdleUnits(Militia), 15);

    EXPECT_TRUE(FlagAt("Battle/Result/IsResult"));
    EXPECT_EQ(TextAt("Battle/Result/AttackingUnits/0/Text"), "3");
    EXPECT_EQ(TextAt("Battle/Result/AttackingUnits/0/SecondText"), "-2");
    // The other page shows the force before the battle, 5, where the result showed 3 left and 2
    // lost.
    Fire("Battle/Result/OnNext");
    EXPECT_FALSE(FlagAt("Battle/Result/IsResult"));
    EXPECT_EQ(TextAt("Battle/Result/AttackingUnits/0/Text"), "5");

    PlaySeconds(1);
    Fire("Battle/Result/OnResolve");
    EXPECT_EQ(Garrison().IdleUnits(Militia), 18);
}

// Starting a siege sets off the growth: 12 becomes 15 in the other camp, and its loot value has to
// follow. The attacked camp and the boss stay as they were.
TEST_F(Siege, ReinforcementsGrowEveryOtherCampButNotItsBoss) {
    Perks().ActiveChallenge = EnumChallenge::Reinforcements;
    EnemyCamp& attacked = Camp({{OrcMilitia, 12}}, 0);
    EnemyCamp& other = Camp({{OrcMilitia, 12}, {OrcBossBula, 1}}, 1);
    Attack(attacked, Militia, 1);
    EXPECT_EQ(attacked.Units[0].Count, 12);
    EXPECT_EQ(other.Units[0].Count, 15);
    EXPECT_EQ(other.Units[1].Count, 1);
    EXPECT_EQ(other.LootValue, 25);
}

TEST_F(Siege, PillagersRaiseTheLoot) {
    Learn(EnumResearch::LootCoin);
    Garrison().Transact(Pillager, 20);
    // The loot is asked of the camp before and during the siege: 20 pillagers lift it from 10
    // coins to 12.
    EnemyCamp& camp = Camp({{OrcMilitia, 95}});
    EXPECT_EQ(camp.LootedCoins(), 10);
    Attack(camp, Pillager, 20);
    EXPECT_EQ(camp.LootedCoins(), 12);
}

TEST_F(Siege, RemovingTheIslandCancelsItsNotificationAndTheSelection) {
    Island* island = IslandManager::Instance()->GenerateIsland(MapGeneratorSettings(EnumRegion::Normal), true);
    Garrison().Transact(Militia, 5);
    Attack(Camp({{OrcMilitia, 50}}), Militia, 5);
    Visit(*Camps()[0]);
    IslandManager::Instance()->RemoveIsland(island);
    // The dialog was opened for a camp that went with the island, so the press must find nothing
    // to resolve.
    Fire("Battle/Result/OnResolve");
    EXPECT_EQ(PendingBattleNotifications(), 0);
    EXPECT_EQ(Battles().SelectedCamp.Get(), nullptr);
}

TEST_F(Siege, ASavedBattleThatCannotBeFailsTheLoad) {
    // In turn an unknown type, type 101 among the attackers, a negative loss and a loss that is
    // not given. Each has to fail the whole load; unlike a garrison's foreign slots, such a stack
    // is not skipped.
    for (const char* stack :
         {R"({"Type":9999,"UnitCount":1,"UnitLostCount":0})", R"({"Type":101,"UnitCount":1,"UnitLostCount":0})",
          R"({"Type":1,"UnitCount":1,"UnitLostCount":-5})", R"({"Type":1,"UnitCount":1})"}) {
        const std::string json =
            fmt::format(R"({{"Duration":1,"HasWon":true,"DefendingUnits":[],"AttackingUnits":[{}]}})", stack);
        EXPECT_THROW(BattleResult().LoadFromJson(JsonValue::Parse(json)), Error) << stack;
    }
}

}  // namespace
}  // namespace rz
