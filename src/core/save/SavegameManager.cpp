/*
 * Opens the last slot at the start, then drives saves and backups, in the background or at once. A
 * background write lives in RunningSave or RunningBackup, moves on by one step a frame, and ends
 * in Conclude, which turns its outcome into a report or into the end of the game's validity. A
 * lack of room leaves the game running; other failed writes invalidate it. NoRoomCount and
 * IsCommandTelling let a command replace the general message by its own.
 */
#include "core/save/SavegameManager.h"

#include "core/save/SaveMessages.h"
#include "core/save/StagedSave.h"
#include "platform/system/Disk.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

constexpr std::string_view CURRENT_SLOT_PREFERENCE = "CurrentSavegame";
/// A disk that stays full is told of again after this many seconds.
constexpr double RETELL_NO_ROOM_SECONDS = 15 * 60;

}  // namespace

SavegameManager::SavegameManager() = default;
SavegameManager::~SavegameManager() = default;

void SavegameManager::OnCreate() {
    Singleton::OnCreate();
    InvalidateGame();
    SetPreserveTimeOnImportSavegame(_PreserveTimeOnImportSavegame);
}

void SavegameManager::OnStart() {
    InstallCommands();
    // Must come before the first write of this run, whose staging file it would delete as well.
    Savegame::DeleteLeftovers();
    LoadLastGame();
}

void SavegameManager::OnFrame() {
    for (std::unique_ptr<StagedSave>* save : {&RunningBackup, &RunningSave}) {
        if (*save) (*save)->Advance();
        if (*save && (*save)->HasEnded()) Conclude(*save);
    }
    UpdateDialogBindings();
    TellIfSettingsNotStored();
}

void SavegameManager::OnDestroy() {
    FinishRunningSaves();
    InvalidateGame();
    Singleton::OnDestroy();
}

const Savegame& SavegameManager::CurrentSavegame() {
    // The default constructor asks HasCurrentSavegame while it draws a name; asking for
    // CurrentSavegame there would recurse. The new slot is not yet recorded in the preferences.
    if (!_CurrentSavegame) _CurrentSavegame = Savegame();
    return *_CurrentSavegame;
}

// The slot changes in memory even when false is returned, so a caller that gives up has to set the
// former one again, as Savegame::Rename does.
bool SavegameManager::SetCurrentSavegame(Savegame savegame) {
    _CurrentSavegame = std::move(savegame);
    Preferences::SetString(CURRENT_SLOT_PREFERENCE, _CurrentSavegame->Name);
    return Preferences::Save();
}

void SavegameManager::LoadLastGame() {
    InvalidateGame();
    // Preferences that cannot be written name the slot of some earlier run, which need not be the one played last.
    const bool canRecord = Preferences::Rewrite();
    SetCurrentSavegame(LastPlayedSlot(canRecord ? Preferences::GetString(CURRENT_SLOT_PREFERENCE) : ""));
    LoadSavegameAsync();
}

void SavegameManager::InvalidateGame() {
    IsSaveFileValid = false;
    _gameSavePending = false;
    // Makes the number held by a sleeping WaitAndSave stale, so it ends without saving.
    ++DeferredSaveRequest;
}

void SavegameManager::SaveGameDeferred(float delay) {
    _gameSavePending = true;
    // Each request outdates the one before: if two get the numbers 5 and 6, the first wakes, finds
    // 6 and ends, and only the second saves.
    StartRoutine(WaitAndSave(delay, ++DeferredSaveRequest));
}

Routine SavegameManager::WaitAndSave(float delay, int request) {
    co_await EndOfFrame();
    co_await FrameSeconds(delay);
    co_await EndOfFrame();
    if (request != DeferredSaveRequest) co_return;
    _gameSavePending = false;
    SaveGameAsync();
}

void SavegameManager::SaveGameAsync() {
    if (CanSave()) SaveGameToFileStaged(false);
}

void SavegameManager::BackupGameAsync() {
    // Backups share one staging file.
    Conclude(RunningBackup);
    // Checked after Conclude, which may just have invalidated the game. CanSave is not asked, so a
    // backup can start while a save runs.
    if (IsSaveFileValid) SaveGameToFileStaged(true);
}

