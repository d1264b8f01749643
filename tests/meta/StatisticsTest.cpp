/*
 * Checks how playthrough records are counted, saved, rebuilt from a running game, shown in the
 * dialog and shared as a picture. The first two tests use bare records; the others start a game
 * without the tutorial, change its current record or the game itself, and then compare the record
 * or the bound nodes. The counts build on one another within a test, so a step that is moved or
 * added shifts the numbers expected after it.
 */
#include "core/clock/GameTimeManager.h"
#include "core/content/GameEntityData.h"
#include "core/islands/Island.h"
#include "core/save/SavegameManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/translation/TranslationManager.h"
#include "meta/ProgressionGame.h"
#include "meta/addons/AddOnManager.h"
#include "platform/system/Preferences.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

using enum EnumDifficulty;
using testing::MatchesRegex;

class StatisticsTest : public ProgressionGame {
protected:
    void SetUp() override { StartWithoutTutorial(); }

    static TranslationManager& Translations() { return *TranslationManager::Instance(); }
};

TEST(GameStatistics, TotalsStayAtTheirLimit) {
    GameStatistics record;
    record.GoldByTrade += MAX_INT;
    // The operand is widened first, because the product would overflow an int before the total
    // could clamp it.
    record.GoldByTrade += std::int64_t{MAX_INT} * MAX_INT;
    ++record.GoldByTrade;
    ++record.GoldByLoot;
    EXPECT_EQ(record.GoldByTrade, MAX_INT);
    // The trade gold is at the limit and the loot adds 1, so the sum has to be clamped as well and
    // not just its parts.
    EXPECT_EQ(record.GoldTotal(), MAX_INT);
}

TEST(GameStatistics, OnlyTwoCollectionsMayBeMissingFromASave) {
    GameStatistics record;
    record.ConstructedBuildings.Inc({EnumPopulation::Farmers, EnumRegion::Southern}, 3);
    record.Custodians = {EnumCustodian::Tap, EnumCustodian::Flagship};
    record.ShipsSinked = 2;
    // The filled collections matter here: empty ones would survive the round trip even if their
    // entries were lost. Comparing text also requires the entries to come back in the same order.
    const std::string text = JsonOf(record);
    const JsonValue saved = JsonValue::Parse(text);
    // A new saved member changes this count. The loop below then decides whether saves without
    // that member still load.
    EXPECT_EQ(saved.Count(), 55);

    GameStatistics loaded;
    loaded.LoadFromJson(saved);
    EXPECT_EQ(JsonOf(loaded), text);

    for (const auto& [name, value] : saved.Members()) {
        // A fresh copy for each round, so exactly one member is missing at a time.
        JsonValue::Object others = saved.Members();
        std::erase_if(others, [&missing = name](const JsonValue::Member& member) { return member.first == missing; });
        // A missing array is an error except for these two. A missing member that is not an array
        // is accepted.
        if (value.IsArray() && name != "GoodsByBuildings" && name != "ReachedPopulation") {
            EXPECT_THROW(GameStatistics().LoadFromJson(JsonValue(others)), Error) << name;
        } else {
            EXPECT_NO_THROW(GameStatistics().LoadFromJson(JsonValue(others))) << name;
        }
    }
}

