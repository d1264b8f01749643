/*
 * Drives the slot list through the bindings of the savegame dialog and then compares three views
 * of the outcome: the rows listed, the marks inside the files on disk and the messages shown. The
 * tests start with a slot called Harbour, which is the current one and holds the mark "saved". A
 * slot is one name shared by a .dat file, a .tmp file and a folder ending in " Backups", so the
 * tests leave out or block each of these in turn. Refused disk changes are set up on Drive before
 * the command runs, and a mark tells whose content ended up where.
 */
#include "core/save/SaveTest.h"

namespace rz {
namespace {

class SlotsTest : public SaveTest {
protected:
    // Takes two events on one node: the first hands over the typed text, the second applies it.
    // SlotCommandsWaitForTheRunningSave sends them separately to get a save in between.
    static void Rename(std::string_view slot, std::string typed) {
        LiveBindingNode& field = Node(RowOf(slot) + "OnNameChange");
        field.InvokeEventWithStringParameter(std::move(typed));
        field.InvokeEvent();
    }

    // The file picked is also the file written, because the assignment to FileToPick yields the
    // path for the write. The new slot's name comes from fileName, its content from the mark
    // "imported".
    static void ImportAsSlot(std::string_view fileName) {
        Files::CreateFolder(File("Downloads"));
        Files::Write(*(Device().FileToPick = File("Downloads") / fileName), GameMarked("imported"));
        Fire("Savegame/OnImportGame");
    }
};

TEST_F(SlotsTest, TheListHasEverySlotUnderItsWholeName) {
    // Only the last extension is cut off, so my.data.dat gives my.data and a.tmp.b.dat keeps its
    // inner .tmp. A lone .tmp makes a slot, a .dat and .tmp of one name make a single row, and a
    // bare .dat or another extension makes none.
    for (const char* file : {"my.data.dat", "a.tmp.b.dat", "Staged.tmp", "Both.dat", "Both.tmp", "notes.txt", ".dat"})
        Files::Write(File(file), GameMarked(file));
    // Harbour stays in the expected list without its file, because the current slot is listed even
    // before it has been saved.
    Files::Delete(File("Harbour.dat"));
    EXPECT_EQ(ListedSlots(), (Marks{"Both", "Harbour", "Staged", "a.tmp.b", "my.data"}));

    Fire(RowOf("my.data") + "OnLoad");
    Settle();
    EXPECT_EQ(Mark(), "my.data.dat");
}

// A failure on one slot's folder costs that row its count and nothing else: Harbour still reports
// its backup, the dialog stays open and no error surfaces.
TEST_F(SlotsTest, ASlotWhoseBackupsFolderCannotBeMadeListsNone) {
    Files::Write(File("Cove.dat"), GameMarked("cove"));
    WriteBackup("Harbour", GameMarked("backup"));
    // Reason is the error that a refused change reports, while FailOn picks the change and the
    // path it hits.
    Drive.Reason = std::errc::no_space_on_device;
    Drive.FailOn(Change::MakeFolder, "Cove Backups");
    EXPECT_EQ(Node(RowOf("Cove") + "BackupCount").LastStringValue, "0");
    EXPECT_EQ(Node(RowOf("Harbour") + "BackupCount").LastStringValue, "1");
    EXPECT_EQ(UIManager::Instance()->OpenDialogIdentifier, EnumDialog::Savegame);
    EXPECT_FALSE(ShowsError());
    EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
}

TEST_F(SlotsTest, ARenamedSlotTakesItsBackupsAndOpensAtTheNextStart) {
    WriteBackup("Harbour", GameMarked("backup"));
    // The slash and the colon are dropped while the dots stay, so "../Quiet: Bay" becomes "..Quiet
    // Bay" and the typed name cannot lead out of the save folder.
    Rename("Harbour", "../Quiet: Bay");
    EXPECT_EQ(ListedSlots(), Marks{"..Quiet Bay"});
    EXPECT_EQ(BackupMarks("..Quiet Bay"), Marks{"backup"});

    // This mark exists only in memory until the restart. Finding it again under the new name, with
    // no Harbour row beside it, shows that the game kept saving to the renamed slot.
    Mark() = "played on";
    Restart();
    EXPECT_EQ(Mark(), "played on");
    EXPECT_EQ(ListedSlots(), Marks{"..Quiet Bay"});
}

TEST_F(SlotsTest, NoSlotTakesOnTheBackupsOfADeletedOne) {
    Files::Write(File("Gone.dat"), GameMarked("gone"));
    WriteBackup("Gone", GameMarked("gone's backup"));
    // Deleting a slot leaves its backups on disk, so from here on "Gone" has no row but its folder
    // still holds the name.
    Fire(RowOf("Gone") + "OnDelete");
    WriteBackup("Harbour", GameMarked("harbour's backup"));

    Rename("Harbour", "Gone");
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::AllOf(testing::StartsWith(Titled("NameHasBackups")),
                                                                    testing::HasSubstr("Gone"))));
    EXPECT_EQ(ListedSlots(), Marks{"Harbour"});
    EXPECT_EQ(BackupMarks("Harbour"), Marks{"harbour's backup"});
    EXPECT_EQ(BackupMarks("Gone"), Marks{"gone's backup"});

