#include <optional>
#include <random>
#include <ranges>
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

TEST_F(LoadingTest, ABackupWithoutRoomIsToldAndTheReplayGoesOn) {
    Drive.Reason = std::errc::no_space_on_device;
    Drive.FailOn(Change::Write, "Backups");
    Restart(7 * HOUR);
    Settle();
    EXPECT_TRUE(SavegameManager::IsRunning());
    EXPECT_FALSE(GameTimeManager::IsOffline);
    EXPECT_FALSE(ShowsError());
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::StartsWith(Titled("BackupNoRoom"))));
    EXPECT_EQ(BackupMarks(), Marks{});
    Save("played on");
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "played on");
}

TEST_F(LoadingTest, TheBackupOfALongAbsenceKeepsTheTenNewestByTheStampsInTheirNames) {
    // Written newest first, so that the files' times say the opposite. Two digits of 99 are 1999.
    std::vector<std::string> stamps{"_2004_06_01_00_00_00", "_99_12_31_23_59_59"};
    for (int second = 0; second < 11; ++second) stamps.push_back(fmt::format("_05_01_01_00_00_{:02}", second));
    Files::CreateFolder(File("Harbour Backups"));
    for (const std::string& stamp : stamps | std::views::reverse)
        Files::Write(File("Harbour Backups/Harbour" + stamp + ".bak"), GameMarked(stamp));
    for (const char* undated : {"Harbour copy.bak", "Harbour_05_13_01_00_00_00.bak"})
        Files::Write(File("Harbour Backups") / undated, GameMarked(undated));
    const auto backups = [] {
        Marks names;
        for (const FileInfo& backup : Files::List(File("Harbour Backups"), ".bak"))
            names.push_back(backup.Path.filename().string());
        return names;
    };

    Restart(7 * HOUR);
    Settle();
    Marks kept = backups();
    EXPECT_EQ(kept.size(), 12u);
    EXPECT_THAT(kept, testing::Contains("Harbour copy.bak"));
    EXPECT_THAT(kept, testing::Contains("Harbour_05_13_01_00_00_00.bak"));
    for (const char* gone : {"Harbour_05_01_01_00_00_00.bak", "Harbour_05_01_01_00_00_01.bak",
                             "Harbour_99_12_31_23_59_59.bak", "Harbour_2004_06_01_00_00_00.bak"})
        EXPECT_THAT(kept, testing::Not(testing::Contains(gone)));
    EXPECT_THAT(BackupMarks(), testing::Contains("saved"));

    // With the clock set back, the backup just taken is the oldest by its stamp; it stays all the same.
    Time::Simulate(DateTime::FromLocal({2003, 3, 5, 17, 42, 9}));
    Restart(7 * HOUR);
    Settle();
    EXPECT_EQ(backups().size(), 13u);

    // The dialog lists them in that order, and "keep only the newest ten" spares what it cannot date.
    Fire(RowOf("Harbour") + "OnShowBackups");
    const auto listed = [](int row) { return Manager().ShownBackupsOf->Backups.at(row).Path.filename().string(); };
    EXPECT_EQ(listed(9), "Harbour_05_01_01_00_00_02.bak");
    EXPECT_THAT(listed(10), testing::StartsWith("Harbour_03_03_06_"));
    EXPECT_EQ(listed(12), "Harbour copy.bak");
    Fire("Savegame/OnDeleteOldBackups");
    EXPECT_EQ(backups().size(), 12u);
    EXPECT_THAT(Manager().ShownBackupsOf->Backups, testing::SizeIs(12));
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

TEST_F(LoadingTest, PreferencesThatCannotBeWrittenLeadToTheGameSavedLastAsTheMessageSays) {
    Files::Write(File("Cove.dat"), GameMarked("cove"));
    Files::Write(File("preferences.txt"), "CurrentSavegame=Cove\n");
    Preferences::Open(File("preferences.txt"));
    LoadAgain();
    ASSERT_EQ(Mark(), "cove");

    // Back to "Harbour", which the preferences no longer learn of.
    Drive.FailOn(Change::Write, "preferences");
    Fire(RowOf("Harbour") + "OnLoad");
    Settle();
    Time::Pass(60);
    Save("played last");
    for (int start = 0; start < 2; ++start) {
        Application::Current().Quit();
        Kill();
        Preferences::Open(File("preferences.txt"));
        ASSERT_EQ(CurrentSlot(), "Cove");
        Reopen();
        EXPECT_EQ(Mark(), "played last") << start;
        EXPECT_THAT(TakeMessages(), testing::Contains(testing::StartsWith(Titled("SettingsNotStored")))) << start;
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
        // A newer one is told of, with the name of its slot.
        const Marks told = TakeMessages();
        if (document.empty() || document == "{}") {
            EXPECT_THAT(told, testing::IsEmpty());
        } else {
            EXPECT_THAT(told, testing::ElementsAre(testing::AllOf(testing::StartsWith(Titled("SlotNewer")),
                                                                  testing::HasSubstr("Harbour"))));
        }
    }

    // The same from the slot list.
    Files::Write(File("Cove.dat"), Newer(GameMarked("cove")));
    const std::string cove = Files::Read(File("Cove.dat"));
    Fire(RowOf("Cove") + "OnLoad");
    Settle();
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::AllOf(testing::StartsWith(Titled("SlotNewer")),
                                                                    testing::HasSubstr("Cove"))));
    EXPECT_NE(CurrentSlot(), "Cove");
    EXPECT_TRUE(Files::Read(File("Cove.dat")) == cove);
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
