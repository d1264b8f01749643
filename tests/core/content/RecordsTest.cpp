/*
 * Checks the rules that content records answer from the state of a running game: where a building
 * may stand, what it costs, why it cannot be built, and what a research changes. Most tests start
 * a game, chart an island, change one thing such as a challenge or a research, and ask the same
 * record again. The last test needs no game, as it only asks for the lists of researches by
 * effect.
 */
#include "core/ChartedGame.h"
#include "core/content/RegionData.h"
#include "core/content/Researchable.h"
#include "meta/ascension/AscensionManager.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

using RecordsTest = ChartedGame;
using Cost = std::vector<ResourceItem>;

// The drawing puts the map's corner cases side by side. Of the six mountain fields only (2, 1)
// takes an ordinary building, and (2, 0) only one that needs its deposit. Of the two river fields
// only the straight one takes a river building. A beach is water that touches land, if only at a
// corner, as (0, 4) does.
TEST_F(RecordsTest, PlacementRulesPickTheirFields) {
    StartWithoutTutorial();
    Chart({"~~~~~~~", "~~~~~~~", "~.....~", "~.=L..~", "~^^^..~", "~^^^..~"});
    At(2, 0).DepositType = EnumDeposit::Copper;
    At(5, 0).IsUnlocked = false;

    using Flag = bool GameEntityData::*;
    // Each case names the flags to set and draws the allowed fields like the map, north on top.
    // The two "near" flags together ask for either neighbour, not both: (4, 1) has neither and
    // drops out, while (4, 0) passes at the map's edge with only land around it on the map.
    const struct {
        std::vector<Flag> Flags;
        std::vector<std::string> Allowed;
    } cases[] = {
        {{}, {"       ", "       ", " xxxxx ", " x  xx ", "  x xx ", "    x  "}},
        {{&GameEntityData::IsBuiltOnBeach}, {"       ", "xxxxxxx", "x     x", "x     x", "x     x", "x     x"}},
        {{&GameEntityData::IsBuiltOnRiver}, {"       ", "       ", "       ", "  x    ", "       ", "       "}},
        {{&GameEntityData::IsBuiltOnDeposit}, {"       ", "       ", "       ", "       ", "       ", "  x    "}},
        {{&GameEntityData::IsOnlyBuiltOnMountain}, {"       ", "       ", "       ", "       ", "  x    ", "       "}},
        {{&GameEntityData::IsOnlyBuildableNearRiver, &GameEntityData::IsNotBuiltOnMountain},
         {"       ", "       ", "  xx   ", " x  x  ", "       ", "       "}},
        {{&GameEntityData::IsOnlyBuildableNearRiver, &GameEntityData::IsOnlyBuildableNearOcean},
         {"       ", "       ", " xxxxx ", " x  xx ", "  x  x ", "    x  "}},
    };
    for (const auto& [flags, allowed] : cases) {
        GameEntityData record;
        // Set in every case, to show that a deposit is asked for only when IsBuiltOnDeposit is set
        // as well.
        record.NeededDeposit = EnumDeposit::Copper;
        for (Flag flag : flags) record.*flag = true;

        std::vector<std::string> found(6, "       ");
        for (const GridField* field : ActiveIsland().GridList) {
            // Turns y around to match the drawing: y 0 belongs in the last of the six rows.
            if (record.CanBeBuildOnField(field)) found[5 - field->Coordinate.y][field->Coordinate.x] = 'x';
        }
        EXPECT_EQ(found, allowed);
    }
}

TEST_F(RecordsTest, CostsFollowTheChallengeAndTheResearch) {
    StartWithoutTutorial();
    GameEntityData record;
    record.RawCost = {{EnumResource::Coin, 10}, {EnumResource::Brick, 3}};
    AscensionManager::Instance()->ActiveChallenge = EnumChallenge::MassiveConstruction;
    // The challenge makes coins cheaper and goods dearer: 10 coins become 2, and 3 bricks become
    // 12.
    EXPECT_EQ(record.Cost(), (Cost{{EnumResource::Coin, 2}, {EnumResource::Brick, 12}}));

    AscensionManager::Instance()->ActiveChallenge = EnumChallenge::None;
    Learn(EnumResearch::ReducedBuildCostTownsmen);
    // The coins vanish from the list altogether; no entry with an amount of zero stays behind.
    EXPECT_EQ(record.Cost(), (Cost{{EnumResource::Brick, 3}}));
}

TEST_F(RecordsTest, TheConstructionEntryShowsTheFirstThingInTheWay) {
    StartWithoutTutorial();
    ChartMeadow();
    Build("Kontor1", {0, 0});
    // Enough for the lumberjack but not for the well, which separates the last two cases.
    ActiveIsland().Storage->Transact(EnumResource::Wood, 5);

    const struct {
        const char* Identifier;
        const char* Flag;
        bool Value;
        float Opacity;
    } cases[] = {
        {"Sawmill", "Unlocked", false, 0.3f}, {"Fisherman", "Unlocked", false, 0.3f},
        {"Kontor", "IsOnLimit", true, 0.3f},  {"CiderMaker", "ValidField", false, 0.3f},
        {"Well", "CanPay", false, 0.65f},     {"Lumberjack", "IsBuildable", true, 1},
    };
    for (const auto& [identifier, flag, value, opacity] : cases) {
        // A fresh node for each record, so no flag can be left over from the one before.
        LiveBindingNode entry;
        Record(identifier).UpdateLiveBindingsForConstruction(entry);
        EXPECT_EQ(entry.T(flag).LastBoolValue, value) << identifier;
        EXPECT_EQ(entry.T("Opacity").LastFloatValue, opacity) << identifier;
        EXPECT_EQ(entry.T("IsBuildable").LastBoolValue, opacity == 1) << identifier;
        // Missing goods dim the entry only to 0.65 and do not count against the island; the
        // obstacles at 0.3 do.
        EXPECT_EQ(Record(identifier).CanBeBuildOnCurrentIsland(), opacity > 0.5f) << identifier;
    }
}

