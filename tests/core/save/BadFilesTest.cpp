#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "app/Inspection.h"
#include "core/save/SaveMutator.h"
#include "core/save/SavegameManager.h"
#include "empire/Empire.h"
#include "platform/scene/Frame.h"
#include "platform/system/Preferences.h"
#include "support/TestGame.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

/// Five small islands: every manager has something to say, and a load takes a moment.
constexpr double EMPIRE_SCALE = 0.05;
/// The damaged files of a run of the test, fewer where the sanitizers slow it down; RZ_BAD_FILES asks for more, and
/// RZ_BAD_FILES_SEED for others.
#ifdef __SANITIZE_ADDRESS__
constexpr int DAMAGED_FILES = 60;
#else
constexpr int DAMAGED_FILES = 200;
#endif
/// How often the player leaves a failed load through the slot dialog, by another slot or by a backup.
constexpr int WAY_OUT_EVERY = 8;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// A late game, damaged in every way, is loaded and imported. Each either loads or shows the error dialog, from which
/// the player gets to another slot or a backup, and no file of the player's changes on the way.
class BadFilesTest : public TestGame {
protected:
    BadFilesTest() {
        Content = ContentSources::Shipped();
        StartWithoutTutorial();
        Empire::Build(EMPIRE_SCALE);
        RunFrames();
        Manager().SetCurrentSavegame(Savegame("Harbour"));
        if (!Manager().SaveGame()) throw Error("The empire was not saved");
        Late = Files::Read(File("Harbour.dat"));
        Files::Write(File("Cove.dat"), Late);
        Backup = Savegame("Harbour").GetSavefileBackupFilename();
        Files::Write(Backup, Late);
    }

    static SavegameManager& Manager() { return *SavegameManager::Instance(); }
    static FilePath File(std::string_view name) { return Files::DataFolder() / name; }
    static bool ShowsError() { return UIManager::Instance()->ErrorDialog().IsActive(); }
    static std::string CurrentSlot() { return Preferences::GetString("CurrentSavegame"); }
    /// What a file holds, so that a missing one fails the expectation rather than the test.
    static std::string Bytes(const FilePath& file) { return Files::Exists(file) ? Files::Read(file) : "missing"; }

    void OpenSlot(const std::string& document) {
        Savegame("Harbour").DeleteTempfile();
        Files::Write(File("Harbour.dat"), document);
        Manager().SetCurrentSavegame(Savegame("Harbour"));
        Manager().LoadLastGame();
        Settle();
    }

    /// Plays until the game is live or shows the error dialog. A date far back in a file means the longest absence,
    /// whose replay the player skips.
    static void Settle() {
        constexpr int MOST_FRAMES = 100'000;
        for (int frame = 0; frame < MOST_FRAMES; ++frame) {
            RunFrame();
            if (IsGameSettled()) return;
            if (Node("Loading/ShowSkip").LastBoolValue.value_or(false)) Node("Loading/OnSkip").InvokeEvent();
        }
        throw Error("The game hangs");
    }

    /// Backups that loads, imports and the way out have made since.
    void DropNewBackups() {
        Manager().FinishRunningSaves();
        for (const FileInfo& file : Files::List(File("Harbour Backups")))
            if (file.Path != Backup) Files::Delete(file.Path);
    }

    /// Takes the player out of a failed load through the dialog that the error dialog opens.
    void LeaveByDialog(bool byBackup) {
        UIManager::Instance()->SavegameFallbackDialog().SetActive(true);
        Fire("Savegame/OnRefresh");
        const auto harbour = std::ranges::find(Manager().Savegames, "Harbour", &Savegame::Name);
        const auto cove = std::ranges::find(Manager().Savegames, "Cove", &Savegame::Name);
        ASSERT_NE(harbour, Manager().Savegames.end());
        ASSERT_NE(cove, Manager().Savegames.end());
        if (byBackup) {
            Fire(fmt::format("Savegame/Savegames/{}/OnShowBackups", harbour - Manager().Savegames.begin()));
            Fire("Savegame/Backups/0/OnLoad");
        } else {
            Fire(fmt::format("Savegame/Savegames/{}/OnLoad", cove - Manager().Savegames.begin()));
        }
        Settle();
        EXPECT_TRUE(SavegameManager::IsRunning());
        EXPECT_FALSE(ShowsError());
        EXPECT_EQ(CurrentSlot(), byBackup ? "Harbour" : "Cove");
        UIManager::Instance()->SavegameFallbackDialog().SetActive(false);
    }