TEST_F(StatisticsTest, AnOldSaveIsCountedFromTheGameAndInheritsNoHistory) {
    // Ascending first gives the game a history that the old save could wrongly inherit.
    Statistics().OnAscend();
    MakeMeadow({3, 3, 3, 3});
    Build("Well", {4, 4});
    ResearchManager::Instance()->Research(ResearchManager::GetResearchData(EnumResearch::Sawmill), true);
    ShipManager::Instance()->BuildBluePearl();
    GlobalResourceManager::Transact(EnumResource::Coin, 77);
    Away(3600);

    // The record is reset before loading, so the figures below have to come from the save text or
    // from the running game.
    Statistics().Reset(false);
    Load(Statistics(), R"({"Statistics":[{"key":1,"value":5},{"key":2,"value":3}]})");
    EXPECT_TRUE(Statistics().StatisticsHistory.empty());
    EXPECT_EQ(Record().Playthrough, 1);
    // The whole running time is booked as offline, and the start is put back by the 3600 seconds
    // spent away.
    EXPECT_EQ(Record().OfflineTicks, GameTimeManager::CurrentTick);
    EXPECT_EQ(RoundToInt(DateTime::Now().SecondsSince(*Record().GameStarted)), 3600);
    // Key 2 gives the 3 wins. The losses are what remains of key 1: 5 - 3 = 2.
    EXPECT_EQ(Record().BattleWinCount, 3);
    EXPECT_EQ(Record().BattleLostCount, 2);
    EXPECT_EQ(Record().GoldTotal(), 77);
    EXPECT_EQ(Record().ResearchsCompleted, 1);
    EXPECT_EQ(Record().TrainedUnits[EnumUnit::Militia], 20);
    EXPECT_EQ(Record().Ships[EnumShip::Flagship], 1);
    EXPECT_EQ(Record().ConstructedBuildingsTotal(), 2) << "the Kontor and the Well, and none of the camps";
    EXPECT_THROW(Load(Statistics(), "{}"), Error);
}

TEST_F(StatisticsTest, WhatTheGenerationBuildsCountsAsBuiltButNoCampDoes) {
    int camps = 0;
    for (const auto& [record, count] : ActiveIsland().BuildingCounts) camps += record->IsEnemyCamp() ? count : 0;
    // Without a camp on the island the next checks could not show that camps are left out.
    ASSERT_GT(camps, 0);
    EXPECT_EQ(Record().ConstructedBuildingsTotal(), 1) << "a new game: its Kontor";
    Tutorial().OnChooseDifficulty();
    EXPECT_EQ(Record().ConstructedBuildingsTotal(), 1) << "the tutorial's count";

    ResearchManager::Instance()->Research(ResearchManager::GetResearchData(EnumResearch::DiscoveryOutpost), true);
    const Island* discovered =
        IslandManager::Instance()->GenerateIsland(MapGeneratorSettings(EnumRegion::Normal), false);
    // The garrison has to exist for the next count to hold: 1 building so far, plus a Kontor and a
    // garrison, makes 3.
    ASSERT_TRUE(discovered->HasBuilding(discovered->MapSettings->Garrison()));
    EXPECT_EQ(Record().ConstructedBuildingsTotal(), 3) << "a discovered island with its Kontor and garrison";

    MakeMeadow({3, 3, 3, 3});
    Build("Well", {4, 4});
    EXPECT_EQ(Record().ConstructedBuildingsTotal(), 4);
    // Recounting replaces the running total with one taken from the game. Both ways must give 4,
    // before and after the restart.
    Record().LoadFromCurrentGame();
    EXPECT_EQ(Record().ConstructedBuildingsTotal(), 4) << "counted from the game";
    Restart();
    EXPECT_EQ(Record().ConstructedBuildingsTotal(), 4) << "loaded";
    Record().LoadFromCurrentGame();
    EXPECT_EQ(Record().ConstructedBuildingsTotal(), 4) << "counted from the loaded game";
}

TEST_F(StatisticsTest, TheDialogPagesThroughThePlaythroughs) {
    for (const EnumDifficulty difficulty : {Easy, Custom, Hard}) {
        // Ascending comes before the values are set, so each difficulty lands in its own record.
        // The first one uses the record the game started with.
        if (difficulty != Easy) Statistics().OnAscend();
        Record().Difficulty = difficulty;
        Record().TotalTaps = ToInt(difficulty);
    }
    EXPECT_EQ(Statistics().MinDifficulty(), Easy);

    Open(EnumDialog::Statistics);
    // The taps identify the page: 1 is Easy, 5 Custom, 3 Hard, in the order played. The dialog
    // opens on the latest page, and a step past either end stays where it is.
    const std::pair<const char*, const char*> steps[] = {{"OnNext", "3"},     {"OnPrevious", "5"}, {"OnPrevious", "1"},
                                                         {"OnPrevious", "1"}, {"OnNext", "5"},     {"OnNext", "3"}};
    for (const auto& [command, taps] : steps) {
        Fire(std::string("Statistics/") + command);
        EXPECT_EQ(TextAt("Statistics/Selected/TotalTaps"), taps);
    }
    EXPECT_FALSE(FlagAt("Statistics/HasNext"));
}

