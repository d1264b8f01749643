/*
 * Copies the state of the game's managers into the live bindings, limited to what the open dialog
 * and the screen orientation leave in view. OnFrame first settles selection, ship panel and
 * prompts, then reads the open dialog once and passes it to UpdateOpenDialog, which picks the
 * manager that feeds it. UpdateHeadUpDisplay follows unless a portrait dialog is open. Both write
 * to the GlobalStorage node, so a landscape frame can fill it twice.
 */
#include "core/clock/GameTimeManager.h"
#include "core/content/RegionData.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/SavegameManager.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/production/MagicManager.h"
#include "economy/research/ResearchManager.h"
#include "economy/tapping/TapManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/collections/ListQueries.h"
#include "meta/addons/AddOnManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/battle/BattleManager.h"
#include "military/garrison/GarrisonManager.h"
#include "ui/graphics/GraphicsManager.h"
#include "ui/shell/UIManager.h"
#include "world/discovery/IslandSearchManager.h"
#include "world/routes/RouteManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"
#include "world/ships/ShipyardManager.h"

namespace rz {
namespace {

/// A screen narrower than this is tall enough for the corner menu at its full height.
constexpr float MIN_CONDENSED_ASPECT_RATIO = 0.44375f;

template <class Owner>
void Refresh(std::string_view node) {
    Owner::Instance()->UpdateLiveBindings(LiveBindingManager::T(node));
}

void RefreshGlobalStorage() {
    Refresh<GlobalResourceManager>("GlobalStorage");
}

// A finished tutorial counts as past every step, whatever CurrentStep holds. Otherwise the order
// of the enum's values decides, so moving a step changes the answers here.
bool TutorialHasReached(EnumTutorialStep step) {
    const TutorialManager& tutorial = *TutorialManager::Instance();
    return tutorial.IsTutorialFinished() || tutorial.CurrentStep >= step;
}

int IdleShipCountAt(const Island* island) {
    return CountF(ShipManager::Instance()->Ships,
                  [island](const Ship* ship) { return ship->IsIdle() && ship->Island() == island; });
}

}  // namespace

void UIManager::OnFrame() {
    // Comes before the early return, so that the orientation is checked even offline or without a
    // valid save.
    CheckScreenOrientation();
    if (GameTimeManager::IsOffline || !SavegameManager::IsSaveFileValid) return;

    if (IsSelectionOpen() && !IsBuildOpen()) UpdateSelection();
    // The panel has to close before the next line, which passes SelectedShip on to ShipManager.
    if (IsSelectionShipOpen() && !SelectedShip) CloseShipPanel();
    if (IsSelectionShipOpen()) ShipManager::Instance()->UpdateShipPanel(SelectedShip);
    if (IsPromptOpen()) UpdatePrompts();
    // Asked again after UpdatePrompts, so a prompt that ends there can make way for a waiting
    // message in the same frame.
    if (!IsPromptOpen() && HasMessageWaiting()) OpenNextMessage();

    // OpenDialogIdentifier counts only while a dialog is open; otherwise None stands for the bare
    // screen in the checks below.
    const EnumDialog dialog = IsDialogOpen() ? OpenDialogIdentifier : EnumDialog::None;
    UpdateOpenDialog(dialog);
    // The tutorial step needs these bindings even when the Difficulty dialog is not the one open.
    const bool isChoosingDifficulty = TutorialManager::Instance()->CurrentStep == EnumTutorialStep::ChooseDifficulty;
    if (dialog == EnumDialog::Difficulty || isChoosingDifficulty) Refresh<DifficultyManager>("Difficulty");
    // With the AddOn dialog open, UpdateOpenDialog has already filled this node through
    // UpdateLiveBindings.
    if (dialog != EnumDialog::AddOn)
        AddOnManager::Instance()->UpdateGlobalLiveBindings(LiveBindingManager::T("AddOns"));
    // The Islands dialog makes this call itself, with true; under other dialogs it is left out.
    if (dialog == EnumDialog::None) IslandManager::Instance()->SyncToUI(false);

    // In landscape a dialog leaves the head-up display in view.
    if (dialog == EnumDialog::None || !_IsPortrait) UpdateHeadUpDisplay();
    // Stands outside the condition, so it still runs while a portrait dialog holds back the rest
    // of the display.
    AscensionManager::Instance()->UpdateLiveBindingsHUD(LiveBindingManager::T("Ascension"));
}

// None and dialogs without a case fall through to the default. Difficulty has no case because
// OnFrame refreshes it, for the tutorial as well as for the dialog.
void UIManager::UpdateOpenDialog(EnumDialog dialog) {
    IslandManager& islands = *IslandManager::Instance();
    switch (dialog) {
        case EnumDialog::Construction: ConstructionManager::Instance()->UpdateConstructionDialog(); break;
        case EnumDialog::BattlePreparation:
        case EnumDialog::BattleResult:
            RefreshGlobalStorage();
            BattleManager::Instance()->SyncToUI();
            break;
        case EnumDialog::Islands:
            islands.SyncToUI(true);
            RefreshGlobalStorage();
            break;
        case EnumDialog::IslandStorage: islands.SyncIslandStorageToUI(LiveBindingManager::T("IslandStorage")); break;
        case EnumDialog::Population:
            islands.ActiveIsland->SyncPopulationToUI(LiveBindingManager::T("Islands", "Current"));
            break;
        case EnumDialog::IslandSearch:
            IslandSearchManager::Instance()->UpdateLiveBindings(LiveBindingManager::T("Islands", "Discovery"));
            break;
        case EnumDialog::Settings:
            DifficultyManager::Instance()->UpdateLiveBindingsForSettings(LiveBindingManager::T("Difficulty"));
            break;
        case EnumDialog::Ships: islands.SyncShipsToUI(); break;
        case EnumDialog::Shipyard: Refresh<ShipyardManager>("Shipyard"); break;
        case EnumDialog::Garrison: Refresh<GarrisonManager>("Garrison"); break;
        case EnumDialog::Ship: Refresh<ShipManager>("Ship"); break;
        case EnumDialog::Routes:
        case EnumDialog::Route: Refresh<RouteManager>("Routes"); break;
        case EnumDialog::Ascension: Refresh<AscensionManager>("Ascension"); break;
        case EnumDialog::Research: Refresh<ResearchManager>("Research"); break;
        case EnumDialog::Statistics: Refresh<StatisticsManager>("Statistics"); break;
        case EnumDialog::Portals: Refresh<MagicManager>("Portals"); break;
        case EnumDialog::AddOn: Refresh<AddOnManager>("AddOns"); break;
        default: break;
    }
}

void UIManager::UpdateHeadUpDisplay() {
    Refresh<TutorialManager>("Tutorial");
    RefreshGlobalStorage();
    Refresh<TapManager>("World");
    ResearchManager::Instance()->UpdateLiveBindingsHUD(LiveBindingManager::T("Research"));

    const Island* island = IslandManager::CurrentIsland();
    const bool showPopulation =
        TutorialHasReached(EnumTutorialStep::QuestOpenPopulation) && island->RegionData()->HasPopulation();
    const bool hasExtraButtons = ShowSavegameShortcut.Value() || TutorialManager::Instance()->UIShowPortals();
    // All four conditions must hold. At 1080 by 2400 the ratio is 0.45 and the menu may condense;
    // at 1080 by 2520 it is about 0.429 and the menu keeps its full height.
    const bool condense = showPopulation && hasExtraButtons && TutorialHasReached(EnumTutorialStep::Battle) &&
                          GraphicsManager::AspectRatio() >= MIN_CONDENSED_ASPECT_RATIO;
    LiveBindingManager::T("UI")
        .UpdateBool(showPopulation, "ShowPopulation")
        .UpdateBool(AscensionManager::Instance()->ShowAscensionMenu(), "ShowAscension")
        .UpdateBool(condense, "CondenseCornerMenu");

    UpdateMaterialDisplay();
    const int idleShips = IdleShipCountAt(island);
    // One node carries both number and flag: three idle ships give 3 and true, none gives 0 and
    // false.
    LiveBindingManager::T("Islands", "Current").T("IdleShipCount").UpdateInt(idleShips).UpdateBool(idleShips > 0);
    LiveBindingManager::T("Cheats", "Enabled").UpdateBool(IsDeveloperPanelEnabled());
}

}  // namespace rz
