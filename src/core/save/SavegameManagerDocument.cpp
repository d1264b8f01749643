/*
 * Writes the running game as one JSON document, reads such a document back over many frames, and
 * resets the managers. The names of EnumLoadingState serve both as keys in the document and as the
 * loading states reported on the way. A load expects ResetGame to have run, and may take the
 * managers in another order than they were written, because it finds them by key. IsSaveFileValid
 * turns true only at the end, so a load that throws never gets that far.
 */
#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/LoadingManager.h"
#include "core/save/SavegameManager.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/production/MagicManager.h"
#include "economy/research/ResearchManager.h"
#include "economy/walkers/InhabitantManager.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/notifications/NotificationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "ui/shell/ErrorManager.h"
#include "world/routes/RouteManager.h"
#include "world/ships/ShipManager.h"
#include "world/trade/TradeManager.h"

namespace rz {
namespace {

/// The island manager takes this many steps before its first island.
constexpr int STEPS_BEFORE_FIRST_ISLAND = 2;

/// A manager's key in the document is the name of its loading state.
template <class Manager>
void WriteManager(JsonWriter& writer, EnumLoadingState key) {
    // Renaming a value of EnumLoadingState therefore changes the file format.
    WritePropertyNameAndObject(writer, EnumName(key), *Manager::Instance());
}

template <class Manager>
void LoadManager(const JsonValue& json, EnumLoadingState key) {
    LoadingManager::SetState(key);
    Manager::Instance()->LoadFromJson(AsObject(json, EnumName(key)));
}

/// For a manager that older saves do not have.
template <class Manager>
void LoadOrReset(const JsonValue& json, EnumLoadingState key) {
    LoadingManager::SetState(key);
    // The reset matters for DifficultyManager in particular, because ResetGame does not cover it.
    if (!TryPopulateObject(json, EnumName(key), *Manager::Instance())) Manager::Instance()->Reset();
}

void ShowIslandStep(int step) {
    // Steps 1 to 3 all show as island 1, and step 4 as island 2.
    LoadingManager::SetState(EnumLoadingState::IslandManager, std::max(1, step - STEPS_BEFORE_FIRST_ISLAND));
}

}  // namespace

void SavegameManager::WriteAsJson(JsonWriter& writer) const {
    using Key = EnumLoadingState;
    WritePropertyNameAndValue(writer, "SaveFileVersion", SaveFileVersion);
    if (HasDevCheats) WritePropertyNameAndValue(writer, "HasDevCheats", true);
    // The clock must stay the first manager, with the version before it. SavedMoment reads only
    // the start of a file and cuts it at the first closing brace after the clock's key, so a clock
    // beyond that start would leave the save undated.
    WriteManager<GameTimeManager>(writer, Key::GameTimeManager);
    WriteManager<ResearchManager>(writer, Key::ResearchManager);
    WriteManager<MagicManager>(writer, Key::MagicManager);
    WriteManager<PopulationManager>(writer, Key::PopulationManager);
    WriteManager<IslandManager>(writer, Key::IslandManager);
    WriteManager<RouteManager>(writer, Key::RouteManager);
    WriteManager<ShipManager>(writer, Key::ShipManager);
    WriteManager<GlobalResourceManager>(writer, Key::ResourceManager);
    WriteManager<NotificationManager>(writer, Key::NotificationManager);
    WriteManager<AscensionManager>(writer, Key::AscensionManager);
    WriteManager<TutorialManager>(writer, Key::TutorialManager);
    WriteManager<StatisticsManager>(writer, Key::StatisticsManager);
    WriteManager<TradeManager>(writer, Key::TradeManager);
    WriteManager<DifficultyManager>(writer, Key::DifficultyManager);
}

void SavegameManager::LoadFromJson(const JsonValue& /*json*/) {
    // A staged load waits between managers and frees parts of the document, which a plain call
    // with a const document does not allow.
    throw Error("Not implemented: a game loads in stages");
}

// The document is held by reference across the waits, so the caller must keep it alive until the
// routine ends.
Routine SavegameManager::LoadFromJsonStaged(JsonValue& json) {
    using Key = EnumLoadingState;
    // Lives as long as the routine, so the flag holds through the waits and is put back if a
    // manager throws.
    const ScopedValue loading(IsLoadingGame, true);
    HasDevCheats = AsValue(json, "HasDevCheats", false);

    // The order matters. Custodians and research set the caps to which the islands' stocks are cut; timers count from
    // the clock; routes name islands and ships name both; loading itself must not count in the statistics.
    LoadManager<AscensionManager>(json, Key::AscensionManager);
    co_await NextFrame();
    LoadManager<GameTimeManager>(json, Key::GameTimeManager);
    co_await NextFrame();
    LoadManager<ResearchManager>(json, Key::ResearchManager);
    co_await NextFrame();
    LoadOrReset<MagicManager>(json, Key::MagicManager);
    co_await NextFrame();
    // Read in place, so that each island's part of the document can go once the island stands.
    JsonValue noIslands = JsonValue::EmptyObject();
    // Without islands in the document the empty object stands in, so that the staged load still
    // runs. It is declared outside the expression because the reference must last through the wait
    // below.
    JsonValue& islands =
        json.Has(EnumName(Key::IslandManager)) ? json.MemberToFree(EnumName(Key::IslandManager)) : noIslands;
    AsObject(islands);
    co_await IslandManager::Instance()->LoadFromJsonStaged(islands, ShowIslandStep);
    co_await NextFrame();
    LoadManager<RouteManager>(json, Key::RouteManager);
    co_await NextFrame();
    LoadManager<ShipManager>(json, Key::ShipManager);
    co_await NextFrame();
    LoadManager<GlobalResourceManager>(json, Key::ResourceManager);
    co_await NextFrame();
    LoadManager<PopulationManager>(json, Key::PopulationManager);
    co_await NextFrame();
    LoadManager<NotificationManager>(json, Key::NotificationManager);
    co_await NextFrame();
    LoadManager<TutorialManager>(json, Key::TutorialManager);
    co_await NextFrame();
    LoadOrReset<TradeManager>(json, Key::TradeManager);
    co_await NextFrame();
    LoadOrReset<DifficultyManager>(json, Key::DifficultyManager);
    LoadManager<StatisticsManager>(json, Key::StatisticsManager);
    co_await NextFrame();
    // LoadGame puts a ".tmp" file in place of the ".dat" only if this is set, so it must come
    // after the last manager that could throw.
    IsSaveFileValid = true;
}

// A load and a restart in the same slot pass false for clearAll, a game in a new slot true. Only
// AscensionManager and StatisticsManager are given the flag.
void SavegameManager::ResetGame(bool clearAll) {
    const ScopedValue resetting(IsResetting, true);
    // Comes before the first manager is cleared, so that a half-empty game does not count as
    // valid. The code that fills the managers again sets IsSaveFileValid when it is done.
    InvalidateGame();
    ShownBackupsOf.reset();

    ErrorManager::Instance()->Reset();
    GameTimeManager::Instance()->Reset();
    ResearchManager::Instance()->Reset();
    MagicManager::Instance()->Reset();
    RouteManager::Instance()->Reset();
    ShipManager::Instance()->Reset();
    ConstructionManager::Instance()->Reset();
    IslandManager::Instance()->Reset();
    PopulationManager::Instance()->Reset();
    GlobalResourceManager::Instance()->Reset();
    NotificationManager::Instance()->Reset();
    TradeManager::Instance()->Reset();
    InhabitantManager::Instance()->Reset();
    AscensionManager::Instance()->Reset(clearAll);
    StatisticsManager::Instance()->Reset(clearAll);
}

}  // namespace rz