TEST_F(StatisticsTest, TheListsMergeSalesAndLeaveOutWhatDoesNotFitOrExist) {
    // Two trade types share one row, which shows 2 + 3 = 5.
    Record().AcceptedTrades.Inc(EnumTradeType::GoodToCoinCargo, 2);
    Record().AcceptedTrades.Inc(EnumTradeType::GoodToCoin, 3);
    Record().Creativity.Clear();
    Record().Creativity.Inc(EnumPopulation::Scientists, 7);
    Record().Creativity.Inc(EnumPopulation::Colonists, 9);
    Record().MaximumPopulation.Inc(EnumPopulation::Colonists, 9);
    // With 48 kinds of defeated units listed, the bribed ones are still shown, but the purchased
    // Knight no longer is.
    for (int i = 1; i <= 48; ++i) Record().DefeatedOrcs.Inc(EnumValues<EnumUnit>()[i]);
    Record().PurchasedUnits.Inc(EnumUnit::Knight);
    Open(EnumDialog::Statistics);
    EXPECT_EQ(TextAt("Statistics/Selected/AcceptedTrades/0/Text"), "5");
    EXPECT_EQ(Node("Statistics/Selected/AcceptedTrades").Children().size(), 1u);
    EXPECT_TRUE(FlagAt("Statistics/Selected/BribedOrcs"));
    EXPECT_FALSE(FlagAt("Statistics/Selected/PurchasedUnits"));
    // The Scientists were added first but stand second, so the rows do not follow the order of
    // insertion.
    EXPECT_EQ(TextAt("Statistics/Selected/Creativity/1/Text"), "7");

    EnumAddOnMethods::Data(EnumAddOn::Northern)->ToggleActivation();
    RunFrames();
    EXPECT_FALSE(FlagAt("Statistics/Selected/Creativity/1"));
    // The hidden row still counts in the total: 7 + 9 = 16.
    EXPECT_EQ(TextAt("Statistics/Selected/Creativity"), "16");
}

TEST_F(StatisticsTest, ThePictureIsSharedOnceAndTheLanguageComesBack) {
    Translations().SetCurrentLanguage("de", true);
    Statistics().ShareAsImage(true);
    EXPECT_EQ(Translations().CurrentLanguage(), "en");
    // A second request while the first is pending must not produce another picture.
    Statistics().ShareAsImage(true);
    // The picture is finished over the following frames; the language and the canvas are restored
    // by then.
    RunFrames(3);

    // An assertion, because the next lines read the first entry and would run past an empty list.
    ASSERT_EQ(Device().Shared.size(), 1u);
    EXPECT_THAT(Device().Shared[0].File.filename().string(), MatchesRegex("Statistics(_[0-9][0-9]){6}\\.jpg"));
    EXPECT_THAT(Files::Read(Device().Shared[0].File), testing::StartsWith("JPEG 95"));
    EXPECT_GT(Pictures.VertexCount, 0u);
    EXPECT_EQ(Translations().CurrentLanguage(), "de");
    EXPECT_EQ(Preferences::GetString("lang"), "");
    EXPECT_FALSE(Statistics().ExportCanvas->IsActive());
}

TEST_F(StatisticsTest, AFailedPictureLeavesNothingBehind) {
    Translations().SetCurrentLanguage("de", false);
    Pictures.FailsToEncode = true;
    Statistics().ShareAsImage(true);
    RunFrames(2);
    // A failed encoding is logged and shares nothing, but the game keeps running.
    EXPECT_TRUE(Device().Shared.empty() && SavegameManager::IsRunning());
    EXPECT_TRUE(Logged("Could not save the statistics picture"));
    EXPECT_EQ(Preferences::GetString("lang"), "de");
    EXPECT_FALSE(Statistics().ExportCanvas->IsActive());

    // Sharing has to work again after the failure, which it could not if the first request still
    // counted as pending.
    Pictures.FailsToEncode = false;
    Statistics().ShareAsImage(false);
    RunFrames(2);
    EXPECT_EQ(Device().Shared.size(), 1u);
}

}  // namespace
}  // namespace rz
