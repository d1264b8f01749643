/*
 * Checks what reaches the disk when a running game is saved, backed up, replaced or interrupted. A
 * typical case sets a mark in the live game, triggers a save and reads the mark back from the
 * slot's files, which shows whose state landed where. The hook `Drive.Fails` serves both to refuse
 * changes to the disk and, by returning false, merely to record them. It stays in force until it
 * is cleared, so cases that go on to load or save successfully clear it first.
 */
#include <filesystem>
#include <functional>

#include "core/save/SaveTest.h"
#include "platform/system/Log.h"

namespace rz {
namespace {

using SavingTest = SaveTest;

TEST_F(SavingTest, ABurstOfActionsMakesOneSaveWithAllOfThem) {
    int writes = 0;
    // Only counts: the sum is never below zero, so nothing fails. The disk asks once per `Write`,
    // though it writes the bytes in two steps, so one save counts as one.
    Drive.Fails = [&](Change change, const FilePath&) { return (writes += change == Change::Write) < 0; };
    GameManager::OnPlayerAction(0.5f);
    RunSeconds(0.1);
    // Changed after the first request, so the save must take the state at the time of writing, not
    // of asking.
    Mark() = "second action";
    GameManager::OnPlayerAction(0.5f);
    GameManager::OnPlayerAction();
    RunSeconds(0.3);
    EXPECT_EQ(writes, 0);

    RunSeconds(2);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "second action");
    EXPECT_FALSE(Files::Exists(File("Harbour.tmp")));
    EXPECT_FALSE(SavegameManager::IsSavingGame);
}

TEST_F(SavingTest, ASaveIsFlushedBeforeItTakesThePlaceOfTheLast) {
    std::vector<std::pair<Change, std::string>> changes;
    Drive.Fails = [&](Change change, const FilePath& path) {
        // Changes to the data folder itself are left out, so that only those to the files are
        // compared.
        if (path != Files::DataFolder()) changes.emplace_back(change, path.filename());
        return false;
    };
    const decltype(changes) expected{
        {Change::Write, "Harbour.tmp"}, {Change::Flush, "Harbour.tmp"}, {Change::Rename, "Harbour.dat"}};

    Manager().SaveGame();
    EXPECT_EQ(std::exchange(changes, {}), expected);
    Manager().SaveGameAsync();
    Settle();
    EXPECT_EQ(changes, expected);
}

TEST_F(SavingTest, AFailedWriteKeepsTheLastSaveAndAFailedSwapKeepsBoth) {
    // `Staging` is the mark expected in Harbour.tmp after the failure, `Loaded` the one in the
    // game after the next start. When only the rename fails, the staged file is already complete,
    // and loading prefers it to the older save.
    const struct {
        Change Failure;
        const char* Staging;
        const char* Loaded;
    } cases[] = {{Change::Write, "missing", "saved"},
                 {Change::Flush, "missing", "saved"},
                 {Change::Rename, "unsaved", "unsaved"}};
    for (const bool isDirect : {true, false}) {
        for (const auto& [failure, staging, loaded] : cases) {
            SCOPED_TRACE(fmt::format("direct {}, failure {}", isDirect, static_cast<int>(failure)));
            Save("saved");
            Mark() = "unsaved";
            Drive.FailOn(failure, "Harbour");
            isDirect ? void(Manager().SaveGame()) : Manager().SaveGameAsync();
            Settle();

            EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
            EXPECT_EQ(MarkIn(File("Harbour.tmp")), staging);
            EXPECT_EQ(TakeExceptions().size(), 1u);
            EXPECT_TRUE(ShowsError());
            EXPECT_FALSE(SavegameManager::IsSavingGame);

            Drive.Fails = {};
            // Also brings the game out of its error state, in which the next round's `Save` would
            // not go through.
            LoadAgain();
            EXPECT_EQ(Mark(), loaded);
        }
    }
}

TEST_F(SavingTest, ASaveWithoutRoomKeepsTheLastOneAndSaysSoOnceAWhile) {
    // `std::errc` has no name for an exceeded quota, hence the cast.
    const std::errc reasons[] = {std::errc::no_space_on_device, std::errc::read_only_file_system,
                                 std::errc::permission_denied, static_cast<std::errc>(EDQUOT)};
    const auto failingActions = [&] {
        Drive.FailOn(Change::Write, "Harbour");
        // Each round fails a delayed save and then a direct one, yet all three rounds together may
        // tell one message at most.
        for (int action = 0; action < 3; ++action) {
            Mark() = fmt::format("unsaved {}", action);
            GameManager::OnPlayerAction(0.5f);
            RunSeconds(1);
            Manager().SaveGame();
        }
        return TakeMessages();
    };
    for (const std::errc reason : reasons) {
        SCOPED_TRACE(std::make_error_code(reason).message());
        Save("saved");
        Drive.Reason = reason;
        const Marks told = failingActions();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told[0], testing::StartsWith(Titled("SaveNoRoom")));
        EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
        EXPECT_FALSE(Files::Exists(File("Harbour.tmp")));
        // A failure with one of these reasons leaves the game running, unlike the failures without
        // a reason in the test above, which bring up the error dialog.
        EXPECT_TRUE(SavegameManager::IsRunning());
        EXPECT_FALSE(ShowsError());
        EXPECT_THAT(TakeExceptions(), testing::IsEmpty());

        // Told again once a while has passed, or once a save succeeded in between.
        EXPECT_THAT(failingActions(), testing::IsEmpty());
        Time::Pass(20 * 60);
        EXPECT_EQ(failingActions().size(), 1u);
        Drive.Fails = {};
        // The success makes the message due again without any time passing. `Save("saved")` at the
        // top of the loop does the same for the next reason.
        Save("saved again");
        EXPECT_EQ(failingActions().size(), 1u);
        Drive.Fails = {};
        Drive.Reason.reset();
    }
}

