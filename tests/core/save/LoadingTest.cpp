/*
 * Starts the game on prepared files and checks which save opens, how much of the absence is
 * replayed and what is left on the disk. A test first writes saves, staging files, backups or
 * preferences into the data folder, or makes the drive refuse writes, and then brings the game
 * back by Restart, by LoadAgain or by Quit, Kill and Reopen in that order. Settle has to come
 * before checks on backups, as they may still be under way after the load. A game is recognised by
 * its mark. Saves are JSON text, so a damaged, older or newer one is made by replacing a piece of
 * it.
 */
#include <chrono>
#include <filesystem>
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
constexpr double YEAR = 365 * DAY;

// The tests rely on the game that the base fixture leaves running: slot "Harbour", saved with the
// mark "saved", with one island and no backups.
class LoadingTest : public SaveTest {
protected:
    // Relies on the exact text that the writer gives, without spaces, and on 20 as the current
    // version. When the version goes up, both numbers here and those in the other edits must
    // follow.
    static std::string Newer(std::string document) {
        return Edited(std::move(document), R"("SaveFileVersion":20)", R"("SaveFileVersion":21)");
    }

    /// Documents that must fail to load, each with what is wrong with it.
    static std::vector<std::pair<std::string, std::string>> DamagedDocuments() {
        const std::string sound = GameMarked("damaged");
        const auto damage = [&](const char* part, const char* replacement) {
            return std::pair<std::string, std::string>(replacement, Edited(sound, part, replacement));
        };
        // A centre of [8,8], say, becomes "Center":[500,500],"Was":[8,8]: the old numbers move to
        // a key of their own, so the text stays well-formed and the load must refuse it by its
        // content. The island index 1 is one past the end, as the game has one island. The 100,000
        // open brackets would exhaust the stack of a parser that recursed without a limit on
        // depth.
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
    // The first text is taken from a loaded game as well, so that both sides of the comparison
    // have been through a load and one more round must change nothing.
    Restart();
    const std::string first = SaveText();

    Restart();
    EXPECT_EQ(SaveText(), first);
    EXPECT_THAT(first, testing::HasSubstr(R"({"SaveFileVersion":20,"HasDevCheats":true,"GameTimeManager":)"));
    // Two texts would also match if both had lost the fish, so the stock is checked apart: most of
    // the 140 must still be there after the minute away.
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
    // Matches backup paths but not "Harbour.dat", so the save further down still goes through
    // while the drive keeps refusing.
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

TEST_F(LoadingTest, ASlotNamedNearTheFileSystemsLimitIsBackedUpUnderAShorterName) {
    // 240 bytes, and where the name must give way a character of two bytes begins one byte too early.
    const std::string name = std::string(232, 'x') + "\u00e4\u00e4xxxx";
    Manager().SetCurrentSavegame(Savegame(name));
    Save("long");
    Restart(7 * HOUR);
    Settle();
    EXPECT_FALSE(ShowsError());
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
    EXPECT_EQ(CurrentSlot(), name);
    ASSERT_EQ(BackupMarks(name), Marks{"long"});
    const FilePath backup = Files::List(File(name + " Backups"), ".bak").at(0).Path;
    // The 22 bytes are a stamp such as "_05_01_01_00_00_11" (18) and ".bak" (4). Within the usual
    // limit of 255 bytes that leaves 233 for the slot's name, but byte 233 is the first half of a
    // two-byte character, so the cut falls before it, at 232, and the file name has 254.
    EXPECT_EQ(backup.filename().string().size(), 232 + 22);
    EXPECT_EQ(Node(RowOf(name) + "BackupCount").LastStringValue, "1");
}

TEST_F(LoadingTest, AStartDeletesTheStagingFilesThatAStoppedSaveLeftAndNothingElse) {
    // A sibling of the data folder, reached from inside by the link made below. A clean-up that
    // followed links would delete the file written there. It lies beyond the data folder, so the
    // test removes it itself at the end.
    const FilePath outside = Files::DataFolder().string() + "-outside";
    std::filesystem::create_directory(outside);
    Files::CreateFolder(File("Harbour Backups"));
    const Marks leftovers{"Harbour.dat.part", "Cove 2.tmp.part", "Harbour Backups/unfinished.part",
                          "Harbour Backups/Harbour_30_06_15_12_00_00.bak.part"};
    // Near misses: a bare ".part", a ".part" that is not the last ending, an unknown name among
    // the backups, and a name that would match but lies behind a link.
    const Marks others{"Harbour.part", "movie.part", "Harbour.dat.part.txt", "Harbour Backups/notes.part",
                       "Linked Backups/unfinished.part"};
    std::filesystem::create_directory_symlink(outside, File("Linked Backups"));
    for (const Marks& files : {leftovers, others}) {
        for (const std::string& file : files) Files::Write(File(file), "half a save");
    }
    Restart();
    for (const std::string& file : leftovers) EXPECT_FALSE(Files::Exists(File(file))) << file;
    for (const std::string& file : others) EXPECT_TRUE(Files::Exists(File(file))) << file;
    EXPECT_EQ(Mark(), "saved");
    std::filesystem::remove_all(outside);
}

TEST_F(LoadingTest, TheGameDeletesNoBackupAndTheListGoesByTheFilesTimes) {
    // Stamped in the opposite order to their files' times, which the list goes by; one without a stamp.
    Files::CreateFolder(File("Harbour Backups"));
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int age = 1; age <= 12; ++age) {
        const FilePath backup = File(fmt::format("Harbour Backups/Harbour_05_01_01_00_00_{:02}.bak", 12 - age));
        Files::Write(backup, GameMarked(fmt::format("{} hours old", age)));
        // Set after the write, which would otherwise stamp the file with the present time.
        std::filesystem::last_write_time(backup, now - std::chrono::hours(age));
    }
    Files::Write(File("Harbour Backups/Harbour copy.bak"), GameMarked("copy"));
    std::filesystem::last_write_time(File("Harbour Backups/Harbour copy.bak"), now - std::chrono::hours(100));
    const auto names = [] {
        Marks found;
        for (const FileInfo& backup : Files::List(File("Harbour Backups"), ".bak"))
            found.push_back(backup.Path.filename().string());
        return found;
    };
    const Marks before = names();
    const std::string newer = Newer(GameMarked("newer"));
    for (int day = 0; day < 15; ++day) {
        Application::Current().Quit();
        Kill();
        // A later version's staging file goes into the backups, out of the way of the next save.
        if (day == 0) Files::Write(File("Harbour.tmp"), newer);
        Time::Pass(DAY);
        Reopen();
        Settle();
    }
    Marks after = names();
    // Each of the 15 starts came a day after the one before and took a backup, and the newer
    // staging file makes one more. With the 13 from before that is 29, which are the rows 0 to 28
    // below.
    EXPECT_EQ(after.size(), before.size() + 16);
    EXPECT_THAT(after, testing::IsSupersetOf(before));
    EXPECT_THAT(BackupMarks(), testing::Contains("newer"));

    // Restoring the oldest takes a backup of the game that it replaces, and keeps the one restored.
    Fire(RowOf("Harbour") + "OnShowBackups");
    const auto listed = [](int row) { return MarkIn(Manager().ShownBackupsOf->Backups.at(row).Path); };
    // Rows 0 to 14 are the daily backups. Then come the staging file from the first day, the
    // twelve aged files at 16 to 27 and the copy, 100 hours old, at 28.
    EXPECT_EQ(listed(15), "newer");
    EXPECT_EQ(listed(16), "1 hours old");
    EXPECT_EQ(listed(28), "copy");
    Fire("Savegame/Backups/28/OnLoad");
    Settle();
    EXPECT_EQ(Mark(), "copy");
    EXPECT_THAT(names(), testing::IsSupersetOf(after));

    // "All but the ten newest" deletes what the list shows last.
    after = names();
    Fire(RowOf("Harbour") + "OnShowBackups");
    Marks newest;
    for (int row = 0; row < 10; ++row)
        newest.push_back(Manager().ShownBackupsOf->Backups.at(row).Path.filename().string());
    Fire("Savegame/OnDeleteOldBackups");
    EXPECT_THAT(names(), testing::UnorderedElementsAreArray(newest));
    // The 29 and two from the restore: the game that was replaced, and the restored one, whose
    // last save lies so long ago that its load takes a backup as well.
    EXPECT_EQ(after.size(), 31u);
}

TEST_F(LoadingTest, ACalendarSetBackGivesNoAbsenceAndSetForwardAgainAtMostTheCap) {
    constexpr int TICKS_PER_SECOND = GameTimeManager::TICKS_PER_SECOND;
    int tick = GameTimeManager::CurrentTick;
    // A negative absence counts as none: the clock runs neither back nor forward.
    Restart(-YEAR);
    EXPECT_EQ(GameTimeManager::CurrentTick, tick);
    PlaySeconds(60);
    tick = GameTimeManager::CurrentTick;
    Restart(YEAR + DAY);
    EXPECT_EQ(GameTimeManager::CurrentTick - tick, 7 * DAY * TICKS_PER_SECOND);
}

TEST_F(LoadingTest, ACalendarThatRanAheadForOneStartLeavesTheNextAbsencesWhole) {
    Restart(YEAR);
    PlaySeconds(10);
    int tick = GameTimeManager::CurrentTick;
    Restart(-YEAR);
    EXPECT_EQ(GameTimeManager::CurrentTick, tick);
    tick = GameTimeManager::CurrentTick;
    // Had the moment a year ahead been kept as the latest one known, this day would lie before it
    // and count as no absence.
    Restart(DAY);
    EXPECT_EQ(GameTimeManager::CurrentTick - tick, DAY * GameTimeManager::TICKS_PER_SECOND);
}

TEST_F(LoadingTest, AfterTheCalendarWasSetBackStartsAMinuteApartTakeNoBackup) {
    // The first start after it may: it is another day than the last save.
    Restart(-30 * DAY);
    Settle();
    const size_t backups = BackupMarks().size();
    for (int start = 0; start < 3; ++start) {
        Restart(60);
        Settle();
    }
    EXPECT_EQ(BackupMarks().size(), backups);
}

TEST_F(LoadingTest, WhenThePreferencesNameNoSlotTheSlotSavedLastOpens) {
    // Changes the moment that the document itself gives for its save, not the time of its file.
    // Just the first match is replaced. The binary form can be negative, hence the optional sign
    // in the pattern.
    const auto savedAt = [](std::string document, double secondsFromNow) {
        const std::regex stamp(R"("offline_time":-?\d+)");
        const DateTime moment = DateTime::Now().AddSeconds(secondsFromNow);
        return std::regex_replace(document, stamp, fmt::format(R"("offline_time":{})", moment.ToBinary()),
                                  std::regex_constants::format_first_only);
    };
    // Written after "Harbour", but saved at earlier moments, or unloadable.
    Files::Write(File("Cove.dat"), savedAt(GameMarked("cove"), -HOUR));
    Files::Write(File("Staged.tmp"), savedAt(GameMarked("staged"), -DAY));
    // Dated a year ahead, it would win if the date alone counted; a save of a later version has to
    // be passed over.
    Files::Write(File("Future.dat"), Newer(savedAt(GameMarked("future"), 365 * DAY)));
    Files::Write(File("Wreck.dat"), GameMarked("wreck").substr(0, 100));
    Files::CreateFolder(File("outside"));
    Files::Write(File("outside/Evil.dat"), GameMarked("evil"));
    const Marks slots = ListedSlots();

    std::mt19937 random(7);
    std::string noise(100'000, ' ');
    for (char& byte : noise) byte = static_cast<char>(random());
    // Leaves the data folder and comes back into it by its name, so a slot name used as a path
    // would reach a file that does exist.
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

    // A save that an editor kept in UTF-16 is dated by what it holds, as any other.
    Files::Write(File("Wide.dat"), Widened(savedAt(GameMarked("wide"), HOUR)));
    Files::Delete(File("preferences.txt"));
    Preferences::Open(File("preferences.txt"));
    LoadAgain();
    EXPECT_EQ(Mark(), "wide");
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

        // A second refused write in the same run. The prompt was closed before it, so one that
        // opened again would show.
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
        // The premise of the test: the file on the disk still names the slot left behind, and a
        // start that obeyed it would open "Cove".
        ASSERT_EQ(CurrentSlot(), "Cove");
        Reopen();
        EXPECT_EQ(Mark(), "played last") << start;
        EXPECT_THAT(TakeMessages(), testing::Contains(testing::StartsWith(Titled("SettingsNotStored")))) << start;
    }
}

TEST_F(LoadingTest, ALongReplayShowsItsProgressAndCanBeSkipped) {
    // So few events a frame spread the replay over several frames. Otherwise it could finish in
    // one, and no progress could be seen to grow.
    LoadingManager::Instance()->MaxEventsPerFrame = 100;
    // The edge of the skip button: not at 8 hours exactly, but one second beyond.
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
        // Invoked in both rounds, also where the button is hidden. Skipping must leave the clock
        // where the replay had got to, and the loading screen goes with the next frame.
        Node("Loading/OnSkip").InvokeEvent();
        EXPECT_EQ(GameTimeManager::CurrentTick, tick);
        RunFrame();
        EXPECT_FALSE(UIManager::Instance()->LoadingScreen().IsActive());
    }
}

