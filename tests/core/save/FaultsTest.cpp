#include <algorithm>
#include <map>

#include "core/save/FaultDisk.h"
#include "core/save/SaveTest.h"

namespace rz {
namespace {

using Fault = FaultDisk::Fault;

/// Each way of writing or replacing a game, with every change that it makes to the disk failed, cut short or cut off by
/// a power cut in turn. A new process must then find the game as it was or as it was meant to become.
class FaultsTest : public SaveTest {
protected:
    struct Flow {
        const char* Name;
        std::function<void()> Run;
        /// The marks that the game may have afterwards, besides "old".
        Marks Outcomes;
        /// The slots that may be current afterwards, besides "Harbour".
        Marks Slots;
        /// Whether the game may be a new one afterwards.
        bool MayStartOver = false;
        /// Readies the disk further before the fault is armed.
        std::function<void()> Setup = {};
    };

    FaultsTest() { Files::UseDisk(&Disk); }
    ~FaultsTest() override { Files::UseDisk(&Drive); }

    /// The slot "Harbour" saved as "old", with one backup "restorable" and a file to import; the running game is "new".
    void Prepare() {
        Disk.Disarm();
        // The last start may have a backup on its way.
        Manager().FinishRunningSaves();
        for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder())) Files::Delete(entry.path());
        Preferences::Open(File("preferences"));
        Manager().SetCurrentSavegame(Savegame("Harbour"));
        Save("old");
        Backup = WriteBackup("Harbour", GameMarked("restorable"));
        Files::Write(Picked, GameMarked("imported"));
        Mark() = "new";
    }

    /// Runs the flow with the fault armed; false if it never struck, as the flow made fewer changes.
    bool Strike(const Flow& flow, Fault fault, int at) {
        Prepare();
        if (flow.Setup) flow.Setup();
        Disk.Arm(fault, at, Files::DataFolder());
        Log::Guard(flow.Run);
        RunUntilLive();
        Log::Guard([] { Manager().FinishRunningSaves(); });
        const bool hasStruck = Disk.HasStruck();
        Log::Guard([] { Kill(); });
        fault == Fault::Crash ? Disk.Recover() : Disk.Disarm();
        TakeExceptions();

        // The next start.
        Preferences::Open(File("preferences"));
        Reopen();
        return hasStruck;
    }

    void ExpectOldOrNew(const Flow& flow) {
        ASSERT_TRUE(SavegameManager::IsRunning());
        EXPECT_FALSE(ShowsError());
        Marks slots = flow.Slots;
        slots.push_back("Harbour");
        EXPECT_THAT(slots, testing::Contains(CurrentSlot()));
        Marks outcomes = flow.Outcomes;
        outcomes.push_back("old");
        const bool hasStartedOver = flow.MayStartOver && !std::ranges::count(outcomes, Mark());
        if (!hasStartedOver) {
            EXPECT_THAT(outcomes, testing::Contains(Mark()));
        }

        // Whatever a game is replaced by, the game is in a backup first.
        // They stay where the dialog lists them: with a slot that has a file.
        Marks backups;
        for (const char* slot : {"Harbour", "Bay"}) {
            if (!Savegame(slot).AnyFileExists()) continue;
            const Marks marks = BackupMarks(slot);
            backups.insert(backups.end(), marks.begin(), marks.end());
        }
        EXPECT_THAT(backups, testing::Contains("restorable"));
        if (Mark() == "imported" || Mark() == "restorable" || hasStartedOver) {
            EXPECT_THAT(backups, testing::Contains("new"));
        }
        // A save or a backup that shows in the dialog is whole.
        EXPECT_THAT(backups, testing::Not(testing::Contains("unreadable")));
        for (const FileInfo& file : Files::List(Files::DataFolder(), ".dat")) {
            EXPECT_NE(MarkIn(file.Path), "unreadable") << file.Path;
        }
    }

