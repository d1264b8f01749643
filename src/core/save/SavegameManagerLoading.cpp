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
#include "platform/system/Log.h"
#include "platform/system/Memory.h"
#include "ui/shell/ErrorManager.h"

namespace rz {
namespace {

/// The logs of some devices cut longer lines.
constexpr int LOG_LINE_LENGTH = 200;

}  // namespace

void SavegameManager::LoadSavegameAsync() {
    if (_IsSwitchingGame || !FinishRunningSaves()) return;
    InvalidateGame();
    StartRoutine(LoadGameStaged());
}

void SavegameManager::SwitchTo(const Savegame& savegame) {
    if (_IsSwitchingGame || !FinishRunningSaves()) return;
    if (IsSaveFileValid && !SaveGame()) return;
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
    if (GameTimeManager::Instance()->OfflinceSinceLastDay()) BackupAndPruneAsync();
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
