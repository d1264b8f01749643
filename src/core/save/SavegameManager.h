#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/Savegame.h"
#include "foundation/Singleton.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "foundation/translation/LocalizedNameGenerator.h"

namespace rz {

class LiveBindingNode;
class StagedSave;

/// Loads, starts and saves games, and runs the slot dialog. Three rules keep a game from being lost:
///
/// - A slot's ".dat" file is only ever replaced in one step, by a file that is complete and on the disk.
/// - Whatever replaces a game first has a backup of it on the disk, and does nothing if that fails.
/// - Nothing touches a slot's files while a save or a load is at work on them.
class SavegameManager final : public Singleton<SavegameManager>, public IJsonSerializableObject {
public:
    /// The version written. A file with a larger one is left alone.
    static constexpr int SaveFileVersion = 20;

    /// A game is loaded or started and may run and be saved. Any logged exception clears this.
    static inline bool IsSaveFileValid = false;
    /// A document is being applied to the managers.
    static inline bool IsLoadingGame = false;
    static inline bool IsResetting = false;
    /// The game is being written into its slot. Backups do not count.
    static inline bool IsSavingGame = false;
    static bool IsSavePending() { return _gameSavePending; }
    static bool IsRunning() { return IsSaveFileValid && !IsLoadingGame; }

    SavegameManager();
    ~SavegameManager() override;

    /// Authored.
    LocalizedNameGenerator SavegameNameGenerator;
    /// Opens the developer panel. Only editing a save file sets it.
    bool HasDevCheats = false;
    /// The slots that the dialog lists, newest first.
    std::vector<Savegame> Savegames;
    /// The slot whose backups the dialog lists instead.
    std::optional<Savegame> ShownBackupsOf;

    /// Makes up a slot if there is none yet.
    const Savegame& CurrentSavegame();
    [[nodiscard]] bool HasCurrentSavegame() const { return _CurrentSavegame.has_value(); }
    /// Also records, on the disk and at once, which slot the next start opens. False if that record failed, so that
    /// the next start opens the slot recorded before.
    bool SetCurrentSavegame(Savegame savegame);

    // Loading and starting.

    /// Opens the slot that was played last: the one that the preferences name, or else, and whenever they cannot be
    /// written, the one saved last. The manager calls this in its first frame.
    void LoadLastGame();
    /// Loads the current slot behind the loading screen, or starts a new game in a new slot if it holds nothing.
    void LoadSavegameAsync();
    /// Saves the running game and loads another slot.
    void SwitchTo(const Savegame& savegame);
    /// From the start of a load or an import until its files are settled. Meanwhile nothing is saved, and commands that
    /// would touch a slot are ignored.
    [[nodiscard]] bool IsSwitchingGame() const { return _IsSwitchingGame; }
    void StartNewGame(bool makeBackup, bool useNewSlot);
    /// Empties every manager. Without `clearAll`, what outlives a playthrough stays.
    void ResetGame(bool clearAll);

    // Saving. Requests are dropped while the save is not valid.

    /// Saves after that many seconds, so that a burst of actions makes one save.
    void SaveGameDeferred(float delay);
    /// Captures the game now and writes it in the background. Dropped while another save runs.
    void SaveGameAsync();
    /// Captures the game now and writes it into a new backup in the background.
    void BackupGameAsync();
    /// Saves before it returns, for when no further frame may come. False if the game was not saved.
    bool SaveGame();
    /// Completes the background save and backup, if any. False if one of them failed.
    bool FinishRunningSaves();

    void WriteAsJson(JsonWriter& writer) const override;
    /// Always throws: documents load through `LoadFromJsonStaged`.
    void LoadFromJson(const JsonValue& json) override;

    // Slots, backups and exchange.

    void OnOpenDialog() { RefreshSavegames(); }
    void OnCloseDialog() { ShownBackupsOf.reset(); }
    void RefreshSavegames();
    /// Replaces a slot's game by one of its backups and loads it.
    void LoadBackup(const Savegame& savegame, const FilePath& backup);

    /// Whether an imported game goes on at its saved tick, without replaying the time since.
    [[nodiscard]] bool PreserveTimeOnImportSavegame() const { return _PreserveTimeOnImportSavegame; }
    void SetPreserveTimeOnImportSavegame(bool preserve);
    void ShowImportSaveGamePrompt(bool saveToNewSlot);
    void ImportSaveGame(const FilePath& filename, bool saveToNewSlot);