    // Nor does a clone or an import take the name; an empty folder of backups only gives way.
    Fire(RowOf("Harbour") + "OnClone");
    // Instead of refusing, an import moves on to a numbered name: Gone.dat arrives as "Gone 2",
    // just as the clone became "Harbour 2".
    ImportAsSlot("Gone.dat");
    Files::CreateFolder(File("Cove Backups"));
    Rename("Harbour", "Cove");
    EXPECT_EQ(ListedSlots(), (Marks{"Cove", "Gone 2", "Harbour 2"}));
    EXPECT_EQ(BackupMarks("Cove"), Marks{"harbour's backup"});
    EXPECT_EQ(BackupMarks("Gone"), Marks{"gone's backup"});
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
}

// Three things can stand where the backups have to go. A folder with anything in it refuses the
// name with a message, a plain file refuses it silently, and an empty folder is replaced.
TEST_F(SlotsTest, ANameIsFreeOnlyWhereTheSlotsBackupsCanMove) {
    WriteBackup("Harbour", GameMarked("harbour's backup"));
    Files::CreateFolder(File("Bay Backups/kept by hand"));
    Files::Write(File("Reef Backups"), "a file");
    Files::CreateFolder(File("Cove Backups"));
    Rename("Harbour", "Bay");
    EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::AllOf(testing::StartsWith(Titled("NameHasBackups")),
                                                                    testing::HasSubstr("Bay"))));
    Rename("Harbour", "Reef");
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
    // Looking up the Harbour row again relies on both earlier renames having been refused.
    Rename("Harbour", "Cove");
    EXPECT_FALSE(ShowsError());
    EXPECT_EQ(ListedSlots(), Marks{"Cove"});
    EXPECT_EQ(BackupMarks("Cove"), Marks{"harbour's backup"});
    EXPECT_TRUE(Files::FolderExists(File("Bay Backups/kept by hand")));
    EXPECT_EQ(Files::Read(File("Reef Backups")), "a file");
}

TEST_F(SlotsTest, ANameThatIsUnusableOrTakenIsRefused) {
    Files::Write(File("Cove.dat"), GameMarked("cove"));
    Files::Write(File("Staged.tmp"), GameMarked("staged"));
    Files::Delete(File("Harbour.dat"));
    // In order: nothing, blanks, only forbidden characters, the slot's own name in capitals, a
    // slot that has just a .tmp, the current slot without a file, and a name too long. The
    // comparisons ignore case. With 250 letters, ".dat" makes 254 but " Backups" makes 258, past
    // the 255 bytes that common file systems allow.
    for (const std::string& name : Marks{"", "  ", "/:", "COVE", "staged", "harbour", std::string(250, 'x')}) {
        Rename("Cove", name);
        RunFrames();
        EXPECT_EQ(ListedSlots(), (Marks{"Cove", "Harbour", "Staged"})) << name;
    }
    EXPECT_EQ(MarkIn(File("Staged.tmp")), "staged");
}

