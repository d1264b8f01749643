#include "app/MainScene.h"

#include "app/content/ContentReader.h"
#include "app/scene/Assembly.h"
#include "core/clock/GameTimeManager.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "core/save/LoadingManager.h"
#include "core/save/SavegameManager.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/production/MagicManager.h"
#include "economy/research/ResearchManager.h"
#include "economy/tapping/TapManager.h"
#include "economy/walkers/InhabitantManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/translation/TranslationManager.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/addons/AddOnManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/notifications/NotificationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/battle/BattleManager.h"
#include "military/garrison/GarrisonManager.h"
#include "platform/scene/Scene.h"
#include "platform/system/Files.h"
#include "ui/graphics/GraphicsManager.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/input/InputManager.h"
#include "ui/shell/ErrorManager.h"
#include "ui/shell/UIManager.h"
#include "ui/sound/SoundManager.h"
#include "world/discovery/IslandSearchManager.h"
#include "world/generation/MapGenerator.h"
#include "world/map/MapManager.h"
#include "world/map/RegionManager.h"
#include "world/routes/RouteManager.h"
#include "world/ships/ShipManager.h"
#include "world/ships/ShipyardManager.h"
#include "world/trade/TradeManager.h"

namespace rz {
namespace {

template <class... Managers>
void Add(SceneObject& managers) {
    (managers.AddComponent<Managers>(), ...);
}

/// The order is that of their creation, start and frame steps.
void AddManagers(SceneObject& managers) {
    // The tree that all others write into, and the texts that they write.
    Add<LiveBindingManager, TranslationManager>(managers);
    // Registries of content, and the packs that decide how much of it exists.
    Add<AddOnManager, GameEntityPrefabManager, RegionManager, SpriteMappingManager, GarrisonManager>(managers);
    // The clock, before all that start timers on it.
    Add<GameTimeManager, GameManager>(managers);
    // What changes the rules, and what keeps count.
    Add<SteamAchievementsManager, StatisticsManager, DifficultyManager, AscensionManager, NotificationManager>(
        managers);
    // The simulation.
    Add<GlobalResourceManager, ResearchManager, PopulationManager, MagicManager, IslandManager, MapGenerator,
        IslandSearchManager, ShipManager, ShipyardManager, RouteManager, TradeManager, BattleManager, InhabitantManager,
        TapManager, ConstructionManager>(managers);
    // The presentation. The interface's default size depends on the device, and the camera on the map.
    Add<GraphicsManager, MapManager, SoundManager, UIManager, ErrorManager, InputManager, TutorialManager>(managers);
    // Last, since it starts to load a game into all the others.
    Add<LoadingManager, SavegameManager>(managers);
}

void ReadTexts(TranslationManager& translations) {
    translations.AvailableLanguages = {"en", "de"};
    for (const FileInfo& table : Files::List(Files::AssetFolder() / "text", ".csv")) {
        translations.LanguageTables.push_back({table.Path.stem(), Files::ReadText(table.Path)});
    }
}

}  // namespace

SceneObject& MainScene::Load(const ContentSources& content) {
    SingletonBase::ReviveAll();
    SceneObject& managers = Scene::Root().AddDormantChild("MainScene");
    managers.AddComponent<MainScene>();
    Author(managers, content);

    managers.Create();
    return managers;
}

void MainScene::Author(SceneObject& managers, const ContentSources& content) {
    AddManagers(managers);

    ReadTexts(managers.Require<TranslationManager>());
    ReadContent(content, managers);
    AssembleCore(managers);
    AssembleEconomy(managers);
    AssembleWorld(managers);
    AssembleMilitary(managers);
    AssembleInterface(managers);
    // After the screens, one of which is the statistics picture.
    AssembleMeta(managers);
}

void MainScene::OnDestroy() {
    SceneObject& managers = Object();
    while (managers.ChildCount() > 0) managers.Child(managers.ChildCount() - 1).Destroy();
    while (managers.Components().back().get() != this) managers.Components().back()->DestroyComponent();
}

}  // namespace rz
