/*
 * Plays short stretches of island time with gathering buildings and checks their output, animals
 * and placement as neighbours, boosts, reloads and the grid change. Each test calls Begin first,
 * some with content overrides, then sets up fields and buildings by cell. The sheep farm's figures
 * rest on one sum: the fields in range, divided by a cap of 8 unless overridden, are gained every
 * ten seconds, and the part below one unit waits in AmountRemainder.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/resources/EnumResource.h"
#include "economy/EconomyTest.h"
#include "economy/production/Gatherer.h"
#include "meta/statistics/StatisticsManager.h"
#include "ui/animation/AnimatorHelper.h"

namespace rz {
namespace {

using enum EnumResource;
using Gathering = EconomyTest;

TEST_F(Gathering, NeighboursShareFieldsAndTheRemainderSurvivesALoad) {
    Begin();
    Gatherer& first = Place<Gatherer>("Sheepfarm", {5, 5});
    // The two ranges overlap in the column x = 6, so five fields count whole and three count half:
    // 5 + 3/2 = 13/2.
    EXPECT_EQ(first.GatherCount(FieldAt({7, 5}), /*previewGatherer=*/true), Rational(13, 2));
    Build("Sheepfarm", {7, 5});
    EXPECT_EQ(first.GatherCount(first.Field, false), Rational(13, 2));

    PlaySeconds(10);
    EXPECT_EQ(Outputs({5, 5}).Balance(Yarn), 0);
    Restart();
    // One cycle gains 13/2 / 8 = 13/16, too little for a yarn. The second brings 26/16, which pays
    // out one, but only if the load kept the fraction.
    EXPECT_EQ(At<Gatherer>({5, 5}).AmountRemainder, Rational(13, 16));
    PlaySeconds(10);
    EXPECT_EQ(Outputs({5, 5}).Balance(Yarn), 1);

    FieldAt({7, 5})->Clear();
    EXPECT_EQ(At<Gatherer>({5, 5}).GatherCount(FieldAt({5, 5}), false), 8);
}

TEST_F(Gathering, BoostsDoubleAFieldOrTheWholeGain) {
    Begin(
        {"[Entity.Fisherman]\nUse = 'Fisherman'\nGatherer = { DoubleGatherValueFlag = 'FishBoost', VirtualGatherCap = "
         "1 }"});
    FieldAt({4, 5})->Type = FieldAt({4, 6})->Type = EnumTileType::Water;
    FieldAt({4, 5})->ApplyEffect(EnumFieldFlag::FishBoost);
    Build("Fisherman", {5, 5});
    Build("Sheepfarm", {10, 10});
    FieldAt({10, 10})->ApplyEffect(EnumFieldFlag::RanchBoost);

    PlaySeconds(10);

    // With a cap of 1 the boosted water field gives 2 and the plain one 1. The farm's boost
    // instead doubles its whole gain, 8/8, to 2.
    EXPECT_EQ(Outputs({5, 5}).Balance(Fish), 3);
    EXPECT_EQ(Outputs({10, 10}).Balance(Yarn), 2);
    Select({{10, 10}});
    EXPECT_TRUE(FlagAt("Selection/Production/Output/0/Ratio/Highlighted"));
    EXPECT_EQ(TextAt("Selection/Production/Value"), "100%");

    // The gain follows the boost on the gatherer's own field as it goes.
    FieldAt({10, 10})->RemoveEffect(EnumFieldFlag::RanchBoost);
    PlaySeconds(10);
    EXPECT_EQ(Outputs({10, 10}).Balance(Yarn), 3);
}

TEST_F(Gathering, SleepsWithoutFieldsOrRoomAndWakesWhenThatChanges) {
    Begin({"[Entity.Sheepfarm]\nUse = 'Sheepfarm'\nGatherer.VirtualGatherCap = 1"});
    // Wells on all eight neighbours leave the farm nothing to gather.
    for (GridField* field : FieldAt({5, 5})->GetNeighbours(1, 0)) Build("Well", field->Coordinate);
    Gatherer& farm = Place<Gatherer>("Sheepfarm", {5, 5});
    PlaySeconds(30);
    EXPECT_EQ(Indicator(farm), EnumIndicator::ResourcesMissing);

    FieldAt({4, 4})->Clear();
    PlaySeconds(200);
    EXPECT_EQ(Indicator(farm), EnumIndicator::StorageFull);
    EXPECT_FALSE(farm.Timer.IsWaitingForExecution());

    Outputs({5, 5}).Pay(Yarn, 5);
    PlaySeconds(1);
    // The full store of 10 less 5 paid, plus 1 from the single free field, makes 6. One second
    // suffices, so the farm does not begin a new ten-second wait.
    EXPECT_EQ(Outputs({5, 5}).Balance(Yarn), 6);
    EXPECT_EQ(Indicator(farm), std::nullopt);
}

