/*
 * Checks the figures that walk between buildings and the tasks behind them. The InhabitantManager
 * keeps a list of tasks for each island, while figures appear for the active one. Some tests look
 * at the computed paths alone, and others let buildings create tasks and watch sprites, animations
 * and icons as time passes. Several end by checking that no figure or half-finished look remains.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/islands/EnumTileType.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
#include "economy/EconomyTest.h"
#include "economy/production/ResourceField.h"
#include "economy/walkers/HarvestTask.h"
#include "economy/walkers/Inhabitant.h"
#include "economy/walkers/InhabitantManager.h"
#include "economy/walkers/TransportGoodTask.h"
#include "foundation/collections/ListQueries.h"
#include "platform/base/Geometry.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/SpriteRenderer.h"

namespace rz {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Walkers : public EconomyTest {
protected:
    // Figures are switched on after the game has begun, because the manager belongs to the running
    // game.
    void SetUp() override {
        Begin();
        Manager().ShowInhabitants.SetValue(true);
    }

    static InhabitantManager& Manager() { return *InhabitantManager::Instance(); }
    // An island without tasks gets an empty list here, so the callers can ask for its size at any
    // time.
    static const InhabitantManager::TaskList& Tasks() { return Manager().Tasks.GetOrAdd(&ActiveIsland()); }
    // Searches the whole tree under the manager but counts just those in play, so figures at rest
    // there do not matter.
    static int FiguresShown() {
        return CountF(Manager().Object().FindAllInTree<Inhabitant>(),
                      [](Inhabitant* walker) { return walker->IsInPlay(); });
    }

    /// In cells.
    static std::vector<Vec2> Way(Vec2i from, Vec2i to, std::optional<Vec2> offset = std::nullopt,
                                 bool sideways = false) {
        // The task is built for its path computation alone and is not handed to the manager, so no
        // figure sets out.
        const TransportGoodTask task(&ActiveIsland(), {}, from, to, EnumResource::Wood);
        return SelectF(task.ComputePath(from, to, offset, sideways), [](Vec2 point) {
            // Measured from the first cell, a whole number is the middle of a cell and a half is
            // its edge.
            return point - FieldAt({0, 0})->Position();
        });
    }
};

TEST_F(Walkers, KeepToTheEdgesOfTheCells) {
    // The walker leaves the middle of the cell upwards to the edge at 4.5, follows it to the
    // column of the target and turns in there.
    EXPECT_THAT(Way({5, 5}, {6, 5}),
                ElementsAre(Vec2{5, 4.75f}, Vec2{5, 4.5f}, Vec2{5.5f, 4.5f}, Vec2{6, 4.5f}, Vec2{6, 4.75f}));
    EXPECT_THAT(Way({5, 5}, {5, 4}, Vec2{0.25f, 0.25f}),
                ElementsAre(Vec2{5, 4.75f}, Vec2{5, 4.5f}, Vec2{5.25f, 4.5f}, Vec2{5.25f, 4.25f}));
    // Sideways, the last stretch comes from the edge at 5.5 on the height of the goal, and not
    // from above.
    EXPECT_THAT(Way({5, 5}, {5, 4}, Vec2{0.25f, 0.25f}, /*sideways=*/true), Contains(Vec2{5.5f, 4.25f}));
    // A target off the grid gives an empty path.
    EXPECT_TRUE(Way({5, 5}, {-3, 5}).empty());
}

TEST_F(Walkers, GoRoundWaterMountainsAndPalaces) {
    const auto crossesTheMiddle = [] {
        // The edge between the cells {8, 4} and {8, 5}, walked from left to right. Both points
        // have to follow each other directly in the path.
        const std::array<Vec2, 2> middleEdge{{{7.5f, 4.5f}, {8.5f, 4.5f}}};
        const std::vector<Vec2> way = Way({5, 5}, {11, 5});
        return !std::ranges::search(way, middleEdge).empty();
    };
    EXPECT_TRUE(crossesTheMiddle());
    for (const EnumTileType obstacle : {EnumTileType::Water, EnumTileType::Mountain}) {
        FieldAt({8, 5})->Type = obstacle;
        // In the second pass this field still holds the obstacle of the first, so it is set back
        // before the check.
        FieldAt({8, 4})->Type = EnumTileType::Grass;
        EXPECT_TRUE(crossesTheMiddle()) << "a shore or the foot of a mountain is a way";
        FieldAt({8, 4})->Type = obstacle;
        EXPECT_FALSE(crossesTheMiddle());
    }
    // Clears both cells, so that the palace alone can close the edge.
    MakeMeadow({8, 4, 1, 2});
    Build("Palace0", {8, 4});
    EXPECT_FALSE(crossesTheMiddle());
}