// The limit is asked for the region of the active island. Palace2 stands on the first island, yet
// Palace0 is at its limit on the second, as both belong to one group. On the southern island the
// same record is free again.
TEST_F(RecordsTest, ARegionLimitCountsTheWholeGroupOnAllIslandsOfTheRegion) {
    StartWithoutTutorial();
    ChartMeadow();
    Build("Palace2", {3, 3});
    ChartMeadow();
    EXPECT_TRUE(Record("Palace0").IsOnRegionLimit());
    ChartMeadow(8, EnumRegion::Southern);
    EXPECT_FALSE(Record("Palace0").IsOnRegionLimit());
    EXPECT_EQ(Record("Storehouse").PossibleUpgrades(), 1);
}

TEST_F(RecordsTest, ARepeatableResearchGrowsDearerUntilTheLargestInteger) {
    StartWithoutTutorial();
    const ResearchData& research = *EnumResearchExtensions::Data(EnumResearch::ShipSpeedInfinite);
    // Each row is checked before the next step is learned, so the first shows the state with
    // nothing learned and the second the state after one step.
    for (const auto& [cost, value] : {std::pair(100, 10), {150, 10}, {200, 20}, {300, 30}}) {
        EXPECT_EQ(research.Cost(), cost);
        EXPECT_EQ(research.Value(), value);
        Learn(research.Key);
    }
    // With the four steps above this makes 74. The cost must stop at the largest integer instead
    // of wrapping around to a negative price.
    for (int i = 0; i < 70; ++i) Learn(research.Key);
    EXPECT_EQ(research.Cost(), MAX_INT);
}

TEST_F(RecordsTest, ResearchChangesSettingsOffersAndDeposits) {
    StartWithoutTutorial();
    // Both settings are created before the research and read again after it, so Value has to look
    // at the research on each call. The number then rises from 3 to 13, and the flag turns from
    // true to false.
    const ResearchableInt slots(3, EnumResearch::SugarBeet);
    const ResearchableBool flag(true, EnumResearch::SugarBeet);
    const RegionData& home = *EnumRegionExtensions::Data(EnumRegion::Normal);
    EXPECT_EQ(slots.Value(), 3);
    EXPECT_EQ(home.AvailableFertilities().size(), 4u);
    EXPECT_TRUE(EnumDepositMethods::IsMiningDeposit(EnumDeposit::Coal, EnumRegion::Southern));

    Learn(EnumResearch::SugarBeet);
    Learn(EnumResearch::OpenCoalDepositSouthern);
    EXPECT_EQ(slots.Value(), 13);
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(home.AvailableFertilities().size(), 5u);
    EXPECT_EQ(EnumDepositMethods::DepositToTileType(EnumDeposit::Coal, EnumRegion::Southern), EnumTileType::Grass);
    // The research names one region, so coal in the other one stays in the mountains.
    EXPECT_EQ(EnumDepositMethods::DepositToTileType(EnumDeposit::Coal, EnumRegion::Normal), EnumTileType::Mountain);
}

TEST(ResearchEffects, AreFoundByTheNamesOfTheResearches) {
    using namespace EnumResearchExtensions;
    // One function per effect, each of which must find exactly eleven researches; a research
    // renamed out of the pattern would show up here as a wrong count.
    for (auto list : {ReducesBuildCost, ReducesMaterialCost, ExpandsStorage, ExpandsGarrison, ReducesBattleDuration,
                      IncreasesArmySize, IncreasesIslandSlots, IncreasesMaxIslandSize, IncreasesDiscoverySpeed,
                      IncreasesShipSpeed, IncreasesTax}) {
        EXPECT_EQ(list().size(), 11u);
    }
    EXPECT_EQ(IncreasesBribeLimit(), (std::vector{EnumResearch::BribeLimitMerchants, EnumResearch::BribeLimitFarmers,
                                                  EnumResearch::BribeLimitWorkers}));
    EXPECT_EQ(IncreasesCreativity(EnumPopulation::Infinite), EnumResearch::CreativityInfinite);
    // A population without such a research gets None, and a region without Kontor researches an
    // empty list.
    EXPECT_EQ(IncreasesPopulationProduction(EnumPopulation::Explorers), EnumResearch::None);
    EXPECT_EQ(MaxKontorLevel(EnumRegion::Normal).size(), 4u);
    EXPECT_TRUE(MaxKontorLevel(EnumRegion::Northern).empty());
}

}  // namespace
}  // namespace rz