TEST_F(SavingTest, LeavingAtAnyStageOfABackgroundSaveKeepsTheLastAction) {
    Application& application = Application::Current();
    for (int frames = 0; frames < 4; ++frames) {
        for (const bool isPause : {true, false}) {
            Manager().SaveGameAsync();
            RunFrames(frames);
            // Set while the background save may be at any stage, so leaving must write this newer
            // state at once, and the older save must not replace it later.
            Mark() = fmt::format("after {} frames, pause {}", frames, isPause);
            isPause ? application.SetPaused(true) : application.SetFocused(false);
            EXPECT_EQ(MarkIn(File("Harbour.dat")), Mark());
            EXPECT_EQ(GameTimeManager::IsOffline, isPause);

            isPause ? application.SetPaused(false) : application.SetFocused(true);
            Settle();
            EXPECT_EQ(MarkIn(File("Harbour.dat")), Mark()) << "the older save landed on top";
        }
    }

    Manager().SaveGameAsync();
    Mark() = "last";
    application.Quit();
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "last");
}

TEST_F(SavingTest, NothingIsSavedAfterAnErrorOrDuringTheReplay) {
    Mark() = "broken";
    Log::Exception(Error("Something went wrong"));
    GameManager::OnPlayerAction();
    GameManager::OnPlayerAction(0.2f);
    Application::Current().SetFocused(false);
    Settle();
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
    TakeExceptions();

    LoadAgain();
    // Coming back from the pause starts the replay. The pause may still save, but with the mark
    // "saved"; the new mark below must not reach the disk.
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(false);
    Mark() = "replaying";
    Application::Current().Quit();
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
}

TEST_F(SavingTest, BackupsOfOneSecondNeverShareAName) {
    Time::Simulate(DateTime::FromLocal({2031, 3, 5, 17, 42, 59}));
    for (const char* mark : {"a", "b", "c"}) {
        // The mark changes right after each call, so a backup must hold the state at its call. The
        // clock stands still, so later stamps move on by a second each: 17:42:59, 17:43:00,
        // 17:43:01.
        Mark() = mark;
        Manager().BackupGameAsync();
    }
    Manager().FinishRunningSaves();
    EXPECT_EQ(BackupMarks(), (Marks{"a", "b", "c"}));
    EXPECT_EQ(MarkIn(File("Harbour Backups/Harbour_31_03_05_17_43_01.bak")), "c");
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
}

TEST_F(SavingTest, NoWriteFollowsALinkOutOfTheDataFolder) {
    const FilePath outside = Files::DataFolder().string() + "-outside";
    std::filesystem::create_directory(outside);
    Files::Write(outside / "letter.txt", "dear");
    const FilePath backup = WriteBackup("Harbour", GameMarked("backup"));
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"Harbour.tmp", [] { Save("saved at once"); }},
        {"Harbour.tmp", [this] { Manager().SaveGameAsync(), Settle(); }},
        {"Harbour.dat", [] { Save("saved over a link"); }},
        {"Harbour.dat.part", [&] { Manager().LoadBackup(Savegame("Harbour"), backup); }},
        {"Harbour Backups/unfinished.part", [] { Manager().BackupGameAsync(), Manager().FinishRunningSaves(); }},
    };
    for (const auto& [link, write] : writes) {
        // The link takes the place of the very file that the operation is about to write, so a
        // write through it would change the letter.
        std::filesystem::remove(File(link));
        std::filesystem::create_symlink(outside / "letter.txt", File(link));
        write();
        Settle();
        EXPECT_EQ(Files::Read(outside / "letter.txt"), "dear") << link;
        EXPECT_FALSE(std::filesystem::is_symlink(File(link))) << link;
        EXPECT_FALSE(ShowsError()) << link;
    }
    // Restoring the backup was the last operation to replace the save; the background backup after
    // it leaves Harbour.dat alone.
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "backup");
    std::filesystem::remove_all(outside);
}