TEST_F(Gathering, CountsTheFieldsThatTheGridGainsInRange) {
    Begin();
    Gatherer& farm = Place<Gatherer>("Sheepfarm", {0, 0});
    const Rational before = farm.GatherCount(farm.Field, false);
    PlaySeconds(10);
    // Holds only while the count is below 8, as a whole yarn would leave the remainder.
    ASSERT_EQ(farm.AmountRemainder, before / 8);

    // Nothing is built or changed on the new fields: only the grid tells that the neighbourhood has grown.
    ASSERT_EQ(FieldAt({-1, 0}), nullptr);
    for (const Vec2i cell : {Vec2i{-1, -1}, Vec2i{-1, 0}, Vec2i{0, -1}})
        ActiveIsland().GetField(cell, /*createIfMissing=*/true)->Type = EnumTileType::Grass;
    const Rational after = farm.GatherCount(farm.Field, false);
    ASSERT_GT(after, before);
    PlaySeconds(10);
    // Output and remainder are added so that no fraction may get lost: counts of 3 and 6 would
    // give 9/8, one yarn and 1/8.
    EXPECT_EQ(Outputs({0, 0}).Balance(Yarn) + farm.AmountRemainder, before / 8 + after / 8);
}

TEST_F(Gathering, AMineNeverSharesItsDeposit) {
    Begin();
    FieldAt({5, 5})->DepositType = FieldAt({6, 5})->DepositType = EnumDeposit::Copper;
    Build("CopperMine", {5, 5});
    Build("CopperMine", {6, 5});
    PlaySeconds(20);
    EXPECT_EQ(Outputs({5, 5}).Balance(CopperOre), 2);
}

TEST_F(Gathering, FewerAnimalsGrazeOnSharedFieldsAndNoneOnBuiltOnes) {
    Begin();
    const auto herdOf = [](Vec2i farm) {
        // One AnimatorHelper in the tree is not part of the herd. An unshared field carries three
        // animals, a shared one two.
        return FieldAt(farm)->Object->Instance->FindAllInTree<AnimatorHelper>().size() - 1;
    };
    Build("Sheepfarm", {5, 5});
    EXPECT_EQ(herdOf({5, 5}), 8 * 3u);
    Build("Well", {4, 4});
    EXPECT_EQ(herdOf({5, 5}), 7 * 3u);
    Build("Sheepfarm", {7, 5});
    EXPECT_EQ(herdOf({7, 5}), 5 * 3u + 3 * 2u);
    Move({7, 5}, {15, 15});
    EXPECT_EQ(herdOf({15, 15}), 8 * 3u);
}

TEST_F(Gathering, AnIslandGathererCarriesItsFractionFromCycleToCycle) {
    Begin({"[Entity.TreasureSeeker]\nUse = 'TreasureSeeker'\nIslandGatherer.VirtualGatherCap = 1000"});
    const int land = ActiveIsland().UnlockedFieldCount().Unlocked;
    Build("TreasureSeeker", {5, 5});
    PlaySeconds(50);
    Restart(50);
    // Rounds down once, after ten cycles: 150 fields would yield 1 coin, whereas rounding each
    // cycle's 0.15 would yield none.
    EXPECT_EQ(Stock(Coin), 10 * land / 1000);
    EXPECT_EQ(StatisticsManager::Current()->GoldByBuilding, Stock(Coin));
}

TEST_F(Gathering, AFishingHutLeansTowardsTheWater) {
    Begin();
    FieldAt({5, 6})->Type = FieldAt({6, 5})->Type = EnumTileType::Water;
    EXPECT_EQ(Build("Fisherman", {5, 5}).Instance->Child(0).LocalPosition, (Vec2{0.25f, 0.25f}));

    FieldAt({5, 4})->Type = FieldAt({4, 5})->Type = FieldAt({4, 6})->Type = EnumTileType::Water;
    // Water now lies on all four sides, so the corner {4, 6} alone tips the balance, and the shift
    // is a quarter as large.
    EXPECT_EQ(Build("Fisherman", {5, 5}).Instance->Child(0).LocalPosition, (Vec2{-0.0625f, 0.0625f}));
}

}  // namespace
}  // namespace rz