TEST_F(SlotsTest, AFailedRenameLeavesTheSlotWhole) {
    // Backs the preferences with a file on the same drive, so that recording the current slot can
    // be refused like any other step.
    Preferences::Open(File("preferences"));
    Manager().SetCurrentSavegame(Savegame("Harbour"));
    // With this the slot has all its parts, .dat, .tmp and backups, and each pass refuses the move
    // of one of them or the record. Whatever had moved before the refusal must be back afterwards.
    Files::Write(File("Harbour.tmp"), GameMarked("staged"));
    WriteBackup("Harbour", GameMarked("backup"));
    // The last is the record of the slot that the next start opens.
    for (const char* refused : {"Bay.dat", "Bay.tmp", "Bay Backups", "preferences"}) {
        Drive.FailOn(Change::Rename, refused);
        Savegame slot("Harbour");
        slot.NewName = "Bay";
        EXPECT_THROW(slot.ApplyNewName(), Error);
        EXPECT_EQ(slot.Name, "Harbour");
        EXPECT_TRUE(slot.FileExists() && slot.TempFileExists()) << refused;
        EXPECT_FALSE(Savegame("Bay").AnyFileExists()) << refused;
        EXPECT_EQ(BackupMarks(), Marks{"backup"}) << refused;
        // Opening the file again makes the check below look at what was stored, not at what was
        // left in memory.
        Preferences::Open(File("preferences"));
        EXPECT_EQ(CurrentSlot(), "Harbour") << refused;
    }
}

TEST_F(SlotsTest, ADiskThatRefusesAChangeToTheSlotsIsToldOfAndTheGameGoesOn) {
    Preferences::Open(File("preferences"));
    Manager().SetCurrentSavegame(Savegame("Harbour"));
    Files::Write(File("Cove.dat"), GameMarked("cove"));
    const FilePath backup = WriteBackup("Harbour", GameMarked("backup"));
    // Returns a function instead of renaming at once, because the table is built before the loop
    // sets up the refusal that the command has to meet.
    const auto rename = [](std::string_view slot) { return [slot] { Rename(slot, "Bay"); }; };
    // The backup commands act on the slot whose backups are open, so the Harbour row has to be
    // opened first.
    const auto inBackups = [](const char* command) {
        return [command] {
            Fire(RowOf("Harbour") + "OnShowBackups");
            Fire(fmt::format("Savegame/{}", command));
        };
    };
    // Each row holds a label, the error, the kind of change and path refused, the command, and the
    // title of the message expected.
    const std::tuple<const char*, std::errc, Change, const char*, std::function<void()>, const char*> commands[] = {
        {"rename on a full disk", std::errc::no_space_on_device, Change::Write, "Bay.dat", rename("Harbour"),
         "NotRenamed"},
        {"rename in a folder closed to writing", std::errc::read_only_file_system, Change::Rename, "Bay",
         rename("Cove"), "NotRenamed"},
        {"rename that cannot be recorded", std::errc::no_space_on_device, Change::Write, "preferences",
         rename("Harbour"), "NotRenamed"},
        {"delete a slot", std::errc::permission_denied, Change::Remove, "Cove",
         [] { Fire(RowOf("Cove") + "OnDelete"); }, "SlotNotDeleted"},
        {"delete a backup", std::errc::permission_denied, Change::Remove, "Backups", inBackups("Backups/0/OnDelete"),
         "BackupNotDeleted"},
        {"delete all backups", std::errc::read_only_file_system, Change::Remove, "Backups",
         inBackups("OnDeleteAllBackups"), "BackupNotDeleted"},
    };
    for (const auto& [name, reason, change, refused, command, told] : commands) {
        SCOPED_TRACE(name);
        Drive.Reason = reason;
        Drive.FailOn(change, refused);
        command();
        // The preferences, refused, are told of too.
        EXPECT_THAT(TakeMessages(), testing::Contains(testing::StartsWith(Titled(told))));
        EXPECT_TRUE(SavegameManager::IsRunning());
        EXPECT_FALSE(ShowsError());
        EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
        Fire("Savegame/OnCloseBackups");
        EXPECT_EQ(ListedSlots(), (Marks{"Cove", "Harbour"}));
        EXPECT_EQ(BackupMarks(), Marks{"backup"});
        EXPECT_EQ(CurrentSlot(), "Harbour");
        // The refusal has to end before the save, which writes to Harbour and would otherwise fail
        // too. Saving here also shows that the game still works after each failure.
        Drive.Fails = {};
        Save("saved");
    }
    EXPECT_EQ(MarkIn(File("Cove.dat")), "cove");
    EXPECT_TRUE(Files::Exists(backup));
}

