/*
 * Runs the shipped content through a real game. The first test lays entities out on a meadow,
 * fills each factory once, restarts and then uses the recorded cells to check that objects and
 * production came through. The second builds a small village, lets time pass and checks a house
 * and the stock of planks. Both set Content before StartWithoutTutorial, so that the game starts
 * with it.
 */
#include <gmock/gmock.h>

#include "content-check/Catalog.h"
#include "core/entities/GameEntity.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "economy/population/House.h"
#include "economy/production/Factory.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/camp/EnemyCamp.h"
#include "support/TestGame.h"

namespace rz {
namespace {

class ShippedContentTest : public TestGame {};

TEST_F(ShippedContentTest, EveryEntityStandsWorksAndSurvivesASave) {
    constexpr int SIDE = 20;
    Content = ContentSources::Shipped();
    StartWithoutTutorial();
    MakeMeadow({1, 1, SIDE, SIDE});

    std::vector<std::pair<std::string, Vec2i>> built;
    int longestCycle = 0;
    for (const GameEntityData* data : GameEntityPrefabManager::Instance()->Entities) {
        const bool isForeignHouse = ComponentOf<House>(*data) && data->Region != EnumRegion::Normal;
        // Houses of regions other than Normal and enemy camps are left out. They take no number
        // either, so the cells fill without gaps.
        if (isForeignHouse || ComponentOf<EnemyCamp>(*data)) continue;
        const int number = static_cast<int>(built.size());
        // Fills the meadow row by row: with SIDE at 20, number 23 lands on {1 + 3, 1 + 1} = {4,
        // 2}. More than 400 entities would run off the meadow.
        const Vec2i cell{1 + number % SIDE, 1 + number / SIDE};
        built.emplace_back(data->Identifier, cell);
        Build(data->Identifier, cell);
        if (const auto* factory = ActiveIsland().GetField(cell)->TryGetComponent<Factory>()) {
            factory->InternalStorage()->InputResources.Transact(factory->Consumes);
            longestCycle = std::max(longestCycle, factory->Cooldown);
        }
    }
    // The extra one carries even the slowest factory past the end of its cycle.
    Restart(longestCycle + 1);

    for (const auto& [identifier, cell] : built) {
        const GridField& field = *ActiveIsland().GetField(cell);
        ASSERT_TRUE(field.Object) << identifier;
        EXPECT_EQ(field.Object->Data->Identifier, identifier);
        const auto* factory = field.TryGetComponent<Factory>();
        if (!factory) continue;
        // Goods are counted by resource, so factories with the same first product share this
        // number.
        EXPECT_GT(StatisticsManager::Current()->GoodsByBuildings[factory->Produces.front().Resource], 0) << identifier;
    }
}

TEST_F(ShippedContentTest, TheTutorialsVillageFeedsItselfUpToColonists) {
    Content = ContentSources::Shipped();
    StartWithoutTutorial();
    // Spans 4 to 12 on both axes, which just takes in the forest at {12, 8}.
    MakeMeadow({4, 4, 9, 9});
    // The meadow has no shore, so the fish are a gift.
    GlobalResourceManager::Transact(EnumResource::Fish, 100);
    const std::pair<const char*, Vec2i> village[] = {
        {"Storehouse", {8, 8}},  {"Well", {5, 6}},        {"PigFarm", {9, 7}},    {"SausageMaker", {9, 8}},
        {"CiderMaker", {8, 10}}, {"AppleTree", {7, 10}},  {"AppleTree", {9, 10}}, {"AppleTree", {8, 9}},
        {"AppleTree", {8, 11}},  {"Lumberjack", {10, 8}}, {"Forester", {10, 9}},  {"SawWorks", {10, 7}}};
    for (const auto& [identifier, cell] : village) Build(identifier, cell);
    for (const Vec2i cell : {Vec2i{11, 7}, {11, 8}, {11, 9}, {12, 8}}) Build("Forest", cell);
    for (int y = 4; y < 9; ++y) Build("HouseHomesteaders", {4, y});
    GlobalResourceManager::Transact(EnumResource::Wood, 30);

    Away(15 * 60);

    const auto* house = ActiveIsland().GetField({4, 6})->TryGetComponent<House>();
    EXPECT_TRUE(house->CanUpgradeTheoretical());
    EXPECT_TRUE(GlobalResourceManager::CanPay(EnumResource::Plank, 4));
}

}  // namespace
}  // namespace rz
