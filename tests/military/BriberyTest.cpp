/*
 * Buys orcs out of enemy camps through the bribery bindings and checks purse, camp, garrison and
 * sector afterwards. Single stacks go through Approach, which opens the dialog and picks the unit,
 * followed by presses on OnBribe. Whole camps go through Offer, which writes the panel's bindings
 * under a path of its own, so that OnBribeCamp can be fired without a dialog.
 */
#include "foundation/binding/LiveBindingManager.h"
#include "military/MilitaryGame.h"
#include "platform/graphics/SpriteRenderer.h"

namespace rz {
namespace {

using enum EnumUnit;

/// Every orc of the fixture costs 20 coins.
class Bribery : public MilitaryGame {
protected:
    void SetUp() override {
        StartWithoutTutorial({R"(Tier.Homesteaders = { Use = "Homesteaders", UsedMaterials = ["Coin", "Wood"] })"});
        Learn(EnumResearch::Bribery);
        SetCoins(10000);
    }

    static void Approach(EnemyCamp& camp, EnumUnit unit) {
        Visit(camp);
        Battles().SetSelectedUnit(unit);
    }
    static void Offer(EnemyCamp& camp) { Battles().UpdateBriberyPanel(LiveBindingManager::T("Panel"), &camp); }
};

// With 210 coins at 20 each, 10 orcs are bought and 10 coins remain, too few for another. A full
// purse then brings the total to 25, so 15 of the 40 stay, and both numbers have to survive a
// restart.
TEST_F(Bribery, StopsAtThePurseAndAtTheCampsLimit) {
    EnemyCamp& camp = Camp({{OrcMilitia, 40}});
    SetCoins(210);
    Approach(camp, OrcMilitia);
    EXPECT_EQ(TextAt("Battle/Bribery/BribeLimit"), "10/10");
    Fire("Battle/Bribery/OnBribe");
    EXPECT_EQ(Balance(EnumResource::Coin), 10);
    EXPECT_FALSE(FlagAt("Battle/Bribery/CanPayBribe"));
    EXPECT_TRUE(FlagAt("Battle/Bribery/MissingCost/0"));

    SetCoins(10000);
    Approach(camp, OrcMilitia);
    Fire("Battle/Bribery/OnBribe");
    Fire("Battle/Bribery/OnBribe");
    EXPECT_EQ(TextAt("Battle/Bribery/Hint"), Translated("BattlePreparation/Bribe/LimitReached"));
    EXPECT_EQ(Statistics().BribedOrcs[OrcMilitia], 25);

    Restart();
    EXPECT_EQ(Camps()[0]->Units[0].Count, 15);
    EXPECT_EQ(Camps()[0]->BribedCount, 25);
}

TEST_F(Bribery, ABossNeedsItsResearchAndLeavesThePicture) {
    EnemyCamp& camp = Camp({{OrcMilitia, 1}, {OrcBossBula, 1}});
    const Sprite* withBoss = camp.BuildingRenderer->Sprite;
    Approach(camp, OrcBossBula);
    EXPECT_EQ(TextAt("Battle/Bribery/Hint"), Translated("BattlePreparation/Bribe/BossHint"));
    Offer(camp);
    EXPECT_FALSE(FlagAt("Panel/ShowBribeCamp"));

    Learn(EnumResearch::BribeBoss);
    RunFrames();
    Fire("Battle/Bribery/OnBribe");
    EXPECT_NE(camp.BuildingRenderer->Sprite, withBoss);
    EXPECT_EQ(Balance(EnumResource::Cartography), 5);
    EXPECT_EQ(Battles().SelectedUnit(), Militia);
}

TEST_F(Bribery, TheLastUnitConquersTheCampWithTheCustodiansBonuses) {
    Perks().ActiveCustodians = {EnumCustodian::BetterBribery, EnumCustodian::BribeConversion, EnumCustodian::Scrapper};
    EnemyCamp& camp = Camp({{OrcMilitia, 30}});
    // A conquest clears the camp's place on the map, so the sector is fetched while the camp can
    // still be asked for it.
    const Sector& sector = *camp.GuardedSector();
    const int goods = ActiveIsland().ResourceCount();
    Approach(camp, OrcMilitia);
    EXPECT_EQ(TextAt("Battle/Bribery/ActionText"), Translated("BattlePreparation/Bribe/BribeAndConquer"));
    Fire("Battle/Bribery/OnBribe");
    Fire("Battle/Bribery/OnBribe");

    EXPECT_TRUE(sector.IsConquered);
    EXPECT_FALSE(UIManager::Instance()->IsDialogOpen());
    EXPECT_EQ(Balance(EnumResource::Coin), 10000 - 30 * 10);
    EXPECT_EQ(Garrison().UnitCount(Militia), 20 + 30);
    EXPECT_EQ(ActiveIsland().ResourceCount(), goods + 15);
}

TEST_F(Bribery, ScrapSkipsCoinAndWhatDoesNotFit) {
    Perks().ActiveCustodians = {EnumCustodian::Scrapper};
    ResourceStorage& storage = *ActiveIsland().Storage;
    storage.TransactAll(MAX_INT);
    // The storage is full except for 3 wood and 4 limestone, so scrap has 7 places to go, and the
    // camp of a single orc is enough to fill them.
    storage.Transact(EnumResource::Wood, -3);
    storage.Transact(EnumResource::Limestone, -4);
    Camp({{OrcMilitia, 1}}).CollectScrap();
    EXPECT_TRUE(storage.IsFull(EnumResource::Wood) && storage.IsFull(EnumResource::Limestone));
    EXPECT_EQ(Balance(EnumResource::Coin), 10000);
}

TEST_F(Bribery, AWholeCampIsBoughtOnceAndOnlyForItsFullPrice) {
    EnemyCamp& camp = Camp({{OrcMilitia, 20}, {OrcArcher, 10}});
    const Sector& sector = *camp.GuardedSector();
    Offer(camp);
    EXPECT_FALSE(FlagAt("Panel/ShowBribeCamp"));
    // Pressed without the challenge; the assertion on IsConquered further down covers this press
    // too.
    Fire("Panel/OnBribeCamp");

    Perks().ActiveChallenge = EnumChallenge::Pacifist;
    // The price counts the 30 orcs present at 20 each, 600 coins, whatever was bribed before.
    camp.BribedCount = 5;
    Offer(camp);
    EXPECT_EQ(Node("Panel/Cost/0/Amount").LastIntValue, 600);
    SetCoins(599);
    Fire("Panel/OnBribeCamp");
    ASSERT_FALSE(sector.IsConquered);

    // 1300 would pay for the camp twice, so the 700 left over prove that the second press took
    // nothing.
    SetCoins(1300);
    Fire("Panel/OnBribeCamp");
    Fire("Panel/OnBribeCamp");
    EXPECT_TRUE(sector.IsConquered);
    EXPECT_EQ(Balance(EnumResource::Coin), 700);
}

}  // namespace
}  // namespace rz