    std::string Late;
    FilePath Backup;
    std::map<std::string, int> Outcomes;
};

TEST_F(BadFilesTest, ADamagedLateGameLoadsOrShowsTheWayOutAndNoFileChanges) {
    const int count = FromEnvironment("RZ_BAD_FILES", DAMAGED_FILES);
    SaveMutator mutator(Late, static_cast<std::uint64_t>(FromEnvironment("RZ_BAD_FILES_SEED", 1)));
    const FilePath picked = File("picked.import");
    int failedLoads = 0;
    for (int done = 0; done < count; ++done) {
        const auto [kind, document] = mutator.Next();
        SCOPED_TRACE(fmt::format("damaged file {}, kind {}", done, static_cast<int>(kind)));
        const bool isImport = done % 2 == 1;
        if (isImport) {
            if (!SavegameManager::IsRunning() || CurrentSlot() != "Harbour") OpenSlot(Late);
            Files::Write(picked, document);
            Manager().ImportSaveGame(picked, false);
            Settle();
            // An import that does not load brings back the game that it was to replace.
            ASSERT_TRUE(SavegameManager::IsRunning());
            EXPECT_FALSE(ShowsError());
            EXPECT_TRUE(Bytes(picked) == document);
            ++Outcomes[Bytes(File("Harbour.dat")) == document ? "imported" : "import refused"];
        } else {
            OpenSlot(document);
            EXPECT_TRUE(Bytes(File("Harbour.dat")) == document);
            if (ShowsError()) {
                ++Outcomes["error dialog"];
                EXPECT_FALSE(SavegameManager::IsSaveFileValid);
                if (++failedLoads % WAY_OUT_EVERY == 0) LeaveByDialog(failedLoads % (2 * WAY_OUT_EVERY) == 0);
            } else {
                ASSERT_TRUE(SavegameManager::IsRunning());
                ++Outcomes[CurrentSlot() == "Harbour" ? "loaded" : "left alone for a new game"];
            }
        }
        TakeExceptions();
        EXPECT_TRUE(Bytes(File("Cove.dat")) == Late);
        EXPECT_TRUE(Bytes(Backup) == Late);
        DropNewBackups();
        if (HasFailure()) return;
    }

    std::string summary;
    for (const auto& [outcome, times] : Outcomes) {
        RecordProperty(outcome, times);
        summary += fmt::format("{} {}; ", outcome, times);
    }
    std::printf("%d damaged files: %s\n", count, summary.c_str());
    EXPECT_GT(Outcomes["error dialog"], 0);
    EXPECT_GT(Outcomes["import refused"], 0);
}

/// A load wakes the buildings that slept when the game was saved, so the first document written after it may differ.
/// From then on each load gives what it read.
TEST_F(BadFilesTest, TheLateGameWritesAgainAsItWasRead) {
    std::string written = Late;
    std::vector<std::string> documents;
    for (int load = 0; load < 3; ++load) {
        OpenSlot(written);
        ASSERT_TRUE(Manager().SaveGame());
        written = documents.emplace_back(Files::Read(File("Harbour.dat")));
    }
    size_t differs = 0;
    while (differs < std::min(documents[1].size(), documents[2].size()) &&
           documents[1][differs] == documents[2][differs])
        ++differs;
    EXPECT_TRUE(documents[1] == documents[2]) << "first difference at " << differs << ": "
                                              << documents[1].substr(differs > 200 ? differs - 200 : 0, 400) << "\n\n"
                                              << documents[2].substr(differs > 200 ? differs - 200 : 0, 400);
}

}  // namespace
}  // namespace rz