TEST_F(SlotsTest, AFileThatIsNoSaveOfThisVersionMakesNoSlot) {
    const std::string newer = Edited(GameMarked("newer"), R"("SaveFileVersion":20)", R"("SaveFileVersion":21)");
    // The save cut off after 200 characters counts as no save, while a complete one whose version
    // is raised from 20 to 21 gets a message of its own.
    const std::pair<std::string, const char*> documents[] = {
        {"Dear friend, ...", "ImportNotASave"},
        {"", "ImportNotASave"},
        {"[1,2]", "ImportNotASave"},
        {R"({"Letter":"Dear friend"})", "ImportNotASave"},
        {GameMarked("cut off").substr(0, 200), "ImportNotASave"},
        {newer, "ImportNewer"},
    };
    Files::CreateFolder(File("Downloads"));
    for (const auto& [document, message] : documents) {
        Files::Write(*(Device().FileToPick = File("Downloads") / "letter.txt"), document);
        Fire("Savegame/OnImportGame");
        EXPECT_THAT(TakeMessages(), testing::ElementsAre(testing::StartsWith(Titled(message)))) << document;
        EXPECT_EQ(ListedSlots(), Marks{"Harbour"}) << document;
        EXPECT_TRUE(Files::Read(File("Downloads/letter.txt")) == document);
    }
    EXPECT_EQ(Mark(), "saved");
    EXPECT_FALSE(ShowsError());
}

TEST_F(SlotsTest, ASaveThatAnEditorKeptInUtf16ImportsAsASlot) {
    Files::CreateFolder(File("Downloads"));
    // A UTF-16 save has a different byte pattern from the others, yet it must not be turned away
    // as ImportNotASave; an empty message list shows that it was not.
    Files::Write(*(Device().FileToPick = File("Downloads") / "Wide.dat"), Widened(GameMarked("wide")));
    Fire("Savegame/OnImportGame");
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
    EXPECT_EQ(MarkIn(File("Wide.dat")), "wide");
}

TEST_F(SlotsTest, ClonesAndImportsTakeTheFirstNameThatIsFreeInEveryWay) {
    // Numbers are taken in three ways: 2 by a .dat in lower case, 3 by a lone .tmp, and 4 by the
    // current slot, which has no file.
    Files::Write(File("Isle 7.tmp"), GameMarked("isle"));
    Files::Write(File("isle 2.dat"), "two");
    Files::Write(File("Isle 3.tmp"), "three");
    Manager().SetCurrentSavegame(Savegame("Isle 4"));

    // The clone drops the 7 and counts up from "Isle 2", so 5 is the first free name. A slot with
    // only a .tmp is cloned as a .tmp.
    Fire(RowOf("Isle 7") + "OnClone");
    EXPECT_EQ(MarkIn(File("Isle 5.tmp")), "isle");
    EXPECT_FALSE(Files::Exists(File("Isle 5.dat")));

    ImportAsSlot("Isle 4.dat");
    ImportAsSlot("Pirate's <Rest>.v2.bak");
    ImportAsSlot("???.dat");
    EXPECT_EQ(MarkIn(File("Isle 6.dat")), "imported");
    EXPECT_EQ(MarkIn(File("Pirates Rest.v2.dat")), "imported");
    EXPECT_EQ(ListedSlots().size(), 9u);
    EXPECT_EQ(Mark(), "saved");
}

