#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "core/content/EnumPopulation.h"
#include "core/content/PopulationTierData.h"
#include "core/resources/EnumResource.h"
#include "economy/EconomyTest.h"
#include "economy/population/EnumSatistfactionLevel.h"
#include "economy/population/House.h"
#include "economy/population/Population.h"
#include "economy/population/PopulationConsumption.h"
#include "economy/population/PopulationManager.h"
#include "economy/population/PopulationNeeds.h"
#include "economy/population/PopulationTier.h"
#include "foundation/Rational.h"
#include "foundation/json/JsonMembers.h"
#include "foundation/translation/Trans.h"
#include "meta/difficulty/DifficultyManager.h"
#include "platform/base/Numbers.h"
#include "platform/base/ScopeExit.h"
#include "platform/json/JsonValue.h"
#include "platform/json/JsonWriter.h"
#include "ui/shell/EnumDialog.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

using enum EnumResource;

class Inhabitants : public EconomyTest {
protected:
    static PopulationTier& Tier(EnumPopulation tier) { return *ActiveIsland().Population->FindTier(tier); }

    /// Plays `play` with the shortcuts on, then once more without them on an island of its own, and expects the same
    /// record of both; the shortcuts are on afterwards.
    template <typename Record, typename Play>
    void PlaysAlikeWithAndWithoutShortcuts(const Play& play) {
        const ScopeExit restore([] { Shortcuts::Enabled = true; });
        std::vector<Record> runs[2];
        for (std::vector<Record>& record : runs) {
            Shortcuts::Enabled = &record == &runs[0];
            if (&record != &runs[0]) AddIsland();
            play(record);
        }
        EXPECT_EQ(runs[0], runs[1]);
    }
};

/// Runs `consume` with the shortcuts on and off, expects the same states second by second, and returns those of the
/// shortcuts; the shortcuts and the difficulty's consumption are as before afterwards.
template <typename Consume>
auto SameWithAndWithoutShortcuts(const Consume& consume) {
    const ScopeExit restore([] {
        Shortcuts::Enabled = true;
        DifficultyManager::Instance()->Current.ConsumptionModifier = Rational::one;
    });
    const auto fast = consume(true);
    const auto plain = consume(false);
    EXPECT_EQ(fast.size(), plain.size());
    for (std::size_t second = 0; second < std::min(fast.size(), plain.size()); ++second) {
        EXPECT_EQ(fast[second], plain[second]) << second;
    }
    return fast;
}

TEST_F(Inhabitants, GoodsAreTakenInWholeUnitsAndAShortageCountsInProportion) {
    Begin();
    const PopulationConsumptionData data{.ConsumedResource = Fish, .ConsumedAmount = Rational(1, 100)};
    const struct {
        int Inhabitants, Stock, Stockpile;
        Rational Remainder;
        int StockAfter;
        Rational RemainderAfter;
        float Supply;
    } cases[] = {
        // The last two keep a remainder over a denominator that the amount's is no multiple of.
        {30, 5, 0, {0, 1}, 4, {7, 10}, 1},    {30, 5, 0, {7, 10}, 5, {4, 10}, 1},
        {30, 0, 0, {0, 1}, 0, {0, 1}, 0},     {30, 0, 0, {1, 10}, 0, {0, 1}, 1.0f / 3},
        {250, 1, 0, {0, 1}, 0, {0, 1}, 0.4f}, {30, 50, 50, {0, 1}, 50, {0, 1}, 0},
        {30, 5, 0, {1, 3}, 5, {1, 30}, 1},    {30, 5, 0, {1, 7}, 4, {59, 70}, 1},
    };
    const ScopeExit restore([] { Shortcuts::Enabled = true; });
    for (const bool shortcuts : {true, false}) {
        Shortcuts::Enabled = shortcuts;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "case " << &c - cases << (shortcuts ? " with" : " without") << " the shortcuts");
            SetStock(Fish, c.Stock);
            ActiveIsland().Storage->ChangeStockpileThreshold(Fish, c.Stockpile);
            PopulationConsumption fish(&ActiveIsland(), &data);
            fish.SetConsumeRemainder(c.Remainder);

            fish.Consume(c.Inhabitants);

            EXPECT_EQ(Stock(Fish), c.StockAfter);
            EXPECT_EQ(fish.ConsumeRemainder(), c.RemainderAfter);
            EXPECT_FLOAT_EQ(fish.Satisfaction(), c.Supply / 60);
            EXPECT_EQ(fish.CurrentSatisfaction(), Rational(RoundToInt(c.Supply * 100 / 60), 100));
        }
    }
}

