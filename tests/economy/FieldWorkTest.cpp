#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/resources/EnumResource.h"
#include "economy/EconomyTest.h"
#include "economy/production/Harvester.h"
#include "economy/production/ResourceField.h"
#include "economy/production/Seeder.h"
#include "foundation/collections/ListQueries.h"
#include "platform/base/Geometry.h"
#include "platform/base/ScopeExit.h"
#include "platform/graphics/SpriteRenderer.h"

namespace rz {
namespace {

using enum EnumResource;
using FieldWork = EconomyTest;

TEST_F(FieldWork, ASpotIsWornDownSeededAndGrowsBack) {
    Begin();
    Resource& tree = PlaceRipe("Forest", {5, 5});
    int strength = 15;
    EXPECT_FALSE(tree.Harvest(strength));
    strength = 8;
    EXPECT_TRUE(tree.Harvest(strength));
    EXPECT_EQ(strength, 3);

    PlaySeconds(200);
    ASSERT_TRUE(tree.IsUncultivated());
    const SpriteRenderer& look = tree.Object().Require<SpriteRenderer>();
    EXPECT_EQ(look.Sprite, tree.Sprites[0]);

    tree.Seed(60);
    EXPECT_NEAR(tree.GrowthProgress(), 0, 0.01);
    EXPECT_EQ(look.Sprite, tree.Sprites[1]);
    PlaySeconds(39);
    EXPECT_EQ(look.Sprite, tree.Sprites[2]);
    PlaySeconds(1);
    EXPECT_TRUE(tree.IsRipe);
    EXPECT_EQ(tree.CurrentHealth, 20);
    EXPECT_EQ(look.Sprite, tree.Sprites[3]);
}

TEST_F(FieldWork, SpotsKeepTheirPlacesAndStatesThroughALoad) {
    // The field keeps count of its ripe spots for the harvesters, through every change and a load.
    const auto expectRipeCounted = [this](int ripe) {
        const ResourceField& field = At<ResourceField>({5, 5});
        EXPECT_EQ(std::ranges::count(field.ResourceSpots, true, &Resource::IsRipe), ripe);
        EXPECT_EQ(field.RipeSpotCount(), ripe);
    };
    Begin();
    int strength = 5;
    PlaceRipe("Forest", {5, 5}).Harvest(strength);
    At<ResourceField>({5, 5}).AddSpot();
    expectRipeCounted(1);
    const std::vector<Vec2> places = SelectF(At<ResourceField>({5, 5}).ResourceSpots, &Resource::Position);
    PlaySeconds(30);

    Restart();

    const std::vector<Resource*>& spots = At<ResourceField>({5, 5}).ResourceSpots;
    ASSERT_EQ(SelectF(spots, &Resource::Position), places);
    EXPECT_EQ(spots[0]->CurrentHealth, 15);
    expectRipeCounted(1);
    PlaySeconds(69);
    EXPECT_TRUE(spots[1]->IsGrowing());
    PlaySeconds(1);
    EXPECT_TRUE(spots[1]->IsRipe);
    expectRipeCounted(2);
    strength = 100;
    spots[0]->Harvest(strength);
    expectRipeCounted(1);
}

TEST_F(FieldWork, AHarvesterPrefersItsOwnFieldsAndThereTheLongestRested) {
    Begin();
    // Each spot is used up as it is planted: the first longest ago.
    Resource& shared = PlaceRipe("Forest", {4, 5});
    PlaySeconds(1);
    Resource& rested = PlaceRipe("Forest", {6, 6});
    PlaySeconds(1);
    Resource& recent = PlaceRipe("Forest", {6, 4});
    Place<Harvester>("Lumberjack", {3, 5}).OnPause();
    Harvester& lumberjack = Place<Harvester>("Lumberjack", {5, 5});

    for (const Resource* expected : {&rested, &recent, &shared}) {
        EXPECT_EQ(lumberjack.TargetResource().Spot, expected);
        PlaySeconds(10);
    }
    PlaySeconds(10);
    EXPECT_EQ(Outputs({5, 5}).Balance(Wood), 3);
    EXPECT_EQ(Indicator(lumberjack), EnumIndicator::WaitingForCropGrowth);

    for (const Vec2i cell : {Vec2i{4, 5}, {6, 4}, {6, 6}}) FieldAt(cell)->Clear();
    PlaySeconds(10);
    EXPECT_EQ(Indicator(lumberjack), EnumIndicator::ResourcesMissing);

    // A crop of another good is no use to it; a wood built later is.
    PlaceRipe("WheatField", {4, 5});
    PlaySeconds(10);
    EXPECT_EQ(Indicator(lumberjack), EnumIndicator::ResourcesMissing);
    Resource& planted = PlaceRipe("Forest", {6, 6});
    EXPECT_EQ(lumberjack.TargetResource().Spot, &planted);
}

TEST_F(FieldWork, AHarvesterFollowsTheSpotsAgeAndWhoElseReachesTheField) {
    // The field keeps which of its ripe spots was used up longest ago, and how many harvesters reach it; the order
    // must be the one that visiting every spot gives.
    Begin();
    const ScopeExit restore([] { Shortcuts::Enabled = true; });
    for (const bool shortcuts : {false, true}) {
        SCOPED_TRACE(shortcuts ? "with the shortcuts" : "by the plain rules");
        Shortcuts::Enabled = shortcuts;
        const Vec2i origin{shortcuts ? 10 : 0, 0};
        Resource& old = PlaceRipe("Forest", origin + Vec2i{4, 5});
        PlaySeconds(1);
        std::vector<Resource*> spots{&PlaceRipe("Forest", origin + Vec2i{6, 5})};
        ResourceField& wood = At<ResourceField>(origin + Vec2i{6, 5});
        for (int added = 0; added < 2; ++added) {
            PlaySeconds(1);
            spots.push_back(wood.AddSpot().first);
            spots.back()->Timer.Stop();
            spots.back()->Refill();
        }
        // The first spot is used up again last, so that its age no longer follows its place.
        PlaySeconds(1);
        int strength = 100;
        spots[0]->Harvest(strength);
        spots[0]->Refill();

        Place<Harvester>("Lumberjack", origin + Vec2i{3, 5}).OnPause();
        Harvester& lumberjack = Place<Harvester>("Lumberjack", origin + Vec2i{5, 5});
        lumberjack.OnPause();
        // The older wood is shared, so the spots of the other go first, oldest first.
        for (Resource* expected : {spots[1], spots[2], spots[0]}) {
            const Harvester::Target target = lumberjack.TargetResource();
            ASSERT_EQ(target.Spot, expected);
            EXPECT_EQ(target.Owner->ResourceSpots[static_cast<std::size_t>(target.SpotIndex)], expected);
            EXPECT_TRUE(expected->Harvest(strength = 100));
        }
        EXPECT_EQ(lumberjack.TargetResource().Spot, &old);
        spots[2]->Refill();
        EXPECT_EQ(lumberjack.TargetResource().Spot, spots[2]);
        // Once the other harvester has gone, the older spot comes first.
        FieldAt(origin + Vec2i{3, 5})->Clear();
        EXPECT_EQ(lumberjack.TargetResource().Spot, &old);
    }
}

TEST_F(FieldWork, AHarvesterReachingManyFieldsWeighsThemAll) {
    Begin({"[Entity.Lumberjack]\nUse = 'Lumberjack'\nHarvester.Range = 2"});
    Harvester& lumberjack = Place<Harvester>("Lumberjack", {5, 5});
    lumberjack.OnPause();
    // Planted from the last field of the range to the first, so that the longest rested lies at the end.
    std::vector<Vec2i> cells = SelectF(FieldAt({5, 5})->GetNeighbours(2, 0), &GridField::Coordinate);
    std::ranges::reverse(cells);
    std::vector<Resource*> spots;
    for (const Vec2i cell : cells) {
        spots.push_back(&PlaceRipe("Forest", cell));
        PlaySeconds(1);
    }
    ASSERT_EQ(spots.size(), 24u);

    int strength = 0;
    for (std::size_t taken = 0; taken < 4; ++taken) {
        ASSERT_EQ(lumberjack.TargetResource().Spot, spots[taken]);
        EXPECT_TRUE(spots[taken]->Harvest(strength = 100));
    }
    // Down to a few fields in range, and a field that another harvester reaches comes last.
    for (std::size_t cleared = 4; cleared < 19; ++cleared) FieldAt(cells[cleared])->Clear();
    Place<Harvester>("Lumberjack", cells[19] + Vec2i{-2, 2}).OnPause();
    for (Resource* expected : {spots[20], spots[21], spots[22], spots[23], spots[19]}) {
        ASSERT_EQ(lumberjack.TargetResource().Spot, expected);
        EXPECT_TRUE(expected->Harvest(strength = 100));
    }
    EXPECT_EQ(lumberjack.TargetResource().Spot, nullptr);
}

TEST_F(FieldWork, ABoostedFarmGetsTwoFromASpotAndReseedsIt) {
    Begin();
    Resource& wheat = PlaceRipe("WheatField", {4, 5});
    Build("WheatFarm", {5, 5});
    FieldAt({5, 5})->ApplyEffect(EnumFieldFlag::FarmBoost);
    PlaySeconds(10);
    EXPECT_EQ(Outputs({5, 5}).Balance(Wheat), 2);
    EXPECT_TRUE(wheat.IsGrowing());
    PlaySeconds(81);
    EXPECT_EQ(Outputs({5, 5}).Balance(Wheat), 4);
    // Without the boost, the next harvest counts once.
    FieldAt({5, 5})->RemoveEffect(EnumFieldFlag::FarmBoost);
    PlaySeconds(81);
    EXPECT_EQ(Outputs({5, 5}).Balance(Wheat), 5);
}

TEST_F(FieldWork, APlanterFillsFieldByFieldAndASeederServesEachOnceACycle) {
    Begin();
    const std::array woods{&Place<ResourceField>("Forest", {4, 5}), &Place<ResourceField>("Forest", {6, 5})};
    Build("Arboretum", {5, 5});
    Build("Forester", {5, 6});
    PlaySeconds(30);
    EXPECT_THAT(SelectF(woods, &ResourceField::ResourceSpotCount), testing::ElementsAre(3, 2));
    PlaySeconds(200);
    EXPECT_THAT(SelectF(woods, &ResourceField::ResourceSpotCount), testing::ElementsAre(3, 3));

    for (const ResourceField* wood : woods) {
        for (Resource* tree : wood->ResourceSpots) {
            int strength = 100;
            tree->Harvest(strength);
        }
    }
    PlaySeconds(1);
    for (const ResourceField* wood : woods) EXPECT_EQ(CountF(wood->ResourceSpots, &Resource::IsGrowing), 1);
}

TEST_F(FieldWork, ASeederThatFoundNothingToSeedSeesASpotStopGrowing) {
    Begin();
    Resource& tree = PlaceRipe("Forest", {4, 5});
    Seeder& forester = Place<Seeder>("Forester", {5, 5});
    int strength = 100;
    tree.Harvest(strength);
    ASSERT_TRUE(forester.Seed());
    ASSERT_TRUE(tree.IsGrowing());
    EXPECT_FALSE(forester.Seed());

    // Held by hand, the spot stops growing and waits to be seeded again.
    tree.OnPause();
    ASSERT_TRUE(tree.IsUncultivated());
    EXPECT_TRUE(forester.Seed());
    tree.OnPause();
    ASSERT_TRUE(tree.IsGrowing());
    EXPECT_FALSE(forester.Seed());

    PlaySeconds(100);
    ASSERT_TRUE(tree.IsRipe);
    strength = 100;
    tree.Harvest(strength);
    EXPECT_TRUE(forester.Seed());
}

TEST_F(FieldWork, WorkersHearTheSpotsOfAWoodBuiltBeforeOrAfterThem) {
    Begin();
    for (const bool workersFirst : {true, false}) {
        SCOPED_TRACE(workersFirst ? "the workers first" : "the wood first");
        const Vec2i origin{workersFirst ? 0 : 10, 0};
        const auto placeWorkers = [&] {
            Build("Lumberjack", origin + Vec2i{5, 5});
            Build("Forester", origin + Vec2i{3, 5});
        };
        if (workersFirst) placeWorkers();
        Resource& tree = PlaceRipe("Forest", origin + Vec2i{4, 5});
        if (!workersFirst) placeWorkers();

        // The use of the tree wakes the forester, and the tree grown again the lumberjack, both asleep by then.
        PlaySeconds(30);
        EXPECT_EQ(Outputs(origin + Vec2i{5, 5}).Balance(Wood), 1);
        EXPECT_TRUE(tree.IsGrowing());
        PlaySeconds(120);
        EXPECT_EQ(Outputs(origin + Vec2i{5, 5}).Balance(Wood), 2);
    }
}

TEST_F(FieldWork, ARefillWakesEveryHarvesterStillInRange) {
    // One listener is called straight from the crop's counts, several through the field: each as it comes and goes.
    Begin();
    Resource& tree = PlaceRipe("Forest", {4, 5});
    const auto woodAt = [this](Vec2i cell) { return Outputs(cell).Balance(Wood); };
    const auto regrowAndWait = [&] {
        ASSERT_FALSE(tree.IsRipe);
        tree.Refill();
        PlaySeconds(30);
    };
    Build("Lumberjack", {5, 5});
    Build("Lumberjack", {3, 5});
    PlaySeconds(30);
    EXPECT_EQ(woodAt({5, 5}) + woodAt({3, 5}), 1);
    regrowAndWait();
    EXPECT_EQ(woodAt({5, 5}) + woodAt({3, 5}), 2);

    FieldAt({3, 5})->Clear();
    const int before = woodAt({5, 5});
    regrowAndWait();
    EXPECT_EQ(woodAt({5, 5}), before + 1);

    FieldAt({5, 5})->Clear();
    Build("Lumberjack", {3, 5});
    PlaySeconds(30);
    EXPECT_EQ(woodAt({3, 5}), 0);
    regrowAndWait();
    EXPECT_EQ(woodAt({3, 5}), 1);
}

}  // namespace
}  // namespace rz
