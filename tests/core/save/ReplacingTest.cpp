/*
 * Puts another game in the place of the running one, by reset, new game, import, restore or a
 * switch of slots, and checks that neither game is lost. A test marks the running game, gives the
 * command through the manager or a fired event, and lets Settle finish the work before it reads
 * the marks in memory, in "Harbour.dat" and in the backups. The running game is kept first, as a
 * save or a backup, and the other one is brought in after it. When a step fails, the running game
 * goes on or the error shows, and a save of it is still on the disk.
 */
#include "core/save/SaveTest.h"
#include "meta/ascension/AscensionManager.h"

namespace rz {
namespace {

constexpr double DAY = 24 * 3600;

/// The commands that put another game in the place of the running one.
class ReplacingTest : public SaveTest {
protected:
    void Import(std::string_view document) {
        Files::Write(*(Device().FileToPick = File("picked.import")), document);
        Fire("Game/OnImportSavegame");
        Settle();
    }

    void Restore(const std::string& slot, const FilePath& backup) {
        Manager().LoadBackup(Savegame(slot), backup);
        Settle();
    }
};

TEST_F(ReplacingTest, AResetKeepsSlotAndReputationAndANewGameLeavesBoth) {
    AscensionManager::Instance()->ActiveCustodians.Add(EnumCustodian::ExtraIslands);
    Mark() = "before reset";
    Fire("Game/Reset");
    Settle();
    EXPECT_EQ(CurrentSlot(), "Harbour");
    EXPECT_NE(Mark(), "before reset");
    EXPECT_TRUE(AscensionManager::Has(EnumCustodian::ExtraIslands));

    Mark() = "before new game";
    Fire("Savegame/OnStartNewGame");
    Settle();
    EXPECT_NE(CurrentSlot(), "Harbour");
    EXPECT_FALSE(AscensionManager::Has(EnumCustodian::ExtraIslands));
    // Both are with the old slot: the game that a new one replaces is backed up where it was
    // played, not in the new slot.
    EXPECT_EQ(BackupMarks(), (Marks{"before reset", "before new game"}));
}

TEST_F(ReplacingTest, AResetAfterAFailedLoadFirstCopiesTheSlotsFiles) {
    // Without "GlobalResources" the load fails, yet the mark can still be read, so the copies can
    // be told apart among the backups. Both files are spoiled, as a sound save would open in place
    // of the damaged staging file.
    Files::Write(File("Harbour.dat"), Edited(GameMarked("bad save"), "GlobalResources", "Lost"));
    Files::Write(File("Harbour.tmp"), Edited(GameMarked("bad staging"), "GlobalResources", "Lost"));
    LoadAgain();
    TakeExceptions();

    Fire("Game/Reset");
    Settle();
    Save("fresh");
    EXPECT_EQ(BackupMarks(), (Marks{"bad save", "bad staging"}));
}

TEST_F(ReplacingTest, NothingReplacesTheGameWhenItsBackupFails) {
    const FilePath other = File("other.import");
    Files::Write(other, GameMarked("other"));
    // The ascension asks for its backup itself and starts the new game right after, without
    // waiting, so StartNewGame has to heed a backup that fails later. The others each take their
    // backup as part of the one command.
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"reset", [] { Fire("Game/Reset"); }},
        {"new game", [] { Fire("Savegame/OnStartNewGame"); }},
        {"ascension",
         [] {
             Manager().BackupGameAsync();
             Manager().StartNewGame(false, false);
         }},
        {"restore", [&] { Manager().LoadBackup(Savegame("Harbour"), other); }},
        {"import", [&] { Manager().ImportSaveGame(other, false); }},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        Drive.FailOn(Change::Write, "Backups");
        command();
        // A player action leads to a save; while the failed command is pending it must not write
        // over the files checked below.
        GameManager::OnPlayerAction();
        Settle();

        EXPECT_EQ(Mark(), "saved");
        EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
        EXPECT_THAT(Files::List(File("Harbour Backups")), testing::IsEmpty());
        EXPECT_TRUE(ShowsError());
        EXPECT_EQ(TakeExceptions().size(), 1u);
        Drive.Fails = {};
        LoadAgain();
    }
}

TEST_F(ReplacingTest, RestoringAnOldBackupKeepsTheGameThatItReplaces) {
    const FilePath old = WriteBackup("Harbour", GameMarked("old"));
    // Loading it will write the backup of a new day within the second of the safety backup.
    Time::Pass(DAY / 2 + 60);
    Mark() = "running";
    // Starts a save and changes the game before it is done. The restore must not let this save
    // finish after its own write, or "running" would replace "old" in the file.
    Manager().SaveGameAsync();
    Mark() = "replaced";
    Restore("Harbour", old);

    EXPECT_EQ(Mark(), "old");
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "old") << "the running save landed on top";
    // "old" is there twice: the backup restored and the one that its load takes. "replaced" is the
    // safety backup. Written within one second, the two new ones need different names, or one
    // would be lost.
    EXPECT_EQ(BackupMarks(), (Marks{"old", "replaced", "old"}));
}

