/*
 * Checks how a camp's stacks are drawn from a budget and which unit types a region, island and
 * camp may hold. ROSTER names two troops and two bosses, with prices and conditions from which the
 * expected camps can be worked out by hand. Generate fills the first camp and returns its stacks,
 * while loot and tier are read off the same camp afterwards.
 */
#include "military/MilitaryGame.h"
#include "platform/system/RandomGenerator.h"

namespace rz {
namespace {

using enum EnumUnit;
using testing::ElementsAre;

constexpr const char* ROSTER = R"(
    [Unit]
    OrcMilitia = { CampCost = 2, DefensePriority = 5, CampRequirements = [{}] }
    OrcArcher = { CampCost = 5, Tier = 2, FirstStrike = true, CampRequirements = [{ MinCampSize = 50 }] }
    OrcBossBula = { IsBoss = true, Tier = 3, CampCost = 10, DefensePriority = -1, CampRequirements = [{}] }
    OrcBossAguk = { IsBoss = true, CampCost = 20, CampRequirements = [{ MinIslandSize = 34 }] }
)";

class CampGeneration : public MilitaryGame {
protected:
    void SetUp() override { StartWithoutTutorial({ROSTER}); }

    // The island size is fixed at 20, which rules out OrcBossAguk, whose minimum is 34.
    static std::vector<std::pair<EnumUnit, int>> Generate(int budget, bool withBoss = false) {
        Camps()[0]->GenerateUnits(EnumRegion::Normal, 20, budget, withBoss);
        std::vector<std::pair<EnumUnit, int>> stacks;
        for (const UnitStorageItem& stack : Camps()[0]->Units) stacks.emplace_back(stack.Type, stack.Count);
        return stacks;
    }
};

// A budget of 40 is below the 50 that archers ask for, so militia at 2 each fill it with 20. The
// boss comes on top of the budget: the loot is 20 * 2 + 10 = 50, and the tier is the boss's 3.
TEST_F(CampGeneration, ALoneTypeTakesTheWholeBudgetInTwoDraws) {
    RandomGenerator::Seed(3);
    RandomGenerator::Value();
    RandomGenerator::Value();
    const RandomState afterTwoDraws = RandomGenerator::State();

    RandomGenerator::Seed(3);
    EXPECT_THAT(Generate(40, true), ElementsAre(std::pair(OrcMilitia, 20), std::pair(OrcBossBula, 1)));
    EXPECT_EQ(RandomGenerator::State(), afterTwoDraws);
    EXPECT_EQ(Camps()[0]->LootValue, 50);
    EXPECT_EQ(Camps()[0]->Tier, 3);
}

TEST_F(CampGeneration, ALargeCampSpendsItsBudgetOnProperStacksInLineOrder) {
    int mixedCamps = 0;
    for (int seed = 0; seed < 50; ++seed) {
        RandomGenerator::Seed(seed);
        const auto stacks = Generate(81);
        for (const auto& [type, count] : stacks) EXPECT_GE(count, 10);
        // At most 4 may stay unspent, less than the price of an archer.
        EXPECT_GT(Camps()[0]->LootValue, 81 - 5);
        if (stacks.size() < 2) continue;
        EXPECT_EQ(stacks[0].first, OrcArcher);
        ++mixedCamps;
    }
    EXPECT_GT(mixedCamps, 10);
}

TEST_F(CampGeneration, ThePreviewListsTheWeakestFirstAndASecondBossOnLargeIslands) {
    const auto preview = [](int size) {
        std::vector<EnumUnit> types;
        for (const UnitData* unit : EnemyCamp::UnitsOnIsland(EnumRegion::Normal, size)) types.push_back(unit->Key);
        return types;
    };
    // Camp size plays no part in the preview: the archer is listed despite its MinCampSize of 50.
    // The order follows the camp costs 2, 5, 10 and 20.
    EXPECT_THAT(preview(17), ElementsAre(OrcMilitia, OrcArcher, OrcBossBula));
    EXPECT_THAT(preview(40), ElementsAre(OrcMilitia, OrcArcher, OrcBossBula, OrcBossAguk));
}

TEST(CampRequirement, TheLastEntryOfTheRegionBeatsEveryGeneralOne) {
    UnitData unit;
    EXPECT_FALSE(unit.CanBeOnIsland(EnumRegion::Normal, 20));

    // For Southern the second entry counts: it is the last one for that region, and the general
    // ones after it, including the ban on boss camps, are ignored. Its limits of 10 and 20 are
    // inclusive. Normal has no entry of its own and takes the last general one.
    unit.CampRequirements = {{.Region = EnumRegion::Southern, .IsNotAvailableInThisRegion = true},
                             {.Region = EnumRegion::Southern, .MinCampSize = 10, .MaxCampSize = 20},
                             {.IsNotAvailableInThisRegion = true},
                             {.PreventInBossCamp = true}};
    EXPECT_TRUE(unit.CanBeInCamp(EnumRegion::Southern, 99, 10, true));
    EXPECT_TRUE(unit.CanBeInCamp(EnumRegion::Southern, 99, 20, true));
    EXPECT_FALSE(unit.CanBeInCamp(EnumRegion::Southern, 99, 21, true));
    EXPECT_TRUE(unit.CanBeInCamp(EnumRegion::Normal, 99, 21, false));
    EXPECT_FALSE(unit.CanBeInCamp(EnumRegion::Normal, 99, 21, true));
}

}  // namespace
}  // namespace rz
