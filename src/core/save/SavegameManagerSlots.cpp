#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/save/LoadingManager.h"
#include "core/save/SaveMessages.h"
#include "core/save/SavegameManager.h"
#include "foundation/Helper.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFiles.h"
#include "foundation/text/TextOperations.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/TextEncoding.h"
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

/// Whether the document reads as a save that this version can load; when not, the player is told why. It looks no
/// deeper than the clock and the islands: a save can pass and still be damaged further in, as any slot's file can.
bool IsImportable(std::string_view document) {
    bool isNewer = false;
    try {
        // The copy keeps the picked bytes; the check reads them as a load would, in the encoding that their mark names.
        const JsonValue save = LoadFromText(TextEncoding::ToUtf8(std::string(document)));
        isNewer = AsValue(save, "SaveFileVersion", -1) > SavegameManager::SaveFileVersion;
        const auto has = [&](EnumLoadingState manager) {
            const JsonValue* member = save.Find(EnumName(manager));
            return member && member->IsObject();
        };
        if (!isNewer && has(EnumLoadingState::GameTimeManager) && has(EnumLoadingState::IslandManager)) return true;
    } catch (const std::exception& failure) {
        Log::Warning("Cannot import: {}", failure.what());
    }
    isNewer ? SaveMessages::TellImportNewer() : SaveMessages::TellImportNotASave();
    return false;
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
    if (_IsSwitchingGame || !Files::Exists(backup)) return;
    const auto restore = [&] {
        if (!FinishRunningSaves() || (IsSaveFileValid && !SaveGame()) || !SecureCurrentGame()) return false;
        if (!savegame.IsCurrent()) savegame.BackupFiles();
        // A leftover ".tmp" file is in the backups by now. The load would try it first and put it over the restored
        // game.
        savegame.DeleteTempfile();
        Files::Copy(backup, savegame.GetSavefileFilename());
        return true;
    };
    if (!RunTellingNoRoom(restore, &SaveMessages::TellRestoreNoRoom)) return;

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
    // A file that is no save would make a slot that only ever opens the error dialog.
    const std::optional<std::string> document = ReadPicked(filename);
    if (!document || !IsImportable(*document)) return;
    std::string name = SanitizeFilename(filename.stem().string());
    if (!Savegame::IsNameUsable(name)) name = Savegame::GenerateUnusedSavegameName();
    const auto copy = [&] {
        Files::Replace(
            Savegame::IsNameFree(name) ? Savegame(name).GetSavefileFilename() : Savegame::FindFreeClone(name),
            *document);
        return true;
    };
    RunTellingNoRoom(copy, &SaveMessages::TellImportNoRoom);
    RefreshSavegames();
}

Routine SavegameManager::ImportOverCurrentGame(FilePath filename) {
    // Checked before anything is saved, so that a file refused here leaves no trace in the slot.
    std::optional<std::string> document = ReadPicked(filename);
    if (!document || !IsImportable(*document)) co_return;
    if (!RunTellingNoRoom([this] { return SaveGame() && SecureCurrentGame(); }, &SaveMessages::TellImportNoRoom))
        co_return;
    {
        // As the ".tmp" file the import replaces the game only if it loads. Otherwise the save above comes back.
        const ScopedValue switching(_IsSwitchingGame, true);
        const auto copy = [&] {
            Files::Replace(CurrentSavegame().GetSavefileTempFilename(), *std::exchange(document, std::nullopt));
            return true;
        };
        if (!RunTellingNoRoom(copy, &SaveMessages::TellImportNoRoom)) co_return;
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