TEST_F(Inhabitants, SecondAfterSecondAGoodIsConsumedAsTheRulesRead) {
    Begin();
    const PopulationConsumptionData data{.ConsumedResource = Fish, .ConsumedAmount = Rational(1, 12)};
    // Seconds of plenty, a shortage that lasts, a delivery that covers part of a second, a change of the difficulty
    // while the remainder lasts, and changes of the inhabitants while it lasts.
    struct Second {
        int Inhabitants, Delivered;
        Rational Modifier;
    };
    std::vector<Second> seconds;
    for (int second = 0; second < 60; ++second) {
        const int inhabitants = second < 25 ? 7 : (second < 42 ? 2 : 1 + second % 3);
        const int delivered = second == 0 ? 3 : (second == 12 || second == 30 ? 1 : (second == 42 ? 2 : 0));
        seconds.push_back({inhabitants, delivered, second < 33 ? Rational::one : Rational(3, 4)});
    }

    const auto consume = [&](bool shortcuts) {
        Shortcuts::Enabled = shortcuts;
        SetStock(Fish, 0);
        PopulationConsumption fish(&ActiveIsland(), &data);
        std::vector<std::tuple<int, Rational, float>> states;
        for (const Second& second : seconds) {
            DifficultyManager::Instance()->Current.ConsumptionModifier = second.Modifier;
            ActiveIsland().Storage->Transact(Fish, second.Delivered);
            fish.Consume(second.Inhabitants);
            states.emplace_back(Stock(Fish), fish.ConsumeRemainder(), fish.Satisfaction());
        }
        return states;
    };
    const auto fast = SameWithAndWithoutShortcuts(consume);
    ASSERT_FALSE(fast.empty());
    // Three fish last five seconds; the one delivered later covers a second and part of the next.
    EXPECT_EQ(std::get<1>(fast[4]), Rational(1, 12));
    EXPECT_EQ(std::get<0>(fast[5]), 0);
    EXPECT_FLOAT_EQ(std::get<2>(fast[12]), (6 + 1.0f / 7) / 60);
}

TEST_F(Inhabitants, ATiersGoodsSecondBySecondAsTheRulesRead) {
    Begin();
    // Two goods that start fulfilled, so that their remainders cover a run of seconds, until the bread runs short.
    // Meanwhile the difficulty changes for a second, a good is looked at under another difficulty between two
    // seconds, and the inhabitants change; each second the needs are saved.
    const PopulationWantsData wants{
        .ConsumedResources = {{.StartFulfilled = true, .ConsumedResource = Fish, .ConsumedAmount = Rational(1, 60)},
                              {.StartFulfilled = true, .ConsumedResource = Bread, .ConsumedAmount = Rational(1, 50)}}};
    const auto consume = [&](bool shortcuts) {
        Shortcuts::Enabled = shortcuts;
        SetStock(Fish, 40);
        SetStock(Bread, 3);
        PopulationNeeds needs(&ActiveIsland(), &wants);
        std::vector<std::tuple<int, int, Rational, Rational, float, std::string>> states;
        for (int second = 0; second < 90; ++second) {
            Rational& modifier = DifficultyManager::Instance()->Current.ConsumptionModifier;
            if (second == 17) {
                modifier = Rational(1, 2);
                for (const PopulationConsumption& good : needs.ConsumedResources) (void)good.ConsumptionRate();
            }
            modifier = second == 9 ? Rational(3, 4) : Rational::one;
            needs.Consume(second < 20 ? 6 : 4);
            JsonWriter writer;
            WriteObject(writer, needs);
            const PopulationConsumption& fish = needs.ConsumedResources[0];
            const PopulationConsumption& bread = needs.ConsumedResources[1];
            states.emplace_back(Stock(Fish), Stock(Bread), fish.ConsumeRemainder(), bread.ConsumeRemainder(),
                                fish.Satisfaction() + bread.Satisfaction(), writer.Finish());
        }
        return states;
    };
    const auto fast = SameWithAndWithoutShortcuts(consume);
    ASSERT_FALSE(fast.empty());
    // Six need a tenth of a fish a second, three fortieths at 3/4, and four a fifteenth: 6 1/8 fish in all, taken in
    // 7 whole ones. The three breads last some seconds after the inhabitants have become fewer.
    EXPECT_EQ(std::get<0>(fast.back()), 40 - 7);
    EXPECT_EQ(std::get<1>(fast.back()), 0);
    EXPECT_LT(std::get<4>(fast.back()), 2);
}

