#include <optional>
#include <random>
#include <regex>

#include "core/islands/IslandManager.h"
#include "core/resources/ResourceStorage.h"
#include "core/save/LoadingManager.h"
#include "core/save/SaveTest.h"
#include "platform/scene/Frame.h"

namespace rz {
namespace {

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

class LoadingTest : public SaveTest {
protected:
    static std::string Newer(std::string document) {
        return Edited(std::move(document), R"("SaveFileVersion":20)", R"("SaveFileVersion":21)");
    }

    /// Documents that must fail to load, each with what is wrong with it.
    static std::vector<std::pair<std::string, std::string>> DamagedDocuments() {
        const std::string sound = GameMarked("damaged");
        const auto damage = [&](const char* part, const char* replacement) {
            return std::pair<std::string, std::string>(replacement, Edited(sound, part, replacement));
        };
        return {
            {"truncated", sound.substr(0, sound.size() / 2)},
            {"no object", "[1,2]"},
            {"nested without end", std::string(100'000, '[')},
            damage(R"("SaveFileVersion":20)", R"("SaveFileVersion":"twenty")"),
            damage(R"("GameTimeManager")", R"("NoClock")"),
            damage(R"("Center":[)", R"("Center":[500,500],"Was":[)"),
            damage(R"("Fields":[)", R"("Fields":[[500,500],)"),
            damage(R"("NeighbourIDs":[)", R"("NeighbourIDs":[777,)"),
            damage(R"("Grid":[)", R"("Grid":[{"Coordinate":[3,3]},)"),
            damage(R"("Grid":[)", R"("Grid":[{"Coordinate":[2000000000,0]},)"),
            damage(R"("ActiveIslandIndex":0)", R"("ActiveIslandIndex":1)"),
            damage(R"("GlobalResources")", R"("NoTreasury")"),
        };
    }
};

TEST_F(LoadingTest, WritingLoadingAndWritingAgainGivesTheSameDocument) {
    MakeMeadow({8, 8, 6, 6});
    int x = 8;
    for (const char* building : {"Storehouse", "Apiary", "HouseHomesteaders", "Well", "TreasureSeeker"})
        Build(building, {x++, 10});
    ActiveIsland().Storage->Transact(EnumResource::Fish, 140);
    Manager().HasDevCheats = true;
    Away(HOUR / 60);
    PlaySeconds(2);
    Restart();
    const std::string first = SaveText();

    Restart();
    EXPECT_EQ(SaveText(), first);
    EXPECT_THAT(first, testing::HasSubstr(R"({"SaveFileVersion":20,"HasDevCheats":true,"GameTimeManager":)"));
    EXPECT_GT(ActiveIsland().Storage->Balance(EnumResource::Fish), 100);
    EXPECT_EQ(BackupMarks(), Marks{});
}

TEST_F(LoadingTest, ANewProcessReplaysTheAbsenceAndBacksUpAfterALongOne) {
    MakeMeadow({8, 8, 3, 3});
    Build("Storehouse", {8, 8});
    Build("Apiary", {9, 8});
    const int tick = GameTimeManager::CurrentTick;
    Restart(7 * HOUR);
    EXPECT_EQ(GameTimeManager::CurrentTick, tick + 7 * HOUR * GameTimeManager::TICKS_PER_SECOND);
    EXPECT_TRUE(ActiveIsland().Storage->IsFull(EnumResource::Honey));

    Settle();
    ASSERT_EQ(BackupMarks(), Marks{"saved"});
    const JsonValue backup = LoadFromTextFile(Files::List(File("Harbour Backups"), ".bak")[0].Path);
    EXPECT_EQ(backup["GameTimeManager"]["current_tick"].As<int>(), tick) << "it holds the game from before the replay";
}

TEST_F(LoadingTest, AClockSetBackAndForwardAgainReplaysOnlyTheTimeThatPassed) {
    constexpr double YEAR = 365 * DAY;
    constexpr int TICKS_PER_SECOND = GameTimeManager::TICKS_PER_SECOND;
    // Quit, the clock goes back a year, a minute of play, the clock goes forward a year and a day.
    int tick = GameTimeManager::CurrentTick;
    Restart(-YEAR);
    EXPECT_EQ(GameTimeManager::CurrentTick, tick);
    PlaySeconds(60);
    tick = GameTimeManager::CurrentTick;
    Restart(YEAR + DAY);
    EXPECT_EQ(GameTimeManager::CurrentTick - tick, (DAY + 60) * TICKS_PER_SECOND);

    // Set back while the game runs, then saved and killed: the save keeps the moment the game had caught up with.
    PlaySeconds(10);
    Time::Pass(-YEAR);
    Save("set back");
    tick = GameTimeManager::CurrentTick;
    Kill();
    Time::Pass(YEAR + DAY);
    Reopen();
    EXPECT_EQ(Mark(), "set back");
    EXPECT_EQ(GameTimeManager::CurrentTick - tick, (DAY + 10) * TICKS_PER_SECOND);
}

TEST_F(LoadingTest, WhenThePreferencesNameNoSlotTheSlotSavedLastOpens) {
    const auto savedAt = [](std::string document, double secondsFromNow) {
        const std::regex stamp(R"("offline_time":-?\d+)");
        const DateTime moment = DateTime::Now().AddSeconds(secondsFromNow);
        return std::regex_replace(document, stamp, fmt::format(R"("offline_time":{})", moment.ToBinary()),
                                  std::regex_constants::format_first_only);
    };
    // Written after "Harbour", but saved at earlier moments, or unloadable.
    Files::Write(File("Cove.dat"), savedAt(GameMarked("cove"), -HOUR));
    Files::Write(File("Staged.tmp"), savedAt(GameMarked("staged"), -DAY));
    Files::Write(File("Future.dat"), Newer(savedAt(GameMarked("future"), 365 * DAY)));
    Files::Write(File("Wreck.dat"), GameMarked("wreck").substr(0, 100));
    Files::CreateFolder(File("outside"));
    Files::Write(File("outside/Evil.dat"), GameMarked("evil"));
    const Marks slots = ListedSlots();

    std::mt19937 random(7);
    std::string noise(100'000, ' ');
    for (char& byte : noise) byte = static_cast<char>(random());
    const std::string up = "../" + Files::DataFolder().filename().string() + "/outside/Evil";
    const std::pair<const char*, std::optional<std::string>> preferences[] = {
        {"deleted", std::nullopt},
        {"empty", ""},
        {"noise", noise},
        {"a slot without a file", "CurrentSavegame=Nowhere\n"},
        {"a way up and out", "CurrentSavegame=" + up + "\n"},
        {"a path from the root", "CurrentSavegame=" + File("outside/Evil").string() + "\n"},
    };
    for (const auto& [what, text] : preferences) {
        text ? Files::Write(File("preferences.txt"), *text) : Files::Delete(File("preferences.txt"));
        Preferences::Open(File("preferences.txt"));
        LoadAgain();
        EXPECT_EQ(Mark(), "saved") << what;
        EXPECT_EQ(CurrentSlot(), "Harbour") << what;
        EXPECT_EQ(ListedSlots(), slots) << what;
    }
    EXPECT_EQ(MarkIn(File("outside/Evil.dat")), "evil");
    EXPECT_FALSE(Files::FolderExists(File("outside/Evil Backups")));
}

TEST_F(LoadingTest, PreferencesThatCannotBeWrittenAreToldOnceARunAndMakeNoSlots) {
    Drive.FailOn(Change::Write, "preferences");
    for (int start = 0; start < 2; ++start) {
        Application::Current().Quit();
        Kill();
        Preferences::Open(File("preferences.txt"));
        Reopen();
        RunFrames();
        EXPECT_EQ(Mark(), "saved");
        EXPECT_EQ(ListedSlots(), Marks{"Harbour"});
        EXPECT_EQ(UIManager::Instance()->OpenPromptIdentifier, EnumPrompt::Message) << start;
        EXPECT_EQ(Node("Prompts/Title").LastStringValue, "Settings not stored");
        Fire("Prompts/OnClose");

        Preferences::SetInt("Probe", start);
        RunFrames(2);
        EXPECT_TRUE(Preferences::HasFailedToSave());
        EXPECT_FALSE(UIManager::Instance()->IsPromptOpen()) << "told already in this run";
    }
}

TEST_F(LoadingTest, ALongReplayShowsItsProgressAndCanBeSkipped) {
    LoadingManager::Instance()->MaxEventsPerFrame = 100;
    for (const double absence : {8 * HOUR, 8 * HOUR + 1}) {
        Application::Current().SetPaused(true);
        Time::Pass(absence);
        Application::Current().SetPaused(false);
        RunFrame();
        const float progress = Node("Loading/OfflineProgress").LastFloatValue.value();
        RunFrame();
        EXPECT_GT(Node("Loading/OfflineProgress").LastFloatValue, progress);
        EXPECT_EQ(Node("Loading/ShowSkip").LastBoolValue, absence > 8 * HOUR);

        const int tick = GameTimeManager::CurrentTick;
        Node("Loading/OnSkip").InvokeEvent();
        EXPECT_EQ(GameTimeManager::CurrentTick, tick);
        RunFrame();
        EXPECT_FALSE(UIManager::Instance()->LoadingScreen().IsActive());
    }
}

TEST_F(LoadingTest, TheLoadChoosesBetweenTheSaveAndItsStagingFile) {
    const std::string later = GameMarked("later");
    Files::Write(File("Harbour.tmp"), later);
    LoadAgain();
    EXPECT_EQ(Mark(), "later");
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "later");

    Files::Move(File("Harbour.dat"), File("Harbour.tmp"));
    LoadAgain();
    EXPECT_EQ(CurrentSlot(), "Harbour");
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "later");
    EXPECT_FALSE(Files::Exists(File("Harbour.tmp")));
}

TEST_F(LoadingTest, ADamagedStagingFileGivesWayToTheSaveWithoutAnError) {
    for (const auto& [damage, document] : DamagedDocuments()) {
        Files::Write(File("Harbour.tmp"), document);
        Manager().LoadLastGame();
        RunUntilLive();
        ASSERT_TRUE(SavegameManager::IsRunning()) << damage;
        EXPECT_EQ(Mark(), "saved") << damage;
        EXPECT_EQ(IslandManager::Instance()->CurrentIslandCount(), 1) << damage;
    }
}

TEST_F(LoadingTest, ADamagedSaveIsReportedAndNeverOverwritten) {
    for (const auto& [damage, document] : DamagedDocuments()) {
        Files::Write(File("Harbour.dat"), document);
        LoadAgain();
        EXPECT_TRUE(ShowsError()) << damage;
        EXPECT_EQ(TakeExceptions().size(), 1u) << damage;
        EXPECT_FALSE(SavegameManager::IsLoadingGame);

        GameManager::OnPlayerAction();
        Application::Current().SetPaused(true);
        Application::Current().SetPaused(false);
        EXPECT_FALSE(Manager().SaveGame());
        EXPECT_TRUE(Files::Read(File("Harbour.dat")) == document) << damage;
    }
    EXPECT_TRUE(Logged("Error on loading game!"));

    Fire("Savegame/OnStartNewGame");
    Settle();
    EXPECT_TRUE(SavegameManager::IsRunning());
    EXPECT_FALSE(ShowsError());
    EXPECT_NE(CurrentSlot(), "Harbour");
}

TEST_F(LoadingTest, AnEmptyOrNewerSaveIsLeftAloneForANewGameInANewSlot) {
    for (const std::string& document : {std::string(), std::string("{}"), Newer(SaveText())}) {
        Files::Write(File("Harbour.dat"), document);
        Preferences::SetString("CurrentSavegame", "Harbour");
        LoadAgain();
        EXPECT_TRUE(Manager().SaveGame());
        EXPECT_NE(CurrentSlot(), "Harbour");
        EXPECT_TRUE(Files::Read(File("Harbour.dat")) == document);
    }
}

TEST_F(LoadingTest, ANewerStagingFileIsPutOutOfTheWayOfTheNextSave) {
    Files::Write(File("Harbour.tmp"), Newer(GameMarked("newer")));
    LoadAgain();
    Save("played on");
    EXPECT_EQ(BackupMarks(), Marks{"newer"});
}

TEST_F(LoadingTest, AnOlderSaveWithoutTheLaterManagersLoads) {
    std::string document = Edited(GameMarked("old"), R"("SaveFileVersion":20,)", "");
    for (const char* manager : {"MagicManager", "TradeManager", "DifficultyManager"})
        document = Edited(document, manager, "Unknown");
    Files::Write(File("Harbour.dat"), document);
    LoadAgain();
    EXPECT_EQ(Mark(), "old");
    EXPECT_TRUE(SavegameManager::IsRunning());
}

TEST_F(LoadingTest, NothingIsSavedOrStartedUntilALoadHasFinishedItsSwap) {
    Files::Write(File("Harbour.tmp"), GameMarked("later"));
    Manager().LoadLastGame();
    while (Manager().IsSwitchingGame()) {
        Manager().SaveGameAsync();
        EXPECT_FALSE(SavegameManager::IsSavingGame);
        EXPECT_FALSE(Manager().SaveGame());
        Manager().StartNewGame(false, true);
        Manager().LoadSavegameAsync();
        RunFrame();
    }
    EXPECT_EQ(Mark(), "later");
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "later");
}

TEST_F(LoadingTest, TheRatingIsAskedForOncePerDevice) {
    for (int start = 0; start < 2; ++start) {
        GameManager::Instance()->ShowRatingPrompt(0.5f);
        GameManager::Instance()->ShowRatingPrompt(0.5f);
        RunSeconds(1);
        EXPECT_EQ(Device().ReviewRequests, 1);
        Restart();
    }
}

TEST_F(LoadingTest, AMailNeedsAnAddressAndItsTextCannotBreakTheLink) {
    GameManager& game = *GameManager::Instance();
    game.SendMail();
    game.SupportAddress = "help@example.org";
    game.SendMailRaw("a b&cc=x", std::nullopt);
    game.SendMailRaw("s", "");
    EXPECT_EQ(Device().OpenedLinks,
              (Marks{"mailto:help@example.org?subject=a+b%26cc%3Dx", "mailto:help@example.org?subject=s&body="}));
}

}  // namespace
}  // namespace rz