void SavegameManager::SaveGameToFileStaged(bool saveBackup) {
    (saveBackup ? RunningBackup : RunningSave) = std::make_unique<StagedSave>(*this, CurrentSavegame(), saveBackup);
    // Follows RunningSave alone. CanSave reads the flag, which keeps a running save from being
    // replaced.
    IsSavingGame = RunningSave != nullptr;
}

bool SavegameManager::Conclude(std::unique_ptr<StagedSave>& save) {
    if (!save) return true;
    save->Finish();
    // The outcome is read before the reset destroys the object that holds it.
    const bool hasFailed = save->HasFailed();
    const bool hasRunOutOfRoom = save->HasRunOutOfRoom();
    const bool isBackup = save->IsBackupSave();
    save.reset();
    IsSavingGame = RunningSave != nullptr;
    if (!hasFailed) {
        ReportWritten(isBackup);
    } else if (hasRunOutOfRoom) {
        ReportNoRoom(isBackup);
    } else {
        InvalidateGame();
    }
    return !hasFailed;
}

void SavegameManager::ReportNoRoom(bool isBackup) {
    // Counted even when no message follows, because RunTellingNoRoom compares the count.
    ++NoRoomCount;
    if (IsCommandTelling) return;
    std::optional<double>& toldAt = isBackup ? BackupNoRoomToldAt : SaveNoRoomToldAt;
    // Told at second 100, a failure at 700 stays silent and one at 1000 is told again. Silent
    // failures do not extend the wait.
    if (toldAt && Time::RealTime() - *toldAt < RETELL_NO_ROOM_SECONDS) return;
    toldAt = Time::RealTime();
    isBackup ? SaveMessages::TellBackupNoRoom() : SaveMessages::TellSaveNoRoom();
}

bool SavegameManager::AbsorbNoRoom(const std::exception& failure, bool isBackup) {
    if (!IsNoRoomToWrite(failure)) return false;
    Log::Error(failure.what());
    ReportNoRoom(isBackup);
    return true;
}

bool SavegameManager::RunTellingNoRoom(const std::function<bool()>& steps, const std::function<void()>& tell) {
    const int noRoomBefore = NoRoomCount;
    bool isDone = false;
    {
        const ScopedValue telling(IsCommandTelling, true);
        try {
            isDone = steps();
        } catch (const std::exception& failure) {
            // The kind does not matter here: ReportNoRoom returns before using it while a command
            // is telling.
            if (!AbsorbNoRoom(failure, false)) throw;
        }
    }
    // Steps that returned false for another reason leave the count as it was, and nothing is told.
    if (!isDone && NoRoomCount > noRoomBefore) tell();
    return isDone;
}

void SavegameManager::ReportWritten(bool isBackup) {
    (isBackup ? BackupNoRoomToldAt : SaveNoRoomToldAt).reset();
}

bool SavegameManager::FinishRunningSaves() {
    // Kept in a variable so that a failed backup does not keep the save from being concluded.
    const bool isBackedUp = Conclude(RunningBackup);
    return Conclude(RunningSave) && isBackedUp;
}

bool SavegameManager::SaveGame() {
    // A save still running would make CanSave refuse this one.
    FinishRunningSaves();
    if (!CanSave()) return false;

    const ScopedValue saving(IsSavingGame, true);
    const Savegame& slot = CurrentSavegame();
    bool isWritten = false;
    try {
        WriteToTextFile(*this, slot.GetSavefileTempFilename());
        // From here on a failure can only concern the move into place, and the staging file is
        // kept.
        isWritten = true;
        slot.ApplyTempfile();
        ReportWritten(false);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Error on saving game!");
        // Without room the game goes on, and the next save tries again.
        if (!AbsorbNoRoom(failure, false)) {
            InvalidateGame();
            Log::Exception(failure);
        }
    }
    // A staging file that is whole is the newest copy of the game, and the next load takes it.
    if (!isWritten) Log::Guard([&] { slot.DeleteTempfile(); });
    return false;
}

bool SavegameManager::SecureCurrentGame() {
    if (!FinishRunningSaves()) return false;
    if (!IsSaveFileValid) {
        try {
            // The running state cannot be captured, so the files are copied as they lie.
            CurrentSavegame().BackupFiles();
        } catch (const std::exception& failure) {
            if (!AbsorbNoRoom(failure, true)) throw;
            return false;
        }
        return true;
    }
    BackupGameAsync();
    // Waits for the backup just started, so true means that it was written.
    return FinishRunningSaves();
}

}  // namespace rz