TEST_F(Inhabitants, AGoodThatRanShortWaitsForTheStorageSecondBySecond) {
    Begin();
    // The fish's remainder covers runs of seconds while the bread has run short with every slot empty. Bread comes
    // in the middle of a run, then some that the storage keeps back, which it gives only once the threshold is
    // lowered again; each second the needs are saved.
    const PopulationWantsData wants{
        .ConsumedResources = {{.StartFulfilled = true, .ConsumedResource = Fish, .ConsumedAmount = Rational(1, 60)},
                              {.ConsumedResource = Bread, .ConsumedAmount = Rational(1, 50)}}};
    const auto consume = [&](bool shortcuts) {
        Shortcuts::Enabled = shortcuts;
        SetStock(Fish, 40);
        SetStock(Bread, 0);
        const ScopeExit threshold([] { ActiveIsland().Storage->ChangeStockpileThreshold(Bread, 0); });
        PopulationNeeds needs(&ActiveIsland(), &wants);
        std::vector<std::tuple<int, int, Rational, float, std::string>> states;
        for (int second = 0; second < 200; ++second) {
            if (second == 75) SetStock(Bread, 1);
            if (second == 140) {
                ActiveIsland().Storage->ChangeStockpileThreshold(Bread, 5);
                SetStock(Bread, 3);
            }
            if (second == 165) ActiveIsland().Storage->ChangeStockpileThreshold(Bread, 0);
            needs.Consume(6);
            JsonWriter writer;
            WriteObject(writer, needs);
            const PopulationConsumption& bread = needs.ConsumedResources[1];
            states.emplace_back(Stock(Fish), Stock(Bread), bread.ConsumeRemainder(),
                                needs.ConsumedResources[0].Satisfaction() + bread.Satisfaction(), writer.Finish());
        }
        return states;
    };
    const auto fast = SameWithAndWithoutShortcuts(consume);
    ASSERT_EQ(fast.size(), 200u);
    // Each bread is taken in the second it is there to give, and six need three twenty-fifths of one a second.
    EXPECT_EQ(std::get<1>(fast[74]), 0);
    EXPECT_EQ(std::get<1>(fast[75]), 0);
    EXPECT_EQ(std::get<2>(fast[75]), Rational(22, 25));
    EXPECT_EQ(std::get<1>(fast[164]), 3);
    EXPECT_EQ(std::get<1>(fast[165]), 2);
}

TEST_F(Inhabitants, AHouseOvershootsItsTargetAndSettlesBack) {
    Begin();
    House& house = Place<House>("HouseHomesteaders", {5, 5});
    house.Grow(Rational::zero);
    EXPECT_EQ(house.IsGrowing(), std::nullopt);

    house.SetCurrentPopulation(Rational(597, 60));
    house.Grow(Rational::one);
    EXPECT_EQ(house.ExactPopulation(), Rational(603, 60));
    EXPECT_EQ(PopulationManager::Instance()->TotalPopulation(), 10);
    for (int step = 0; step < 4; ++step) house.Grow(Rational::one);
    EXPECT_EQ(house.ExactPopulation(), 10);
    EXPECT_EQ(house.IsGrowing(), std::nullopt);
    // The first step out leaves the whole number at once.
    house.Grow(Rational(1, 2));
    EXPECT_EQ(house.ExactPopulation(), Rational(599, 60));
    EXPECT_EQ(PopulationManager::Instance()->TotalPopulation(), 9);
}

