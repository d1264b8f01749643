#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/save/LoadingManager.h"
#include "core/save/SaveMessages.h"
#include "core/save/SavegameManager.h"
#include "foundation/Helper.h"
#include "foundation/text/TextOperations.h"
#include "platform/base/ScopeExit.h"
#include "platform/system/Log.h"
#include "platform/system/Services.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

/// Whether the file is the one that stands for its slot in the list.
bool IsMainFileOfSlot(const FileInfo& file) {
    const Savegame slot(file);
    const std::string extension = file.Path.extension();
    if (EqualsIgnoringCase(extension, Savegame::SaveFileExtension)) return slot.FileExists();
    return EqualsIgnoringCase(extension, Savegame::SaveFileTempExtension) && !slot.FileExists() &&
           slot.TempFileExists();
}

/// The whole file that the player picked, read before anything else is touched; none, and the player told, when it
/// cannot be read.
std::optional<std::string> ReadPicked(const FilePath& file) {
    try {
        return Files::Read(file);
    } catch (const std::exception& failure) {
        Log::Warning("Cannot import: {}", failure.what());
        SaveMessages::TellImportUnreadable();
        return std::nullopt;
    }
}

}  // namespace

std::string SavegameManager::SanitizeFilename(std::string_view filename) {
    constexpr std::string_view REFUSED = "|\\?*<\":>/'";
    std::string sanitized(filename);
    std::erase_if(sanitized, [&](char byte) {
        return static_cast<unsigned char>(byte) < ' ' || REFUSED.find(byte) != std::string_view::npos;
    });
    return sanitized;
}

void SavegameManager::RefreshSavegames() {
    if (ShownBackupsOf) {
        ShownBackupsOf->RefreshBackups();
        return;
    }

    Savegame current(CurrentSavegame().Name);
    Savegames.clear();
    for (const FileInfo& file : Files::List(Files::DataFolder())) {
        if (!IsMainFileOfSlot(file)) continue;
        if (Savegame slot(file); slot.IsSame(current)) {
            current.UpdateFromFileInfo(file);
        } else {
            Savegames.push_back(std::move(slot));
        }
    }
    Savegames.push_back(std::move(current));

    for (Savegame& slot : Savegames) slot.RefreshBackups();
    std::ranges::stable_sort(Savegames, std::greater(), &Savegame::LastWriteTime);
}

void SavegameManager::LoadBackup(const Savegame& savegame, const FilePath& backup) {
    if (_IsSwitchingGame || !Files::Exists(backup) || !FinishRunningSaves()) return;
    if (IsSaveFileValid && !SaveGame()) return;
    if (!SecureCurrentGame()) return;
    try {
        if (!savegame.IsCurrent()) savegame.BackupFiles();
        // A leftover ".tmp" file is in the backups by now. The load would try it first and put it over the restored
        // game.
        savegame.DeleteTempfile();
        Files::Copy(backup, savegame.GetSavefileFilename());
    } catch (const std::exception& failure) {
        if (!AbsorbNoRoom(failure, false)) throw;
        return;
    }

    GameTimeManager::Instance()->GoOffline();
    InvalidateGame();
    SetCurrentSavegame(savegame);
    LoadSavegameAsync();
}

void SavegameManager::ShowImportSaveGamePrompt(bool saveToNewSlot) {
    Services::Current().Picker->PickFile([manager = Handle(this), saveToNewSlot](std::optional<FilePath> picked) {
        if (manager && picked) manager->ImportSaveGame(*picked, saveToNewSlot);
    });
}

void SavegameManager::ImportSaveGame(const FilePath& filename, bool saveToNewSlot) {
    if (!Files::Exists(filename)) {
        // Picked, and gone since, as with a storage that was pulled out.
        if (!filename.empty()) SaveMessages::TellImportUnreadable();
        return;
    }
    if (saveToNewSlot) {
        ImportIntoNewSlot(filename);
    } else if (IsSaveFileValid && !_IsSwitchingGame) {
        StartRoutine(ImportOverCurrentGame(filename));
    }
}

void SavegameManager::ImportIntoNewSlot(const FilePath& filename) {
    const std::optional<std::string> document = ReadPicked(filename);
    if (!document) return;
    std::string name = SanitizeFilename(filename.stem().string());
    if (!Savegame::IsNameUsable(name)) name = Savegame::GenerateUnusedSavegameName();
    try {
        Files::Replace(
            Savegame::IsNameFree(name) ? Savegame(name).GetSavefileFilename() : Savegame::FindFreeClone(name),
            *document);
    } catch (const std::exception& failure) {
        if (!AbsorbNoRoom(failure, false)) throw;
    }
    RefreshSavegames();
}

Routine SavegameManager::ImportOverCurrentGame(FilePath filename) {
    std::optional<std::string> document = ReadPicked(filename);
    if (!document || !SaveGame() || !SecureCurrentGame()) co_return;
    {
        // As the ".tmp" file the import replaces the game only if it loads. Otherwise the save above comes back.
        const ScopedValue switching(_IsSwitchingGame, true);
        try {
            Files::Replace(CurrentSavegame().GetSavefileTempFilename(), *std::exchange(document, std::nullopt));
        } catch (const std::exception& failure) {
            if (!AbsorbNoRoom(failure, false)) throw;
            co_return;
        }
        GameTimeManager::Instance()->GoOffline();
        InvalidateGame();
        co_await LoadGame();
    }
    if (TempfileRefusal == Refusal::Newer) SaveMessages::TellImportNewer();
    if (TempfileRefusal == Refusal::Unloadable) SaveMessages::TellImportNotASave();
    if (IsSaveFileValid) MapManager::Instance()->UpdateSectorClouds();
    if (_PreserveTimeOnImportSavegame) GameTimeManager::Instance()->ResetOfflineTime();
    LoadingManager::Instance()->GoOnline();
}

void SavegameManager::SendSaveGame(const FilePath& fullname, const std::string& subject, const std::string& body) {
    FinishRunningSaves();
    Services::Current().Sharing->Share(fullname, subject, body);
}

void SavegameManager::SendSaveGame(const Savegame& savegame, const std::string& subject, const std::string& body) {
    SendSaveGame(savegame.GetSavefileFilename(), subject, body);
}

void SavegameManager::SendSaveGame(const std::string& subject, const std::string& body) {
    SendSaveGame(CurrentSavegame(), subject, body);
}

void SavegameManager::OpenSavegameFolder() {
    OpenSavegameFolder(Files::DataFolder());
}

void SavegameManager::OpenSavegameFolder(const FilePath& path) {
    Helper::OpenExplorer((Files::Exists(path) ? path.parent_path() : path).string());
}

}  // namespace rz