TEST_F(ReplacingTest, ARestoreIsNotUndoneByALeftoverStagingFile) {
    const FilePath backup = WriteBackup("Cove", GameMarked("chosen"));
    // A staging file that loads is preferred to the save, so this one has to move to the backups
    // before the restored game is opened.
    Files::Write(File("Cove.tmp"), GameMarked("leftover"));
    Mark() = "latest";
    Restore("Cove", backup);

    EXPECT_EQ(CurrentSlot(), "Cove");
    EXPECT_EQ(Mark(), "chosen");
    EXPECT_EQ(BackupMarks("Cove"), (Marks{"chosen", "leftover"}));
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "latest");
}

TEST_F(ReplacingTest, ABackupIsTheWayOutOfAFailedLoad) {
    WriteBackup("Harbour", GameMarked("sound"));
    Files::Write(File("Harbour.dat"), "{\"cut");
    LoadAgain();
    TakeExceptions();

    UIManager::Instance()->SavegameFallbackDialog().SetActive(true);
    Fire("Savegame/OnRefresh");
    // 2 marks a slot whose save does not load; a sound one has 0.
    EXPECT_EQ(Node("Savegame/Savegames/0/State").LastIntValue, 2);
    Fire("Savegame/Savegames/0/OnShowBackups");
    Fire("Savegame/Backups/0/OnLoad");
    Settle();
    EXPECT_EQ(Mark(), "sound");
    EXPECT_FALSE(ShowsError());
    // The damaged file is backed up too before it is replaced; "unreadable" stands for a file
    // whose mark cannot be read.
    EXPECT_EQ(BackupMarks(), (Marks{"sound", "unreadable"}));
}

TEST_F(ReplacingTest, AnImportBacksUpTheGameAndReplaysUnlessToldNotTo) {
    const std::string document = GameMarked("imported");
    const int tick = GameTimeManager::CurrentTick;
    // The document was made before these 600 seconds, so they are an absence for it, and the
    // import has to replay them.
    Time::Pass(600);
    Mark() = "replaced";
    Import(document);
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "imported");
    EXPECT_EQ(BackupMarks(), Marks{"replaced"});
    EXPECT_GE(GameTimeManager::CurrentTick, tick + 600 * GameTimeManager::TICKS_PER_SECOND);

    Fire("Game/OnTogglePreserveTimeOnImportSavegame");
    Import(document);
    // With the option switched, the document's own time is kept; the 2 seconds leave room for the
    // frames that Settle runs.
    EXPECT_NEAR(GameTimeManager::CurrentTick, tick, 2 * GameTimeManager::TICKS_PER_SECOND);
}

TEST_F(ReplacingTest, AnImportThatDoesNotLoadLeavesTheGameAsItWasAndSaysWhy) {
    const std::string strayCentre = Edited(GameMarked("damaged"), R"("Center":[)", R"("Center":[500,500],"Was":[)");
    const std::string newer = Edited(GameMarked("newer"), R"("SaveFileVersion":20)", R"("SaveFileVersion":21)");
    // Only what reads as a save of this version is tried, after the game has been saved; the rest touches nothing.
    const std::tuple<std::string, const char*, bool> documents[] = {{"a letter", "ImportNotASave", false},
                                                                    {"", "ImportNotASave", false},
                                                                    {strayCentre, "ImportNotASave", true},
                                                                    {newer, "ImportNewer", false}};
    // Each round adds a "!" so that memory and disk differ. The first two leave "saved" on the
    // disk; the third, which is tried, puts "saved!!!" there; the fourth plays on as "saved!!!!"
    // and leaves the disk at "saved!!!".
    for (const auto& [document, message, isTried] : documents) {
        const std::string onDisk = MarkIn(File("Harbour.dat"));
        Mark() += "!";
        const std::string mark = Mark();
        Import(document);
        EXPECT_TRUE(SavegameManager::IsRunning());
        EXPECT_EQ(Mark(), mark);
        EXPECT_EQ(MarkIn(File("Harbour.dat")), isTried ? mark : onDisk);
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::StartsWith(Titled(message))));
        EXPECT_TRUE(Files::Read(File("picked.import")) == document);
        // Loaded from there, it would put a foreign game into the slot.
        for (const FileInfo& backup : Files::List(File("Harbour Backups")))
            EXPECT_FALSE(Files::Read(backup.Path) == document);
    }
}