TEST_F(Inhabitants, AStepTowardsAnAimWorkedOutBeforehandIsTheSameStep) {
    Begin();
    House& byFraction = Place<House>("HouseHomesteaders", {5, 5});
    House& byAim = Place<House>("HouseHomesteaders", {8, 8});
    constexpr std::int64_t HUGE = std::int64_t{1} << 62;
    // On the sixtieths and between them, below and above, an inhabitant count held as a fraction, a target too
    // large for a word in sixtieths and one without a denominator.
    const Rational targets[] = {{10, 1}, {597, 60}, {7, 3}, {1, 7}, {-1, 2}, {HUGE, 3}, Rational()};
    const Rational inhabitants[] = {{10, 1}, {597, 60}, {596, 60}, {140, 60}, {139, 60},
                                    {8, 60}, {9, 60},   {0, 1},    {-31, 60}, {1, 7}};
    for (const Rational target : targets) {
        for (const Rational start : inhabitants) {
            byFraction.SetCurrentPopulation(start);
            byAim.SetCurrentPopulation(start);
            for (int step = 0; step < 3; ++step) {
                SCOPED_TRACE(testing::Message()
                             << target.ToString() << " from " << start.ToString() << ", step " << step);
                ASSERT_EQ(byAim.StepTowards(House::Aim::Of(target)), byFraction.StepTowards(target));
                ASSERT_EQ(byAim.ExactPopulation(), byFraction.ExactPopulation());
                ASSERT_EQ(byAim.IsGrowing(), byFraction.IsGrowing());
            }
        }
    }
}

TEST_F(Inhabitants, AMissingServiceCountsLikeAMissingGood) {
    Begin();
    SetStock(Fish, 1000);
    Build("Well", {4, 4});
    const House& served = Place<House>("HouseHomesteaders", {5, 5});
    const House& remote = Place<House>("HouseHomesteaders", {15, 15});
    EXPECT_EQ(ActiveIsland().Population->SatisfactionLevel(), EnumSatistfactionLevel::Angry);

    PlaySeconds(200);

    EXPECT_EQ(std::pair(served.CurrentPopulation(), remote.CurrentPopulation()), std::pair(10, 5));
    EXPECT_EQ(Tier(EnumPopulation::Homesteaders).CurrentBasicNeedsSatisfaction(), Rational(3, 4));
    EXPECT_EQ(ActiveIsland().Population->SatisfactionLevel(), EnumSatistfactionLevel::Meh);
}

TEST_F(Inhabitants, TheEffectsCountAsGoodsThatAreAllThereOrAllMissing) {
    const PopulationWantsData needs{.Effects = {{}, {}}};
    constexpr std::int64_t LARGE = std::int64_t{1} << 50;
    const struct {
        Rational Supply;
        int Goods, Met;
        Rational Expected;
    } cases[] = {
        {{1, 2}, 2, 1, {1, 2}},
        {{3, 7}, 3, 2, {23, 35}},
        {Rational::one, 1, 2, Rational::one},
        {Rational(), 2, 1, {1, 4}},
        {Rational::zero, 0, 0, Rational::zero},
        {{LARGE - 1, LARGE}, 2, 0, {LARGE - 1, 2 * LARGE}},
    };
    const ScopeExit restore([] { Shortcuts::Enabled = true; });
    for (const bool shortcuts : {true, false}) {
        Shortcuts::Enabled = shortcuts;
        for (const auto& c : cases) {
            const Rational satisfaction = House::NeedsSatisfaction(needs, c.Supply, c.Goods, c.Met);
            EXPECT_EQ(satisfaction, c.Expected) << "case " << &c - cases << (shortcuts ? " with" : " without");
            // Reduced, with a positive denominator, as every fraction the panels read.
            EXPECT_EQ(satisfaction.Denominator, c.Expected.Denominator) << "case " << &c - cases;
        }
    }
}