    FaultDisk Disk;
    FilePath Backup;
    const FilePath Picked = File("picked.import");
};

TEST_F(FaultsTest, APowerCutTakesWhatWasNotFlushed) {
    Files::Write(File("kept"), "old");
    Files::Write(File("renamed"), "old");
    Disk.Arm(Fault::Crash, 1000, Files::DataFolder());
    Disk.Write(File("kept"), "unflushed");
    Disk.Write(File("empty"), "new");
    Disk.Flush(Files::DataFolder());
    Files::Write(File("flushed"), "new");
    Disk.Rename(File("flushed"), File("renamed"));
    Disk.Remove(File("kept"));
    Disk.Write(File("unflushed"), "new");
    Disk.Recover();

    EXPECT_EQ(Files::Read(File("kept")), "old");
    EXPECT_FALSE(Files::Exists(File("unflushed")));
    EXPECT_EQ(Files::Read(File("empty")), "");
    EXPECT_EQ(Files::Read(File("flushed")), "new");
    EXPECT_EQ(Files::Read(File("renamed")), "old");
}

TEST_F(FaultsTest, EveryChangeOfEveryWayToSaveOrReplaceAGameFailsInTurn) {
    const auto rename = [] {
        Savegame slot("Harbour");
        slot.NewName = "Bay";
        slot.ApplyNewName();
    };
    const Flow flows[] = {
        {"direct save", [] { Manager().SaveGame(); }, {"new"}, {}},
        {"staged save", [] { Manager().SaveGameAsync(); }, {"new"}, {}},
        {"backup", [] { Manager().BackupGameAsync(); }, {}, {}},
        {"import", [&] { Manager().ImportSaveGame(Picked, false); }, {"new", "imported"}, {}},
        {"import as a slot", [&] { Manager().ImportSaveGame(Picked, true); }, {}, {}},
        {"restore", [&] { Manager().LoadBackup(Savegame("Harbour"), Backup); }, {"new", "restorable"}, {}},
        {"rename", rename, {}, {"Bay"}},
        {"rename onto an empty folder of backups",
         rename,
         {},
         {"Bay"},
         false,
         [] { Files::CreateFolder(File("Bay Backups")); }},
        {"load after a long absence, keeping the newest backups",
         [] {
             Time::Pass(7 * 3600);
             Manager().LoadLastGame();
         },
         {},
         {},
         false,
         [] {
             for (int second = 0; second < 12; ++second)
                 Files::Write(File(fmt::format("Harbour Backups/Harbour_20_01_01_00_00_{:02}.bak", second)),
                              GameMarked("older"));
         }},
        {"reset",
         [] {
             Manager().StartNewGame(true, false);
             Manager().SaveGame();
         },
         {"new"},
         {},
         true},
    };
    const std::pair<Fault, const char*> faults[] = {
        {Fault::Fail, "fail"}, {Fault::CutShort, "cut short"}, {Fault::DiskFull, "disk full"}, {Fault::Crash, "crash"}};

    std::map<std::string, int> pointsPerFlow;
    for (const Flow& flow : flows) {
        for (const auto& [fault, faultName] : faults) {
            for (int at = 0;; ++at) {
                SCOPED_TRACE(fmt::format("{}, {} at change {}", flow.Name, faultName, at));
                // A power cut after the last change still takes what was not flushed.
                const bool hasStruck = Strike(flow, fault, at);
                if (hasStruck || fault == Fault::Crash) ++pointsPerFlow[flow.Name];
                ExpectOldOrNew(flow);
                if (HasFatalFailure() || !hasStruck) break;
            }
        }
    }
    for (const auto& [flow, points] : pointsPerFlow) RecordProperty(flow, points);
    // Each flow writes, flushes and renames at least once.
    EXPECT_EQ(pointsPerFlow.size(), std::size(flows));
    for (const auto& [flow, points] : pointsPerFlow) EXPECT_GE(points, 6) << flow;
}

}  // namespace
}  // namespace rz