TEST_F(ReplacingTest, AFileThatCannotBeReadIsToldOfAndTouchesNothing) {
    Files::Write(File("picked.import"), GameMarked("imported"));
    Drive.FailOn(Change::Read, "picked");
    Mark() = "playing";
    for (const char* command : {"Game/OnImportSavegame", "Savegame/OnImportGame"}) {
        for (const FilePath& picked : {File("picked.import"), File("pulled out.dat")}) {
            SCOPED_TRACE(fmt::format("{} {}", command, picked.filename().string()));
            Device().FileToPick = picked;
            Fire(command);
            Settle();
            EXPECT_EQ(Mark(), "playing");
            EXPECT_TRUE(SavegameManager::IsRunning());
            EXPECT_FALSE(ShowsError());
            EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
            EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::StartsWith(Titled("ImportUnreadable"))));
            EXPECT_EQ(Node(RowOf("Harbour") + "State").LastIntValue, 0);
            EXPECT_EQ(ListedSlots(), Marks{"Harbour"});
            // Still "saved", not "playing": the picked file is read before the running game is
            // saved, so a failure there changes nothing on the disk.
            EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
            EXPECT_EQ(BackupMarks(), Marks{});
        }
    }
}

TEST_F(ReplacingTest, WithoutRoomForTheNewGameTheRunningOneGoesOn) {
    const FilePath backup = WriteBackup("Harbour", GameMarked("restorable"));
    Files::Write(File("picked.import"), GameMarked("imported"));
    // Each command is refused at the file that is to hold the other game: the staging file for an
    // import, a slot named after the picked file, the slot's own save for a restore and a numbered
    // slot for a copy. The ending ".part" is there because each is written under a passing name
    // first.
    const std::tuple<const char*, std::function<void()>, const char*> commands[] = {
        {"Harbour.tmp.part", [] { Manager().ImportSaveGame(File("picked.import"), false); }, "ImportNoRoom"},
        {"picked.dat.part", [] { Manager().ImportSaveGame(File("picked.import"), true); }, "ImportNoRoom"},
        {"Harbour.dat.part", [&] { Manager().LoadBackup(Savegame("Harbour"), backup); }, "RestoreNoRoom"},
        {"Harbour 2.dat.part", [] { Fire(RowOf("Harbour") + "OnClone"); }, "CopyNoRoom"},
    };
    Drive.Reason = std::errc::no_space_on_device;
    for (const auto& [refused, command, told] : commands) {
        SCOPED_TRACE(refused);
        Drive.FailOn(Change::Write, refused);
        Mark() = refused;
        command();
        Settle();
        EXPECT_EQ(Mark(), refused);
        EXPECT_TRUE(SavegameManager::IsRunning());
        EXPECT_FALSE(ShowsError());
        EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::StartsWith(Titled(told))));
        // Told again only after a save has found room.
        Drive.Fails = {};
        Save("saved");
    }
    EXPECT_EQ(ListedSlots(), Marks{"Harbour"});
}

TEST_F(ReplacingTest, ACommandThatFindsNoRoomIsToldEvenRightAfterAFailedSaveWas) {
    const FilePath backup = WriteBackup("Harbour", GameMarked("restorable"));
    Files::Write(File("picked.import"), GameMarked("imported"));
    Files::Write(File("Cove.dat"), GameMarked("cove"));
    Drive.Reason = std::errc::no_space_on_device;
    // Refuses every write wherever it goes, so the commands cannot get past the save of the
    // running game. Unlike in the test above, no save succeeds between the messages.
    Drive.Fails = [](Change change, const FilePath&) { return change == Change::Write; };
    Mark() = "unsaved";
    GameManager::OnPlayerAction();
    Settle();
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::StartsWith(Titled("SaveNoRoom"))));

    // Each stops at its first step, the save of the running game, and tells what it did not do, only that.
    const std::pair<std::function<void()>, const char*> commands[] = {
        {[&] { Manager().LoadBackup(Savegame("Harbour"), backup); }, "RestoreNoRoom"},
        {[] { Manager().ImportSaveGame(File("picked.import"), false); }, "ImportNoRoom"},
        {[] { Manager().ImportSaveGame(File("picked.import"), true); }, "ImportNoRoom"},
        {[&] { Manager().LoadBackup(Savegame("Harbour"), backup); }, "RestoreNoRoom"},
        {[] { Fire(RowOf("Cove") + "OnLoad"); }, "SwitchNoRoom"},
    };
    for (const auto& [command, told] : commands) {
        SCOPED_TRACE(told);
        command();
        Settle();
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::StartsWith(Titled(told))));
        EXPECT_EQ(Mark(), "unsaved");
        EXPECT_TRUE(SavegameManager::IsRunning());
    }
    EXPECT_FALSE(ShowsError());
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
    EXPECT_EQ(Manager().CurrentSavegame().Name, "Harbour");
    EXPECT_EQ(ListedSlots(), (Marks{"Cove", "Harbour"}));
}

TEST_F(ReplacingTest, NoSaveGetsBetweenAnImportsCopyAndItsLoad) {
    Files::Write(File("picked.import"), GameMarked("imported"));
    Manager().SaveGameAsync();
    Manager().ImportSaveGame(File("picked.import"), false);
    // An import lies in "Harbour.tmp" until it is loaded. A save let through in this time could
    // write the running game over it.
    while (Manager().IsSwitchingGame()) {
        GameManager::OnPlayerAction();
        Manager().SaveGame();
        RunFrames();
    }
    Settle();
    EXPECT_EQ(Mark(), "imported");
}

}  // namespace
}  // namespace rz