TEST_F(Inhabitants, EachHouseShowsTheSatisfactionsOfTheEffectsOnItsField) {
    // Houses reached by the chapel and one that is not, while the supplies change and the chapel goes and comes
    // back: each second every house shows what its own field and the supplies make, and between seconds what the
    // last second made. The chapel's community is wanted by the basic needs too, and the fabric runs out. The
    // houses move as the plain rules move them, with the shortcuts as without, the second time on an island of
    // its own. The two houses by the chapel stand and step alike, and the tier counts what they both do.
    Begin({"[Entity.Chapel]\nUse = 'Basic'\nEffectEmitter = { EmittedFlags = ['Community'], Range = 2 }",
           "[Tier.Colonists]\nUse = 'Colonists'\nBasicNeeds.Effects.Community = {}"});
    using Record = std::tuple<Rational, std::optional<bool>, Rational, int>;
    PlaysAlikeWithAndWithoutShortcuts<Record>([this](std::vector<Record>& record) {
        SetStock(Fabric, 3);
        SetStock(Bread, 0);
        Build("Chapel", {4, 4});
        const std::vector<const House*> houses{&Place<House>("HouseColonists", {5, 5}),
                                               &Place<House>("HouseColonists", {6, 4}),
                                               &Place<House>("HouseColonists", {15, 15})};
        const PopulationTier& tier = Tier(EnumPopulation::Colonists);
        const auto expected = [](const House& house, const PopulationWantsData& wants, const PopulationNeeds& needs) {
            return house.NeedsSatisfaction(wants, needs.CurrentResourceSatisfaction(), needs.ConsumedResourceCount());
        };
        const auto shownNow = [&houses] {
            std::vector<std::pair<Rational, Rational>> shown;
            for (const House* house : houses)
                shown.emplace_back(house->LastBasicNeedsSatisfaction(), house->LastLuxuryNeedsSatisfaction());
            return shown;
        };
        std::vector<std::pair<Rational, Rational>> shown;
        std::vector<Rational> basicMeans;
        for (int second = 0; second < 240; ++second) {
            if (second == 30 || second == 90) SetStock(Bread, 2);
            if (second == 100) SetStock(Fabric, 3);
            if (second == 120) {
                shown = shownNow();
                FieldAt({4, 4})->Clear();
                EXPECT_EQ(shownNow(), shown);
            }
            if (second == 180) Build("Chapel", {4, 4});
            PlaySeconds(1);
            for (const House* house : houses) {
                ASSERT_EQ(house->LastBasicNeedsSatisfaction(), expected(*house, tier.Data->BasicNeeds, tier.BasicNeeds))
                    << "second " << second;
                ASSERT_EQ(house->LastLuxuryNeedsSatisfaction(),
                          expected(*house, tier.Data->LuxuryNeeds, tier.LuxuryNeeds))
                    << "second " << second;
            }
            if (basicMeans.empty() || basicMeans.back() != tier.CurrentBasicNeedsSatisfaction())
                basicMeans.push_back(tier.CurrentBasicNeedsSatisfaction());
            for (const House* house : houses)
                record.emplace_back(house->ExactPopulation(), house->IsGrowing(), tier.CurrentBasicNeedsSatisfaction(),
                                    tier.CurrentPopulation);
        }
        // The basic supply moved while the chapel stood, so the tier passed over houses whose counts it kept.
        EXPECT_GT(basicMeans.size(), 3U);
        EXPECT_LT(houses[2]->LastLuxuryNeedsSatisfaction(), houses[0]->LastLuxuryNeedsSatisfaction());
        EXPECT_EQ(houses[0]->LastLuxuryNeedsSatisfaction(), houses[1]->LastLuxuryNeedsSatisfaction());
        EXPECT_NE(shown[0], shown[2]);
        EXPECT_LT(houses[2]->LastBasicNeedsSatisfaction(), houses[0]->LastBasicNeedsSatisfaction());
    });
}

TEST_F(Inhabitants, HousesThatStandAlikeMoveAndAreCountedAsTheRulesRead) {
    // Houses side by side grow and shrink together as the fish come and go. Set from outside, one stands apart
    // from the others while they grow, a sixtieth behind, until all stand at the same whole number again and leave
    // it in the same second when the fish run out. One is pulled down and another built while they shrink. With
    // the shortcuts as without, the second time on an island of its own.
    Begin();
    const std::vector<Vec2i> cells{{5, 5}, {6, 5}, {7, 5}, {8, 5}};
    using Record = std::tuple<Rational, std::optional<bool>, int, int>;
    PlaysAlikeWithAndWithoutShortcuts<Record>([&](std::vector<Record>& record) {
        SetStock(Fish, 1);
        std::vector<House*> houses;
        for (const Vec2i cell : cells) houses.push_back(&Place<House>("HouseHomesteaders", cell));
        const PopulationTier& tier = Tier(EnumPopulation::Homesteaders);
        for (int second = 0; second < 600; ++second) {
            if (second == 100) houses[0]->SetCurrentPopulation(Rational(4, 1));
            if (second == 300) SetStock(Fish, 1000);
            if (second == 350) houses[0]->SetCurrentPopulation(houses[0]->ExactPopulation() - Rational(1, 60));
            if (second == 450) SetStock(Fish, 0);
            if (second == 470) {
                FieldAt(cells[2])->Clear();
                houses.erase(houses.begin() + 2);
            }
            if (second == 490) houses.push_back(&Place<House>("HouseHomesteaders", {9, 5}));
            PlaySeconds(1);
            for (const House* house : houses) {
                record.emplace_back(house->ExactPopulation(), house->IsGrowing(), tier.CurrentPopulation,
                                    ActiveIsland().Population->TotalPopulation);
            }
        }
    });
}