TEST_F(SavingTest, APendingSaveDoesNotFollowThePlayerIntoAnotherSlot) {
    Files::Write(File("Cove.dat"), GameMarked("cove"));
    const std::string cove = Files::Read(File("Cove.dat"));
    Mark() = "latest";
    GameManager::OnPlayerAction(0.0f);
    Manager().SwitchTo(Savegame("Cove"));
    // Losing the focus asks for a save in the middle of the switch. Cove's file must stay the same
    // to the byte, while the pending action still lands in Harbour.
    Application::Current().SetFocused(false);
    Settle();

    EXPECT_EQ(Mark(), "cove");
    EXPECT_EQ(Files::Read(File("Cove.dat")), cove);
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "latest");
}

TEST_F(SavingTest, ANewGameIsNotSavedWhileItIsBeingSetUp) {
    Manager().StartNewGame(false, true);
    EXPECT_FALSE(SavegameManager::IsSavingGame) << "the tutorial's first sheet asks for a save";
    Settle();
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
}

TEST_F(SavingTest, TheSlotToOpenNextIsOnTheDiskAtOnce) {
    Preferences::Open(File("preferences"));
    Manager().SetCurrentSavegame(Savegame("Cove"));
    // Opening the file again reads it afresh, so the slot is found only if it was written without
    // waiting for a later save of the preferences.
    Preferences::Open(File("preferences"));
    EXPECT_EQ(CurrentSlot(), "Cove");
}

/// Every way of writing or replacing a game is cut off at each of its changes to the disk in turn.
TEST_F(SavingTest, APowerCutAtAnyMomentLeavesAGameThatLoadsAndLosesNone) {
    const FilePath other = File("other.import");
    Files::Write(other, GameMarked("other"));
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"direct save", [] { Manager().SaveGame(); }},
        {"background save", [] { Manager().SaveGameAsync(); }},
        {"reset",
         [] {
             Manager().StartNewGame(true, false);
             Manager().SaveGame();
         }},
        {"ascension",
         [] {
             Manager().BackupGameAsync();
             Manager().StartNewGame(false, false);
             Manager().SaveGameAsync();
         }},
        {"restore", [&] { Manager().LoadBackup(Savegame("Harbour"), other); }},
        {"import", [&] { Manager().ImportSaveGame(other, false); }},
    };

    for (const auto& [name, operation] : operations) {
        bool wasCut = true;
        // Allows one more change each round until the operation gets through uncut. One that asks
        // the disk 3 times is cut with 0, 1 and 2 allowed, and the round with 3 ends the loop.
        for (int changesAllowed = 0; wasCut; ++changesAllowed) {
            SCOPED_TRACE(fmt::format("{}, cut after {} changes", name, changesAllowed));
            Files::Delete(File("Harbour Backups"));
            Save("precious");

            int changes = 0;
            // Once the allowance is used up, everything after it fails too, as on a disk without
            // power. Reads ask the same hook and count as well.
            Drive.Fails = [&](Change, const FilePath&) { return ++changes > changesAllowed; };
            Log::Guard(operation);
            RunUntilLive();
            // Background work must end before the count is judged and the disk works again, or its
            // last changes would escape the cut.
            Log::Guard([] { Manager().FinishRunningSaves(); });
            wasCut = changes > changesAllowed;
            Drive.Fails = {};
            TakeExceptions();

            Manager().LoadLastGame();
            RunUntilLive();
            ASSERT_TRUE(SavegameManager::IsRunning());
            ASSERT_EQ(CurrentSlot(), "Harbour");
            // Holds for an empty list too; a half-written backup would show as "unreadable" and
            // fail here.
            EXPECT_THAT(BackupMarks(), testing::Each("precious"));
            // A new game may have taken the slot, but only if a backup exists, which the line
            // above has shown to be the precious one.
            EXPECT_TRUE(Mark() == "precious" || !BackupMarks().empty());
        }
    }
}

}  // namespace
}  // namespace rz