TEST_F(SlotsTest, SlotCommandsWaitForTheRunningSave) {
    // No frame runs between starting the save and invoking the command, so the command meets a
    // save still under way. The new mark then tells whether it waited: a copy made too early would
    // hold the older one.
    const auto whileSaving = [](const std::string& command, std::string mark) {
        Mark() = std::move(mark);
        Manager().SaveGameAsync();
        Node(command).InvokeEvent();
    };
    whileSaving(RowOf("Harbour") + "OnClone", "cloned");
    EXPECT_EQ(MarkIn(File("Harbour 2.dat")), "cloned");

    whileSaving("Game/OnShareSavegame", "shared");
    EXPECT_EQ(MarkIn(Device().Shared.at(0).File), "shared");

    const std::string row = RowOf("Harbour");
    // The name is typed beforehand, so only the event that applies it falls into the save.
    Node(row + "OnNameChange").InvokeEventWithStringParameter("Bay");
    whileSaving(row + "OnNameChange", "renamed");
    Settle();
    EXPECT_EQ(ListedSlots(), (Marks{"Bay", "Harbour 2"})) << "the save brought the old name back";

    const std::string load = RowOf("Bay") + "OnLoad";
    Manager().SaveGameAsync();
    RunFrames();
    // The mark changes after the save has begun. Loading the current slot must therefore save once
    // more, or the load would bring back the older mark.
    Mark() = "reloaded";
    Fire(load);
    Settle();
    EXPECT_EQ(Mark(), "reloaded");
}

// Loading another slot first saves the game being left. When that write is refused the switch is
// called off, so the unsaved progress stays in play, and one exception is reported.
TEST_F(SlotsTest, ThePlayerStaysWhenTheGameBeingLeftCannotBeSaved) {
    Files::Write(File("Cove.dat"), GameMarked("cove"));
    Drive.FailOn(Change::Write, "Harbour");
    Fire(RowOf("Cove") + "OnLoad");
    Settle();
    EXPECT_EQ(CurrentSlot(), "Harbour");
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(SlotsTest, DeletingSparesTheCurrentSlotTheBackupsAndTheNextRow) {
    Files::Write(File("Cove.dat"), "cove");
    Files::Write(File("Cove.tmp"), "cove");
    Files::Write(File("Reef.dat"), "reef");
    WriteBackup("Cove", GameMarked("backup"));
    // The current slot refuses deletion; Harbour.dat is checked further down.
    Fire(RowOf("Harbour") + "OnDelete");

    // The node is fetched once and fired twice, like a double click. After the first event the
    // rows move up, and the second must not delete Reef, which follows Cove.
    LiveBindingNode& button = Node(RowOf("Cove") + "OnDelete");
    button.InvokeEvent();
    button.InvokeEvent();
    EXPECT_EQ(ListedSlots(), (Marks{"Harbour", "Reef"}));
    EXPECT_EQ(MarkIn(File("Harbour.dat")), "saved");
    EXPECT_EQ(BackupMarks("Cove"), Marks{"backup"});
}

TEST_F(SlotsTest, PruningKeepsTheTenNewestBackups) {
    Marks marks;
    // The marks run from "0", the oldest, to "11", the newest.
    for (int i = 0; i < 12; ++i) WriteBackup("Harbour", GameMarked(marks.emplace_back(std::to_string(i))));
    const std::string row = RowOf("Harbour");
    Fire(row + "OnShowBackups");
    Fire("Savegame/OnDeleteOldBackups");
    // Pruning leaves 2 to 11. Row 0 shows the newest backup, so this removes 11 and leaves 2 to
    // 10, which is the range from begin + 2 to end - 1.
    Fire("Savegame/Backups/0/OnDelete");
    EXPECT_EQ(BackupMarks(), Marks(marks.begin() + 2, marks.end() - 1));

    Fire("Savegame/OnDeleteAllBackups");
    Fire("Savegame/OnCloseBackups");
    EXPECT_EQ(BackupMarks(), Marks{});
    EXPECT_EQ(Node(row + "BackupCount").LastStringValue, "0");
}

}  // namespace
}  // namespace rz