TEST_F(Inhabitants, LuxuriesYieldTaxWhichResearchRaisesAndPalaceProgressWhichItDoesNot) {
    Begin();
    SetStock(Book, 1000);
    SetStock(Wine, 1000);
    Build("HouseRovodazer", {5, 5});
    PlaySeconds(200);
    const auto gainIn100Seconds = [] {
        const std::pair before(Stock(Coin), Stock(PalaceNormalProgress));
        PlaySeconds(100);
        return std::pair(Stock(Coin) - before.first, Stock(PalaceNormalProgress) - before.second);
    };

    EXPECT_EQ(gainIn100Seconds(), std::pair(10, 10));
    Learn(EnumResearch::TaxHomesteaders);
    Learn(EnumResearch::ProductionRovodazer);
    EXPECT_EQ(gainIn100Seconds(), std::pair(12, 10));
}

TEST_F(Inhabitants, TheYieldsReadAtAnyMomentAreWhatWorkingThemOutAfreshGives) {
    // The tier keeps its tax and palace yields while what they come from stands: read before and after each second,
    // while the houses fill, an effect that yields goes and comes back, the tax is researched and a good runs out,
    // they are what the plain rules work out at that moment.
    Begin({"[Entity.Chapel]\nUse = 'Basic'\nEffectEmitter = { EmittedFlags = ['Community'], Range = 2 }",
           "[Tier.Colonists]\nUse = 'Colonists'\nLuxuryNeeds.Effects.Community = { ProductionAmount = '1/10' }"});
    const ScopeExit restore([] { Shortcuts::Enabled = true; });
    SetStock(Sausage, 100);
    Build("Chapel", {4, 4});
    Place<House>("HouseColonists", {5, 5});
    Place<House>("HouseColonists", {15, 15});
    const PopulationTier& tier = Tier(EnumPopulation::Colonists);
    const auto kept = [&tier] {
        return std::pair(tier.CurrentProductionAmount(), tier.CurrentPalaceProductionAmount());
    };
    // What the tier kept, then what the plain rules give, which leaves the tier's yields worked out afresh.
    const auto keptAndAfresh = [&kept] {
        const auto yields = kept();
        Shortcuts::Enabled = false;
        const auto afresh = kept();
        Shortcuts::Enabled = true;
        return std::pair(yields, afresh);
    };
    std::vector<Rational> taxes;
    for (int second = 0; second < 120; ++second) {
        if (second == 40) FieldAt({4, 4})->Clear();
        if (second == 60) Build("Chapel", {4, 4});
        if (second == 80) Learn(EnumResearch::TaxHomesteaders);
        if (second == 100) SetStock(Sausage, 0);
        const auto before = keptAndAfresh();
        ASSERT_EQ(before.first, before.second) << "before second " << second;
        PlaySeconds(1);
        const auto after = keptAndAfresh();
        ASSERT_EQ(after.first, after.second) << "after second " << second;
        if (taxes.empty() || taxes.back() != kept().first) taxes.push_back(kept().first);
    }
    EXPECT_GT(taxes.size(), 5U);
}

TEST_F(Inhabitants, TheLowerTierIsServedFirstWhicheverWasBuiltFirst) {
    Begin({"[Tier.Colonists]\nUse = 'Colonists'\nBasicNeeds.ConsumedResources.Fish = { ConsumedAmount = '1/100' }"});
    Build("HouseColonists", {5, 5});
    Build("HouseHomesteaders", {6, 5});
    SetStock(Fish, 1);
    PlaySeconds(1);
    EXPECT_GT(Tier(EnumPopulation::Homesteaders).BasicNeeds.ConsumedResources[0].ConsumeRemainder(), 0);

    FieldAt({6, 5})->Clear();
    EXPECT_EQ(PopulationManager::Instance()->Consumers, std::vector{&Tier(EnumPopulation::Colonists)});
    EXPECT_EQ(PopulationManager::Instance()->TotalPopulation(EnumPopulation::Homesteaders), 0);
    EXPECT_EQ(PopulationManager::Instance()->MaxPopulation(EnumPopulation::Homesteaders), 2);
}

