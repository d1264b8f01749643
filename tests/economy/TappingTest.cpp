/*
 * Checks what a tap on the map does to trees, deposits, ground and water. Taps go through the
 * TapManager by cell, and the results are read from stocks, statistics and the nodes of the world
 * display. Researches decide what a tap may yield, so the tests learn them step by step and
 * compare before and after.
 */
#include <gtest/gtest.h>

#include "core/content/EnumResearch.h"
#include "core/islands/EnumDeposit.h"
#include "core/islands/EnumTileType.h"
#include "core/resources/EnumResource.h"
#include "economy/EconomyTest.h"
#include "economy/tapping/TapManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/graphics/Animator.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

using enum EnumResource;

class Tapping : public EconomyTest {
protected:
    static TapManager& Manager() { return *TapManager::Instance(); }
    static void Tap(Vec2i cell, int times = 1) {
        while (times-- > 0) Manager().TapCoordinate(cell);
    }
    // Counts goods of every kind gained by taps, which leaves out what the island had before.
    static int Gained() { return StatisticsManager::Current()->GoodsByTaps.TotalCount(); }
};

TEST_F(Tapping, ATreeIsFelledThenReseededWithAHeadStart) {
    Begin();
    const Resource& tree = PlaceRipe("Forest", {5, 5});
    Tap({5, 5});
    EXPECT_EQ(Stock(Wood), 1);
    EXPECT_TRUE(tree.IsUncultivated());
    // The first of these taps sows the empty spot again, and the second meets a growing tree. With
    // the felling tap that makes 2 counted taps, not 3.
    Tap({5, 5}, 2);
    EXPECT_EQ(StatisticsManager::Current()->TotalTaps, 2) << "a growing tree takes no tap";
    PlaySeconds(50);
    EXPECT_TRUE(tree.IsRipe);

    Learn(EnumResearch::TapAutoReplant);
    Tap({5, 5});
    EXPECT_EQ(Stock(Wood), 2);
    // With this research the felling tap sows as well, so the spot is growing without a second
    // tap.
    EXPECT_TRUE(tree.IsGrowing());
}

TEST_F(Tapping, ATapThatLeavesATreeStandingShakesItToTheEnd) {
    // A health of 60 is more than one tap takes away, so the tree survives and yields no Wood.
    Begin({"[Entity.Oak]\nUse = 'Forest'\nResourceField.MaxHealth = 60"});
    Resource& tree = PlaceRipe("Oak", {5, 5});
    const Animator& animator = tree.Object().Require<Animator>();
    Tap({5, 5});
    EXPECT_EQ(Stock(Wood), 0);

    // The game ticks on meanwhile, and the spot redraws itself, but the shake plays through.
    const AnimationClip& shake = *animator.CurrentClip();
    EXPECT_EQ(shake.Name, "Harvested");
    RunSeconds(shake.Length * 0.9);
    // Compares addresses and not names, so a switch to another clip is noticed.
    EXPECT_EQ(animator.CurrentClip(), &shake);
    RunSeconds(1);
    EXPECT_FALSE(animator.IsEnabled()) << "a tree that stands still costs nothing";
}

TEST_F(Tapping, ResearchDecidesWhatTheGroundYields) {
    Begin();
    const struct {
        EnumTileType Type;
        EnumDeposit Deposit;
        EnumResearch Needs;
        EnumResource Yield;
    } steps[] = {
        {EnumTileType::Mountain, EnumDeposit::None, EnumResearch::TapLimestone, Limestone},
        {EnumTileType::Grass, EnumDeposit::Marble, EnumResearch::TapMarmor, Marble},
        {EnumTileType::Mountain, EnumDeposit::Iron, EnumResearch::TapDeposit, IronOre},
        {EnumTileType::Grass, EnumDeposit::Clay, EnumResearch::TapIngot, Brick},
    };
    GridField& field = *FieldAt({5, 5});
    // The researches add up over the steps. The check before learning therefore also shows that
    // the earlier ones do not open the next yield: with TapDeposit known, Clay still gives no
    // Brick.
    for (const auto& step : steps) {
        field.Type = step.Type;
        field.DepositType = step.Deposit;
        EXPECT_NE(TapManager::GenerateFieldData(&field, false).Resource, step.Yield);
        Learn(step.Needs);
        EXPECT_EQ(TapManager::GenerateFieldData(&field, false).Resource, step.Yield);
    }
}

TEST_F(Tapping, DamageCarriesOverAndIsLostAfterFiveIdleSeconds) {
    Begin({"[Research.TapDamagex2]\nBaseCost = 1\nBaseValue = 5"});
    Learn(EnumResearch::TapDeposit);
    Learn(EnumResearch::TapDamagex2);
    FieldAt({5, 5})->DepositType = EnumDeposit::Copper;
    // A tap does 100 damage here and the deposit takes 360. Four taps do 400, which gives one ore
    // and carries 40 over to the next.
    Tap({5, 5}, 4);
    EXPECT_EQ(Stock(CopperOre), 1);
    PlaySeconds(4);
    EXPECT_FLOAT_EQ(*Node("World/ProgressBars/0/Progress").LastFloatValue, 40.0f / 360);
    EXPECT_EQ(TextAt("World/ResourceGains/0/Amount"), "+1");

    // Together with the 4 seconds above this makes 6, past the limit of five idle seconds. The
    // damage and the gain display are both dropped.
    PlaySeconds(2);
    EXPECT_TRUE(Manager().DamagedFields.empty());
    EXPECT_TRUE(Manager().ResourceGains.empty());
}

TEST_F(Tapping, ASplashReachesOnlyGroundOfTheSameKindAndCatchesNoCoins) {
    Begin();
    Learn(EnumResearch::TapFishing);
    Learn(EnumResearch::TapSplash);
    FieldAt({0, 5})->Type = EnumTileType::Water;
    FieldAt({0, 5})->ApplyEffect(EnumFieldFlag::FishBoost);
    // The river cell lies next to the tapped water but counts as another kind of ground, so the
    // splash must pass it by.
    FieldAt({1, 5})->IsRiver = true;

    Tap({0, 5}, 6);

    EXPECT_EQ(Gained(), 2 + 1) << "the boosted shore and the open sea beside it";
    // The yield is drawn by chance, so one draw would prove little. ASSERT ends the loop at the
    // first Coin.
    for (int roll = 0; roll < 200; ++roll) ASSERT_NE(TapManager::GenerateFieldData(nullptr, true).Resource, Coin);
}

}  // namespace
}  // namespace rz
