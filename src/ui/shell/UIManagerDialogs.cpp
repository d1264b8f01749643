/*
 * Opens and closes dialogs and works out which one a closing dialog leads back to. OpenDialog
 * shows one child of the dialog container and moves the old identifier into
 * LastOpenDialogIdentifier. CloseDialog hides the container and passes both identifiers to
 * LeaveDialog, which may call OpenDialog again for a parent. The back key and the island sale
 * build on these calls.
 */
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/battle/BattleManager.h"
#include "military/garrison/GarrisonManager.h"
#include "ui/shell/UIManager.h"
#include "world/discovery/IslandSearchManager.h"
#include "world/routes/RouteManager.h"

namespace rz {
namespace {

// Ties an enumerator to its scene object: Ships gives "ShipsDialog". Renaming either one alone
// means the dialog is no longer found.
std::string ObjectNameOf(EnumDialog dialog) {
    return EnumName(dialog) + "Dialog";
}

// Also runs when LeaveDialog reopens a parent, so an owner's handler must cope with repeated
// openings.
void TellOwnerOfOpening(EnumDialog dialog) {
    switch (dialog) {
        case EnumDialog::Construction: ConstructionManager::Instance()->OnConstructionDialogOpen(); break;
        case EnumDialog::Garrison: GarrisonManager::Instance()->OnRecruitDialogOpen(); break;
        case EnumDialog::Islands: IslandManager::Instance()->OnIslandDialogOpen(); break;
        case EnumDialog::IslandSearch: IslandSearchManager::Instance()->OnIslandSearchDialogOpen(); break;
        case EnumDialog::Ships: IslandManager::Instance()->OnShipsDialogOpen(); break;
        case EnumDialog::Routes: RouteManager::Instance()->OnRoutesDialogOpen(); break;
        case EnumDialog::Ascension: AscensionManager::Instance()->OnOpenDialog(); break;
        case EnumDialog::Research: ResearchManager::Instance()->OnResearchDialogOpen(); break;
        case EnumDialog::Difficulty: DifficultyManager::Instance()->OnOpenDialog(); break;
        case EnumDialog::Statistics: StatisticsManager::Instance()->OnOpenDialog(); break;
        case EnumDialog::Savegame: SavegameManager::Instance()->OnOpenDialog(); break;
        default: break;
    }
}

}  // namespace

void UIManager::OpenDialog(EnumDialog identifier) {
    const bool exists = ShowOnlyChild(Dialogs(), ObjectNameOf(identifier));
    DialogContainer().SetActive(exists);
    // Without a matching object the container is hidden, but both identifiers keep their earlier
    // values.
    if (!exists) return;

    PlayDialogOpen();
    LastOpenDialogIdentifier = std::exchange(OpenDialogIdentifier, identifier);
    CloseShipPanel();
    SetIsCornerMenuCollapsed(true);
    ConstructionManager& construction = *ConstructionManager::Instance();
    construction.EndConstruction();
    construction.EndDestruction();
    construction.EndMoving();
    RouteManager::Instance()->ResetDialog();
    // Comes last, so the owner's handler finds the new identifier set, construction modes ended
    // and the route dialog reset.
    TellOwnerOfOpening(identifier);
}

void UIManager::OpenDialogByString(std::string_view identifier) {
    for (const EnumDialog dialog : EnumValues<EnumDialog>()) {
        if (ObjectNameOf(dialog) == identifier) OpenDialog(dialog);
    }
}

void UIManager::CloseDialog(bool ignoreNesting) {
    const EnumDialog current = OpenDialogIdentifier;
    // The island search can refuse to close. This must be asked before anything is hidden or
    // cleared; CloseAll still goes on to close the prompt.
    if (current == EnumDialog::IslandSearch && !IslandSearchManager::Instance()->OnCloseDialog()) return;
    // Hidden before LeaveDialog, because that may open a parent and show the same container again.
    DialogContainer().SetActive(false);
    if (current == EnumDialog::BattlePreparation) BattleManager::Instance()->Clear();
    if (ignoreNesting) LastOpenDialogIdentifier = EnumDialog::None;
    LeaveDialog(current, LastOpenDialogIdentifier);
}

// `previous` is a copy, so it still names the old dialog after OpenDialog has overwritten
// LastOpenDialogIdentifier.
void UIManager::LeaveDialog(EnumDialog current, EnumDialog previous) {
    using enum EnumDialog;
    switch (current) {
        case IslandSell:
        case IslandSearch:
            SoldIsland = nullptr;
            OpenDialog(Islands);
            break;
        case Ship:
            if (previous == IslandSearch || previous == Ships || previous == Route) OpenDialog(previous);
            // OpenDialog has just stored Ship as the last dialog. Example: from IslandSearch to
            // Ship and back, the last dialog would be Ship; this line makes it IslandSearch, and
            // the next one turns Route's into Routes.
            if (previous == IslandSearch) LastOpenDialogIdentifier = IslandSearch;
            if (previous == Route) LastOpenDialogIdentifier = Routes;
            break;
        case Route: RouteManager::Instance()->CloseRoute(); break;
        case Difficulty: OpenDialog(Settings); break;
        case Savegame:
            SavegameManager::Instance()->OnCloseDialog();
            if (previous == Settings) OpenDialog(Settings);
            break;
        // With None as the open dialog, the next OpenDialog records None as its previous one and
        // so starts without a parent.
        default: LastOpenDialogIdentifier = current; OpenDialogIdentifier = None;
    }
}

void UIManager::CloseAll() {
    SetIsCornerMenuCollapsed(true);
    CloseFieldMenu();
    CloseShipPanel();
    CloseDialog(true);
    ClosePrompt();
}

// Handles one layer per call. Pressing back at the quit prompt closes it, because that prompt then
// counts as open.
void UIManager::ExecuteBack() {
    if (IsMessageOpen()) {
        ClosePrompt();
    } else if (TutorialManager::Instance()->IsSheetOpen()) {
        TutorialManager::Instance()->Close();
    } else if (IsDialogOpen()) {
        CloseDialog();
    } else if (IsSelectionShipOpen()) {
        CloseShipPanel();
    } else if (IsSelectionOpen() || IsBuildOpen()) {
        CloseFieldMenu();
    } else if (ConstructionManager::Instance()->IsActive()) {
        ConstructionManager::Instance()->Deactivate();
    } else if (IsPromptOpen()) {
        ClosePrompt();
    } else {
        OpenQuitPrompt();
    }
}

void UIManager::OpenConstructionDialog() {
    // While a building is being placed this does nothing, since CloseAll would end the placing.
    if (IsBuildOpen()) return;
    CloseAll();
    OpenDialog(EnumDialog::Construction);
}

// The island must not be null. LeaveDialog clears SoldIsland again when the sell dialog is closed
// without a sale.
void UIManager::OpenIslandSellDialog(Island* island) {
    SoldIsland = island;
    SoldIsland->UpdateLiveBindingsWithSellValues(LiveBindingManager::T("Islands", "SoldIsland"));
    OpenDialog(EnumDialog::IslandSell);
}

void UIManager::ExecuteIslandSell() {
    if (!SoldIsland) return;
    IslandManager::Instance()->SellIsland(SoldIsland);
    OpenDialog(EnumDialog::Islands);
}

}  // namespace rz
