/*
 * Checks the research rules: how creativity is earned and spent, when trees open, and how learned
 * researches change costs, taxes, caps, ships and the dialog. Most tests learn researches directly
 * and then ask the ResearchManager for the resulting bonus, while the payment tests set creativity
 * stocks and go through its Research method. Several restart the game or reset the manager in
 * between, because a bonus must come out the same whether it was just learned or read from a save.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/content/EnumPopulation.h"
#include "core/content/EnumResearch.h"
#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/content/ResearchData.h"
#include "core/resources/EnumResource.h"
#include "core/resources/ResourceItem.h"
#include "economy/EconomyTest.h"
#include "economy/research/ResearchManager.h"
#include "foundation/Rational.h"
#include "foundation/json/JsonFiles.h"
#include "military/units/UnitStorage.h"
#include "platform/base/Numbers.h"
#include "ui/shell/EnumDialog.h"
#include "ui/shell/UIManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

using enum EnumResource;

class Researching : public EconomyTest {
protected:
    static ResearchManager& Manager() { return *ResearchManager::Instance(); }
    static const ResearchData* Data(EnumResearch key) { return ResearchManager::GetResearchData(key); }

    // Learns the researches of one tree in the order of the manager's list. For a tier without
    // researches it does nothing.
    static void LearnTree(EnumPopulation tree) {
        for (const ResearchData* research : Manager().ResearchData) {
            if (research->Population == tree) Learn(research->Key);
        }
    }
};

TEST_F(Researching, CreativityGrowsInStepUpTo300InhabitantsAndSlowlyBeyond) {
    Begin();
    for (const auto& [inhabitants, daily] :
         {std::pair{1, 0.0}, {2, 1.2}, {299, 238.8}, {300, 240}, {600, 300}, {1200, 375}}) {
        // The manager returns creativity per second, and 86400 turns that into a day. Beyond 300
        // inhabitants a doubling brings a quarter more: 240 at 300, 300 at 600, 375 at 1200.
        EXPECT_NEAR(Manager().CreativityFromInhabitants(EnumPopulation::Colonists, inhabitants) * 86400, daily, 0.01);
    }
    Learn(EnumResearch::CreativityColonists);
    Learn(EnumResearch::CreativityInfinite);
    // Both researches together raise the 240 of 300 inhabitants by a fifth, to 288.
    EXPECT_NEAR(Manager().CreativityFromInhabitants(EnumPopulation::Colonists, 300) * 86400, 288, 0.01);
}

TEST_F(Researching, FollowingTiersPayWhatTheOwnCannot) {
    Begin();
    const ResearchData* research = Data(EnumResearch::TaxHomesteaders);
    SetStock(CreativityHomesteaders, 40);
    SetStock(CreativityColonists, 10);
    EXPECT_FALSE(Manager().CanPay(research).IsPayable);
    // The share counts the creativity of the following tier too: 40 and 10 cover half of a cost of
    // 100.
    EXPECT_FLOAT_EQ(Manager().CanPay(research).Share, 0.5f);
    EXPECT_EQ(Manager().TimeToPayable(research), -1);

    // Adding the 10 of the Colonists to this stock would overflow a plain int, so the sum over the
    // tiers must cope with that. The 60 asked of them is what the Homesteaders' own 40 leave open.
    SetStock(CreativityTownsmen, MAX_INT);
    EXPECT_EQ(Manager().CanPay(research).FromHigherTiers, 60);
    Manager().Research(research);
    // The second call must change nothing. The first took 40, 10 and 50 from the three tiers, and
    // the research still counts once.
    Manager().Research(research);

    EXPECT_EQ(std::tuple(Stock(CreativityHomesteaders), Stock(CreativityColonists), Stock(CreativityTownsmen)),
              std::tuple(0, 0, MAX_INT - 50));
    EXPECT_EQ(Manager().ResearchedTimes(research->Key), 1);
}

TEST_F(Researching, CompletedTreesOpenTheEndlessOneAndPayForItByRank) {
    Begin();
    Restart();
    EXPECT_FALSE(Manager().TreeUnlocked(EnumPopulation::Infinite)) << "a tier without researches completes nothing";

    LearnTree(EnumPopulation::Merchants);
    LearnTree(EnumPopulation::Farmers);
    // The trees were learned in the running game. The restart makes the answer come from a loaded
    // one, as it did for the locked state above.
    Restart();
    ASSERT_TRUE(Manager().TreeUnlocked(EnumPopulation::Infinite));
    SetStock(CreativityHomesteaders, 1000);
    SetStock(CreativityMerchants, 200);
    SetStock(CreativityFarmers, 120);

    Manager().Research(Data(EnumResearch::TaxInfinite));
    // The first rank costs 100 and is paid by the Farmers alone, the highest of the three tiers
    // that have a stock.
    EXPECT_EQ(std::pair(Stock(CreativityFarmers), Stock(CreativityMerchants)), std::pair(20, 200));
    Manager().Research(Data(EnumResearch::TaxInfinite));
    // The second rank costs 150: the last 20 of the Farmers and 130 of the Merchants.
    EXPECT_EQ(std::pair(Stock(CreativityFarmers), Stock(CreativityMerchants)), std::pair(0, 70));
    // The 1000 of the Homesteaders, whose tree was not learned here, do not help to pay the third
    // rank.
    EXPECT_FALSE(Manager().CanPay(Data(EnumResearch::TaxInfinite)).IsPayable);
    EXPECT_EQ(Manager().BonusFromResearchCategory(EnumResearch::TaxInfinite), "+40%");
}

TEST_F(Researching, CostResearchesMakeBuildingsCheaper) {
    // Four equal amounts of 50 make the reduction of each resource readable from the final cost.
    Begin({"[Entity.Well]\nUse = 'Well'\nRawCost = { Coin = 50, Wood = 50, Plank = 50, Brick = 50 }"});
    for (const EnumResearch key :
         {EnumResearch::ReducedBuildCostHomesteaders, EnumResearch::ReducedBuildCostColonists,
          EnumResearch::ReducedMaterialCostInfinite, EnumResearch::ReducedMaterialCostInfinite}) {
        Learn(key);
    }
    // Coin falls by 10, Wood by 30 and Plank by 20, while Brick keeps its 50. The vector stands in
    // parentheses because the macro would otherwise split it at the commas inside the braces.
    EXPECT_EQ(Record("Well")->Cost(), (std::vector<ResourceItem>{{Coin, 40}, {Wood, 20}, {Plank, 30}, {Brick, 50}}));
    EXPECT_EQ(Manager().BonusFromResearchCategory(EnumResearch::ReducedBuildCostTownsmen), "-10");
}

TEST_F(Researching, BonusesAddUpOrReplaceEachOther) {
    Begin(
        {"[Research]\nIslandSellBoost = { BaseCost = 1, BaseValue = 50 }\n"
         "DiscoveryKontor3Normal = { BaseCost = 1, BaseValue = 3 }"});
    EXPECT_EQ(Manager().ApplyMultiplier(7, EnumResearch::IslandSellBoost), 7);
    // The stronger variants of the support limit and the Kontor level are learned before the
    // weaker ones. A rule by which the latest research wins would therefore give wrong values
    // below.
    for (const EnumResearch key :
         {EnumResearch::IslandSellBoost, EnumResearch::SupportLimitx3, EnumResearch::SupportLimitx2,
          EnumResearch::DiscoveryKontor3Normal, EnumResearch::DiscoveryKontor1Normal, EnumResearch::ArmySizeFarmers,
          EnumResearch::ArmySizeBoss, EnumResearch::RegionSouthern, EnumResearch::BattleDurationInfinite}) {
        Learn(key);
    }
    // A bonus of 50 percent makes 10.5 out of 7, which is rounded to 11.
    EXPECT_EQ(Manager().ApplyMultiplier(7, EnumResearch::IslandSellBoost), 11);
    EXPECT_EQ(Manager().SupporterLimitFactor(), 3);
    EXPECT_EQ(Manager().MaxKontorLevel(EnumRegion::Normal), 3);
    EXPECT_EQ(std::pair(Manager().ArmySizeBonus(false), Manager().ArmySizeBonus(true)), std::pair(10, 20));
    EXPECT_EQ(std::pair(Manager().IslandSlotBonus(false), Manager().IslandSlotBonus(true)), std::pair(0, 1));
    EXPECT_EQ(Manager().BattleDurationBonus(), 600);
}

TEST_F(Researching, TheTaxBonusFollowsWhatIsResearchedThroughAResetAndALoad) {
    Begin();
    const PopulationTierData* colonists = EnumPopulationExtensions::Data(EnumPopulation::Colonists);
    const PopulationTierData* homesteaders = EnumPopulationExtensions::Data(EnumPopulation::Homesteaders);
    // Asks the manager anew on each call, so the same lambda can be compared before and after the
    // reset and the load.
    const auto bonuses = [&] { return std::pair(Manager().TaxBonus(colonists), Manager().TaxBonus(homesteaders)); };
    const std::pair none(Rational::one, Rational::one);
    EXPECT_EQ(bonuses(), none);

    // The coin tax research raises every tier that pays coin; the production research only its own tier.
    Learn(EnumResearch::TaxHomesteaders);
    Learn(EnumResearch::ProductionHomesteaders);
    // The tax is kept as a fraction, so the comparison is exact and needs no tolerance.
    const std::pair raised(Rational(11, 10), Rational(11, 10));
    EXPECT_EQ(bonuses(), raised);
    const std::string saved = SerializeToMemoryStream(Manager()).value();
    Manager().Reset();
    EXPECT_EQ(bonuses(), none);
    Manager().LoadFromJson(LoadFromText(saved));
    EXPECT_EQ(bonuses(), raised);
}

TEST_F(Researching, AStorageResearchGivesStandingIslandsTheCapsThatALoadWould) {
    StartWithoutTutorial();
    // Copies of the numbers, taken before learning, because the caps themselves are about to
    // change.
    const std::pair before(ActiveIsland().Storage->Cap(Wood), ActiveIsland().Units->SharedCap());
    for (int level = 0; level < 3; ++level) Learn(EnumResearch::IslandStorageInfinite);
    Learn(EnumResearch::GarrisonColonists);

    const auto caps = [] { return std::pair(ActiveIsland().Storage->Cap(Wood), ActiveIsland().Units->SharedCap()); };
    // Three levels add 10 each to the Wood cap. The same sums after the restart show that loading
    // neither loses the bonus nor adds it a second time.
    EXPECT_EQ(caps(), std::pair(before.first + 30, before.second + 10));
    Restart();
    EXPECT_EQ(caps(), std::pair(before.first + 30, before.second + 10));
}

TEST_F(Researching, ASmallFlagshipStartsInItsOwnRegion) {
    Begin();
    const Island* home = &ActiveIsland();
    const Island* south = &AddIsland(EnumRegion::Southern);
    Learn(EnumResearch::Flagship0);
    // The southern island was added last and is the active one, so it is not the active island
    // that decides where this ship starts.
    EXPECT_EQ(ShipManager::Instance()->Ships.back()->Island(), home);
    Learn(EnumResearch::Flagship1);
    Ship& flagship = *ShipManager::Instance()->Ships.back();
    EXPECT_EQ(flagship.Island(), south);
    Learn(EnumResearch::Flagship1Slots);
    // The slots are added to the ship that already sails, not just to ships built later.
    EXPECT_EQ(flagship.Slots.size(), 3u);
}

TEST_F(Researching, TheDialogLeadsFromTheOverviewToAResearch) {
    Begin();
    Build("HouseHomesteaders", {5, 5});
    SetStock(CreativityHomesteaders, 1);
    // The stock was set behind the manager's back, so its cached answer has to go before the
    // dialog counts what can be researched.
    Manager().ClearResearchableCache();
    UIManager::Instance()->OpenDialog(EnumDialog::Research);
    RunFrames();
    EXPECT_EQ(Node("Research/Tree/Items/1/ResearchableCount").LastIntValue, 2);

    EXPECT_FALSE(FlagAt("Research/Tree/Items/8")) << "the Explorers have no researches";

    Fire("Research/Tree/Items/2/OnSelect");
    EXPECT_TRUE(FlagAt("Research/Tree/IsOverview")) << "the Colonists' tree is still locked";
    Fire("Research/Tree/Items/1/OnSelect");
    // The item nodes are shared by both views. After a tree is opened, an index means a research
    // in it and no longer a tier.
    Fire("Research/Tree/Items/10/OnSelect");
    ASSERT_EQ(Manager().SelectedResearch, EnumResearch::Sawmill);
    Fire("Research/Selection/OnResearch");
    EXPECT_TRUE(Record("Sawmill")->IsUnlocked());

    EXPECT_EQ(Node("Research/Tree/Items/10/State").LastIntValue, -1);
    Fire("Research/Tree/Items/0/OnSelect");
    // A tree shows more items than the overview. Going back must hide the surplus ones, or they
    // would stay on screen.
    EXPECT_FALSE(FlagAt("Research/Tree/Items/20"));
}

}  // namespace
}  // namespace rz