TEST_F(Walkers, AFelledTreeStandsUntilItsLumberjackHasChoppedItAndCarriesItHome) {
    const Resource& tree = PlaceRipe("Forest", {6, 5});
    const SpriteRenderer& look = tree.Object().Require<SpriteRenderer>();
    Build("Lumberjack", {5, 5});
    PlaySeconds(11);
    ASSERT_EQ(Tasks().size(), 1u);
    // A task of another kind makes the cast throw, which fails the test here instead of later.
    const auto& task = dynamic_cast<const HarvestTask&>(*Tasks().front());
    const Inhabitant& walker = *task.Inhabitant;

    while (task.IsOnWayThere()) PlaySeconds(1);
    EXPECT_EQ(walker.Animator->CurrentClip()->Name, "ChopUpOrc");
    // The lumberjack is about to chop, so the tree still shows its last, ripe sprite. It changes
    // to the first one when the action ends, and the icon of the carried good appears with it.
    EXPECT_EQ(look.Sprite, tree.Sprites.back());
    EXPECT_FALSE(walker.Icon->IsEnabled());

    while (task.IsInAction()) PlaySeconds(1);
    EXPECT_EQ(look.Sprite, tree.Sprites.front());
    EXPECT_TRUE(walker.Icon->IsEnabled());

    PlaySeconds(30);
    EXPECT_TRUE(Tasks().empty());
    EXPECT_EQ(FiguresShown(), 0);
}

TEST_F(Walkers, SwitchingThemOffPutsEverySpotRight) {
    Build("Forest", {6, 5});
    Build("Arboretum", {5, 5});
    // Long enough for a seedling to be set and short enough that the walker has not finished, so
    // its sprite is still hidden.
    PlaySeconds(12);
    const SpriteRenderer& seedling = At<ResourceField>({6, 5}).ResourceSpots.back()->Object().Require<SpriteRenderer>();
    EXPECT_FALSE(seedling.IsEnabled());

    // Without walkers nobody would come to reveal the seedling, so switching them off has to do
    // it.
    Manager().ShowInhabitants.SetValue(false);
    RunFrames();

    EXPECT_TRUE(seedling.IsEnabled());
    EXPECT_EQ(FiguresShown(), 0);
}

TEST_F(Walkers, OnlyTheActiveIslandShowsThemAndUnseenTasksAgeOut) {
    Island& home = ActiveIsland();
    // The errand belongs to the first island even when another one is active, which makes it an
    // unseen task below.
    const auto addErrand = [&] {
        Manager().AddTask(
            std::make_unique<TransportGoodTask>(&home, Color(), Vec2i{1, 1}, Vec2i{20, 20}, EnumResource::Wood));
    };
    addErrand();
    PlaySeconds(2);
    EXPECT_EQ(FiguresShown(), 1);

    AddIsland();
    addErrand();
    // More than two minutes away from home. Of the two errands added, one is left on the return,
    // and it gets its figure back.
    PlaySeconds(125);
    EXPECT_EQ(FiguresShown(), 0);

    IslandManager::Instance()->SetIslandActive(&home);
    RunFrames();
    EXPECT_EQ(Tasks().size(), 1u);
    EXPECT_EQ(FiguresShown(), 1);
}

TEST_F(Walkers, OnlyTheLastTwoMinutesOfAnAbsenceSendAny) {
    Build("Apiary", {5, 5});
    Build("Storehouse", {8, 8});
    Away(3600);
    // A range, since the moment of return falls anywhere in a cycle. At this rate the full hour,
    // thirty times as long, would have sent at least 180.
    EXPECT_THAT(Tasks().size(), testing::AllOf(testing::Ge(6u), testing::Le(13u)));
}

TEST_F(Walkers, ResidentsStrollFromTheStartOfEveryGameAndOnlyToNeighbours) {
    // Takes any task for a stroll, so it fits only while no other building sends walkers.
    const auto anyStrollWithin = [](int seconds) {
        while (seconds-- > 0 && Tasks().empty()) PlaySeconds(1);
        return !Tasks().empty();
    };
    Build("HouseHomesteaders", {2, 2});
    Build("HouseHomesteaders", {7, 7});
    // The two houses stand five cells apart in both directions, too far for a visit. The
    // Lumberjack is added after this check because its task would count.
    EXPECT_FALSE(anyStrollWithin(600));
    PlaceRipe("Forest", {16, 15});
    Build("Lumberjack", {15, 15});
    PlaySeconds(11);

    // The new game starts while a harvest is under way. What is left of the old tasks must not
    // keep the new residents at home.
    SavegameManager::Instance()->StartNewGame(/*makeBackup=*/false, /*useNewSlot=*/false);
    RunUntilLive();
    MakeMeadow({0, 0, 22, 22});
    // Fills a block of five by five houses row by row: number 7 stands at {7, 6}.
    for (int i = 0; i < 25; ++i) Build("HouseHomesteaders", {5 + i % 5, 5 + i / 5});
    EXPECT_TRUE(anyStrollWithin(32));
}

}  // namespace
}  // namespace rz