TEST_F(LoadingTest, TheLoadChoosesBetweenTheSaveAndItsStagingFile) {
    const std::string later = GameMarked("later");
    // A staging file that loads is preferred to the save and then takes its place under the save's
    // name.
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
        // The failed try may have built islands before it gave up; a count above 1 would mean that
        // they stayed beside those of the save.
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

        // A player action, a pause and return, and a direct save must all leave the file alone
        // while the error shows.
        GameManager::OnPlayerAction();
        Application::Current().SetPaused(true);
        Application::Current().SetPaused(false);
        EXPECT_FALSE(Manager().SaveGame());
        // Compared inside EXPECT_TRUE, so a failure does not print documents that can have 100,000
        // characters.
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
        // The round before left a new slot as the current one, so the preference is pointed back
        // at the file under test.
        Preferences::SetString("CurrentSavegame", "Harbour");
        LoadAgain();
        // Saving works at once, unlike after a damaged save, because the new game has a slot of
        // its own.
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
    // The comma goes with the version, or the object would begin with one and no longer be JSON.
    std::string document = Edited(GameMarked("old"), R"("SaveFileVersion":20,)", "");
    // Renamed, not removed, so the load has to cope with missing managers and also with a key that
    // it does not know, here three times over.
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
    // Tries each command in each frame of the switch. A save that got through could put the game
    // in memory over one of the files, and a new game would show by another mark at the end.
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
    // Unescaped, "&cc=x" would start a further field of the link. A missing body leaves the field
    // out, while an empty one gives "body=" with nothing after it.
    game.SendMailRaw("a b&cc=x", std::nullopt);
    game.SendMailRaw("s", "");
    EXPECT_EQ(Device().OpenedLinks,
              (Marks{"mailto:help@example.org?subject=a+b%26cc%3Dx", "mailto:help@example.org?subject=s&body="}));
}

}  // namespace
}  // namespace rz