TEST_F(Inhabitants, OnlyContentHousesUpgradeAndTheirPeopleAreNeverCountedTwice) {
    Begin();
    SetStock(Fish, 1000);
    SetStock(Sausage, 1000);
    SetStock(Plank, 100);
    Build("Well", {4, 4});
    Build("HouseHomesteaders", {5, 5});
    Build("HouseHomesteaders", {15, 15});
    PlaySeconds(200);
    At<House>({5, 5}).SetCurrentPopulation(Rational(21, 2));
    const int record = PopulationManager::Instance()->MaxPopulation();
    Select({{15, 15}, {5, 5}});
    EXPECT_EQ(Node("Selection/House/Cost/0/Amount").LastIntValue, 10);

    Node("Selection/House/OnUpgrade").InvokeEvent();

    EXPECT_EQ(At<House>({5, 5}).ExactPopulation(), Rational(21, 2));
    EXPECT_EQ(Tier(EnumPopulation::Colonists).CurrentPopulation, 10);
    EXPECT_EQ(Tier(EnumPopulation::Homesteaders).CurrentPopulation, 5);
    EXPECT_EQ(PopulationManager::Instance()->MaxPopulation(), record);
    EXPECT_EQ(Stock(Plank), 90);
    EXPECT_EQ(UIManager::Instance()->SelectedFields(), std::vector{FieldAt({15, 15})});
}

TEST_F(Inhabitants, AGoodThatStartsFulfilledStaysMissingThroughALoad) {
    Begin();
    Build("HouseColonists", {5, 5});
    PlaySeconds(70);
    const Rational inhabitants = At<House>({5, 5}).ExactPopulation();
    ASSERT_EQ(Tier(EnumPopulation::Colonists).BasicNeeds.CurrentResourceSatisfaction(), 0);

    Restart();

    EXPECT_EQ(Tier(EnumPopulation::Colonists).BasicNeeds.CurrentResourceSatisfaction(), 0);
    EXPECT_EQ(At<House>({5, 5}).ExactPopulation(), inhabitants);
    EXPECT_EQ(PopulationManager::Instance()->TotalPopulation(), inhabitants.Trunc());
}

TEST_F(Inhabitants, DamagedSavesAreClampedOrRefused) {
    Begin();
    House& house = Place<House>("HouseHomesteaders", {5, 5});
    house.LoadFromJson(JsonValue::Parse(R"({"CurrentPopulation": [99, 1]})"));
    EXPECT_EQ(ActiveIsland().Population->TotalPopulation, 10);
    house.LoadFromJson(JsonValue::Parse(R"({"CurrentPopulation": [-5, 0]})"));
    EXPECT_EQ(ActiveIsland().Population->TotalPopulation, 2);
    EXPECT_THROW(house.LoadFromJson(JsonValue::EmptyObject()), Error);

    PopulationConsumption& fish = Tier(EnumPopulation::Homesteaders).BasicNeeds.ConsumedResources[0];
    EXPECT_THROW(fish.LoadFromJson(JsonValue::EmptyObject()), Error);
    fish.LoadFromJson(JsonValue::Parse(R"({"CurrentRingIndex": -1000, "ConsumeRemainder": [-1, 2]})"));
    fish.Consume(0);
    EXPECT_FLOAT_EQ(fish.Satisfaction(), 1.0f / 60);
}

TEST_F(Inhabitants, TheDialogHintsAtTheNextTierAndThoseLeftBehind) {
    Begin();
    Build("HouseColonists", {5, 5});
    const std::string tiers = "Islands/Current/Population/Tiers/";
    UIManager::Instance()->OpenDialog(EnumDialog::Population);
    RunFrames();

    EXPECT_EQ(TextAt(tiers + "0/HowToGetHint"), Trans::Translate("Strings", "Population/HintNotPresent/Homesteaders"));
    EXPECT_EQ(TextAt(tiers + "1/PopulationText"), "2/10");
    EXPECT_EQ(TextAt(tiers + "1/LuxuryNeeds/Needs/1/Text"), "0/1");
    EXPECT_EQ(TextAt(tiers + "2/HowToGetHint"), Trans::Translate("Strings", "Population/HintUnlock/Townsmen"));
    EXPECT_FALSE(FlagAt(tiers + "3/ShowHowToGetHint"));
}

}  // namespace
}  // namespace rz