    void SendSaveGame(const FilePath& fullname, const std::string& subject, const std::string& body);
    void SendSaveGame(const Savegame& savegame, const std::string& subject, const std::string& body);
    /// Shares the current slot.
    void SendSaveGame(const std::string& subject, const std::string& body);
    static void OpenSavegameFolder();
    /// Opens the folder, or the one that holds the file.
    static void OpenSavegameFolder(const FilePath& path);

    /// Drops the characters that some file system refuses.
    static std::string SanitizeFilename(std::string_view filename);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Routine LoadGameStaged();
    Routine LoadGame();
    Routine LoadSavefile(FilePath filename);
    /// Sets the parts of the document that it has read to null.
    Routine LoadFromJsonStaged(JsonValue& json);
    static void LogLoadingError(const std::exception_ptr& error);
    /// The slot of that name if it is a usable name with a file, else the one saved last; a new one if there is none.
    static Savegame LastPlayedSlot(const std::string& named);
    /// Once a run.
    void TellIfSettingsNotStored();
    /// Ends the running game's right to be saved, in the same step in which it loses its slot or its state.
    void InvalidateGame();

    [[nodiscard]] bool CanSave() const { return IsSaveFileValid && !IsSavingGame && !_IsSwitchingGame; }
    Routine WaitAndSave(float delay, int request);
    void SaveGameToFileStaged(bool saveBackup);
    /// Brings a staged save to its end and drops it. False if it failed, which stops the game.
    bool Conclude(std::unique_ptr<StagedSave>& save);
    /// Has the current game in a backup when it returns true: as it runs, or as its files hold it if it cannot run.
    bool SecureCurrentGame();

    /// Tells the player of a write that found no room, once until a write of its kind succeeds again, or a while
    /// passes. The game goes on; its last save stays.
    void ReportNoRoom(bool isBackup);
    void ReportWritten(bool isBackup);
    /// Logs and reports a failure for lack of room, after which the game goes on; false for any other failure, which
    /// the caller passes on.
    bool AbsorbNoRoom(const std::exception& failure, bool isBackup);
    /// Runs the steps of a command that the player gave; true if they all went through. When one of them found no room,
    /// the player is told what the command could not do, by `tell`, rather than of the save or backup that failed: at
    /// once, even if a message of that kind came a moment ago. Other failures go on as they would.
    bool RunTellingNoRoom(const std::function<bool()>& steps, const std::function<void()>& tell);

    void ImportIntoNewSlot(const FilePath& filename);
    Routine ImportOverCurrentGame(FilePath filename);

    void InstallCommands();
    void CloseBackups();
    void UpdateDialogBindings();
    void UpdateSlotBindings(LiveBindingNode& node, const Savegame& savegame);
    void UpdateBackupBindings(LiveBindingNode& node);
    /// A command on a listed slot. The list may have changed by the time it is clicked, so it goes by the name.
    std::function<void()> SlotCommand(const Savegame& savegame, std::function<void(Savegame&)> action);
    /// A command on the slot whose backups are shown.
    std::function<void()> BackupCommand(std::function<void(Savegame&)> action);
    Savegame* FindListed(std::string_view name);

    static inline bool _gameSavePending = false;

    std::optional<Savegame> _CurrentSavegame;
    std::unique_ptr<StagedSave> RunningSave;
    std::unique_ptr<StagedSave> RunningBackup;
    /// Numbers the deferred saves, so that one that was dropped knows it when it wakes.
    int DeferredSaveRequest = 0;
    bool _IsSwitchingGame = false;
    bool _PreserveTimeOnImportSavegame = false;
    bool HasToldSettingsNotStored = false;

    /// What became of the file that was tried last.
    std::exception_ptr LoadGameException;
    bool LoadGameLoadedSomething = false;
    bool LoadGameFoundNewerVersion = false;
    /// Why the last load did not take the slot's ".tmp" file.
    enum class Refusal { None, Newer, Unloadable };
    Refusal TempfileRefusal = Refusal::None;

    /// When the player was last told that saves, or backups, find no room; none once one succeeded since.
    std::optional<double> SaveNoRoomToldAt;
    std::optional<double> BackupNoRoomToldAt;
    /// Writes that found no room so far, so that a command knows whether its steps failed for that.
    int NoRoomCount = 0;
    /// A command tells of its own failures for lack of room.
    bool IsCommandTelling = false;
};

}  // namespace rz
