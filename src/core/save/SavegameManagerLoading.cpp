#include "core/clock/GameTimeManager.h"
#include "core/islands/IslandManager.h"
#include "core/save/LoadingManager.h"
#include "core/save/SaveMessages.h"
#include "core/save/SavegameManager.h"
#include "economy/tapping/TapManager.h"
#include "foundation/Helper.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/json/JsonFiles.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/garrison/GarrisonManager.h"
#include "platform/base/TextEncoding.h"
#include "platform/system/Log.h"
#include "platform/system/Memory.h"
#include "platform/system/Preferences.h"
#include "ui/shell/ErrorManager.h"

namespace rz {
namespace {

/// The logs of some devices cut longer lines.
constexpr int LOG_LINE_LENGTH = 200;
/// The clock is the first manager in a save, and this is room enough for all that comes before its end, even in an
/// encoding of four bytes a letter.
constexpr size_t SAVE_START_BYTES = 16384;

/// The moment that the file was saved at, if its start reads as a save that this version loads.
std::optional<DateTime> SavedMoment(const FilePath& file) {
    try {
        // A multiple of four bytes, so that the start of a save that an editor widened decodes; should the cut split a
        // letter all the same, the save counts as undated.
        const std::string start = TextEncoding::ToUtf8(Files::ReadStart(file, SAVE_START_BYTES));
        const std::string clockKey = fmt::format("\"{}\"", EnumName(EnumLoadingState::GameTimeManager));
        const size_t clockEnd = start.find('}', start.find(clockKey));
        if (clockEnd == std::string::npos) return std::nullopt;
        const JsonValue head = LoadFromText(start.substr(0, clockEnd + 1) + "}");
        if (AsValue(head, "SaveFileVersion", -1) > SavegameManager::SaveFileVersion) return std::nullopt;
        return RequiredValue<DateTime>(head[EnumName(EnumLoadingState::GameTimeManager)], "offline_time");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Savegame SavegameManager::LastPlayedSlot(const std::string& named) {
    // The name may have been put there by anything; one that is no plain file name could lead out of the folder.
    if (!named.empty() && SanitizeFilename(named) == named) {
        Savegame slot(named);
        if (slot.AnyFileExists()) return slot;
    }
    // Chosen by the moments in the saves, not by the files' times, which a copy or a restore moves.
    // Files that cannot be loaded come after those that can, by their times.
    std::optional<FileInfo> latest;
    std::pair<bool, DateTime> latestWhen;
    for (const std::string_view extension : {Savegame::SaveFileExtension, Savegame::SaveFileTempExtension}) {
        for (const FileInfo& file : Files::List(Files::DataFolder(), extension)) {
            const std::optional<DateTime> saved = SavedMoment(file.Path);
            const std::pair when(saved.has_value(), saved.value_or(file.LastWriteTime));
            if (latest && when <= latestWhen) continue;
            latest = file;
            latestWhen = when;
        }
    }
    return latest ? Savegame(*latest) : Savegame();
}

void SavegameManager::TellIfSettingsNotStored() {
    if (HasToldSettingsNotStored || !Preferences::HasFailedToSave()) return;
    HasToldSettingsNotStored = true;
    SaveMessages::TellSettingsNotStored();
}

void SavegameManager::LoadSavegameAsync() {
    if (_IsSwitchingGame || !FinishRunningSaves()) return;
    InvalidateGame();
    StartRoutine(LoadGameStaged());
}

void SavegameManager::SwitchTo(const Savegame& savegame) {
    if (_IsSwitchingGame) return;
    // The running game is saved first; without room for that it goes on, and the other slot stays unopened.
    const auto saved = [this] { return FinishRunningSaves() && (!IsSaveFileValid || SaveGame()); };
    if (!RunTellingNoRoom(saved, &SaveMessages::TellSwitchNoRoom)) return;
    InvalidateGame();
    SetCurrentSavegame(savegame);
    LoadSavegameAsync();
}

Routine SavegameManager::LoadGameStaged() {
    {
        const ScopedValue switching(_IsSwitchingGame, true);
        co_await LoadGame();
    }
    if (LoadGameLoadedSomething) {
        LoadingManager::Instance()->GoOnline();
    } else {
        const std::string refused = CurrentSavegame().Name;
        StartNewGame(false, true);
        if (LoadGameFoundNewerVersion || TempfileRefusal == Refusal::Newer) SaveMessages::TellSlotNewer(refused);
    }
}

Routine SavegameManager::LoadGame() {
    LoadingManager::Instance()->Reset();
    LoadingManager::SetState(EnumLoadingState::None);
    LoadingManager::Instance()->SetLoadingScreen(true);
    co_await NextFrame();

    // A ".tmp" file beside the ".dat" is a later save that was cut off, before or after it was whole.
    const Savegame slot = CurrentSavegame();
    TempfileRefusal = Refusal::None;
    if (!slot.FileExists()) slot.ApplyTempfile();
    if (slot.TempFileExists()) {
        co_await LoadSavefile(slot.GetSavefileTempFilename());
        if (IsSaveFileValid) {
            slot.ApplyTempfile();
            co_return;
        }
        TempfileRefusal = LoadGameFoundNewerVersion ? Refusal::Newer : Refusal::Unloadable;
        // The next save would write over what a later version of the game can still read.
        if (LoadGameFoundNewerVersion) slot.ShelveTempfile();
        co_await NextFrame();
    }

    co_await LoadSavefile(slot.GetSavefileFilename());
    if (LoadGameException) LogLoadingError(LoadGameException);
}

Routine SavegameManager::LoadSavefile(FilePath filename) {
    InvalidateGame();
    LoadGameException = nullptr;
    LoadGameLoadedSomething = false;
    LoadGameFoundNewerVersion = false;
    if (!Files::Exists(filename)) co_return;

    ResetGame(false);
    co_await NextFrame();

    LoadingManager::SetState(EnumLoadingState::LoadJSON);
    Task<JsonValue> parse = LoadFromTextFileAsync(filename);
    co_await parse.Completion();
    try {
        JsonValue document = parse.TakeResult();
        co_await NextFrame();
        LoadGameFoundNewerVersion = AsValue(document, "SaveFileVersion", -1) > SaveFileVersion;
        if (document.Count() == 0 || LoadGameFoundNewerVersion) co_return;
        co_await LoadFromJsonStaged(document);
    } catch (const std::exception&) {
        LoadGameException = std::current_exception();
    }
    // The parsed document lay among the objects that were made from it; the pages it leaves free go back now.
    ReturnFreePages();
    LoadGameLoadedSomething = true;
    if (LoadGameException) co_return;

    co_await NextFrame();
    LoadingManager::SetState(EnumLoadingState::Backup);
    if (GameTimeManager::Instance()->OfflinceSinceLastDay()) BackupGameAsync();
}

void SavegameManager::LogLoadingError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        const auto* traced = dynamic_cast<const Error*>(&failure);
        const std::string stack = traced ? traced->ThrownAt().ToString() : "";
        Log::Error("Error on loading game!");
        Log::Exception(failure);
        Log::Error("Aaaargh");
        if (!stack.empty()) {
            for (const std::string& line : Helper::Chunks(stack, LOG_LINE_LENGTH)) Log::Error(line);
        }
        ErrorManager::Instance()->ShowError(fmt::format("{}\n\n{}", failure.what(), stack), false);
    }
}

void SavegameManager::StartNewGame(bool makeBackup, bool useNewSlot) {
    // An ascension has started its own backup: this waits for it, and stops if it failed.
    if (_IsSwitchingGame || !FinishRunningSaves()) return;
    // Files that cannot be loaded are safe where they are, unless the new game takes their slot.
    const bool needsBackup = IsSaveFileValid ? makeBackup : !useNewSlot;
    if (needsBackup && !SecureCurrentGame()) return;

    InvalidateGame();
    if (useNewSlot) {
        SetCurrentSavegame(Savegame());
        Savegames.push_back(CurrentSavegame());
    }
    ResetGame(useNewSlot);
    IslandManager::Instance()->ClearAndGenerateStartingIsland();
    TapManager::Instance()->OnNewGame();
    GarrisonManager::Instance()->OnNewGame();
    AscensionManager::Instance()->OnNewGame();
    TutorialManager::Instance()->OnNewGame();
    StatisticsManager::Instance()->OnNewGame();
    IsSaveFileValid = true;
    LoadingManager::Instance()->GoOnline();
}

}  // namespace rz
