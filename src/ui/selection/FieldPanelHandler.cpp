/*
 * Refreshes the selection panel in three stages: reset the handler's members, let the shown
 * object's components set them, then push them into the binding nodes. UpdateFieldPanel drives
 * this order, and the components write back through the handler they are given. The node pointers
 * are fetched anew during the reset, so nothing may write a row before it. The production nodes
 * are fetched and pushed just when there is an object to show, while PushPanel runs in either
 * case.
 */
#include "ui/selection/FieldPanelHandler.h"

#include "core/content/GameEntityData.h"
#include "core/resources/InternalStorage.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/House.h"
#include "economy/production/EffectEmitter.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/Factory.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/IslandGatherer.h"
#include "economy/production/Monument.h"
#include "economy/production/Planter.h"
#include "economy/production/Portal.h"
#include "economy/production/ResourceField.h"
#include "economy/production/Seeder.h"
#include "economy/production/Shipyard.h"
#include "economy/production/Trading.h"
#include "economy/production/Transporter.h"
#include "economy/production/Upgrade.h"
#include "foundation/binding/LiveBindingManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/garrison/Barrack.h"
#include "ui/indicators/IndicatorHandler.h"
#include "ui/shell/UIManager.h"
#include "world/trade/TradeManager.h"

namespace rz {
namespace {

// Rows at or above these limits are not hidden on a refresh, so a component that writes a higher
// index needs a higher limit here.
constexpr int INPUT_ROWS = 3;
constexpr int OUTPUT_ROWS = 2;
constexpr int SPECIAL_ROWS = 2;

// The count is the end index, not a number of rows from the first: first 1 and count 3 hide rows 1
// and 2. Nothing happens when first has reached count.
void HideRows(LiveBindingNode& parent, int first, int count) {
    for (int index = first; index < count; ++index) parent.T(index).UpdateBool(false);
}

/// Lets the first of these components that the object has fill the panel.
template <class First, class... Rest>
void PresentFirstOf(const SceneObject& shown, FieldPanelHandler& handler) {
    // The order of the template arguments is the priority. The recursion ends at the first match,
    // so at most one component fills the panel, and an object with none of them leaves it as
    // reset.
    if (First* component = shown.Find<First>()) {
        component->UpdateFieldPanelLiveBinding(handler);
    } else if constexpr (sizeof...(Rest) > 0) {
        PresentFirstOf<Rest...>(shown, handler);
    }
}

std::optional<EnumIndicator> IndicatorOf(const SceneObject& shown) {
    const GameComponent* component = shown.Find<GameComponent>();
    return component && component->IndicatorHandler ? component->IndicatorHandler->ShownIndicator() : std::nullopt;
}

}  // namespace

void FieldPanelHandler::UpdateFieldPanel(Fields fields, const GameEntityData* data, SceneObject* shown,
                                         bool drawRange) {
    // Stored before the resets, which read the number of fields and the entity data to work out
    // the flags.
    selectedFields.assign(fields.begin(), fields.end());
    shownEntityData = data;
    ResetPanel();
    if (shown) {
        ResetProduction(*shown);
        UpdateHints(*shown);
        UpdateComponents(*shown);
        // Has to follow the components, since they set the special value, the progress and the
        // shortcut text that are pushed here.
        PushProduction();
        UIManager& ui = *UIManager::Instance();
        if (drawRange) ui.DrawRangeDisplay(ui.ComputeRangeDisplay(fields, shown, false));
    }
    // Also runs with nothing shown; the flags cleared by ResetPanel then switch the sections off.
    PushPanel();
}

std::vector<GridField*> FieldPanelHandler::SelectedFields() const {
    std::vector<GridField*> fields(selectedFields.begin(), selectedFields.end());
    // A handle whose field has gone turns into a null pointer, which is dropped here so that
    // callers can dereference the rest.
    std::erase(fields, nullptr);
    return fields;
}

int FieldPanelHandler::ShownBuildingCount() const {
    // Rates are multiplied by this count, so an empty selection still counts as one building: 0
    // fields give 1, 3 fields give 3.
    return std::max(1, Items::CountOf(selectedFields));
}

void FieldPanelHandler::ResetPanel() {
    nodeSelection = &LiveBindingManager::T("Selection");
    nodeMonument = &nodeSelection->T("Monument");
    nodeHouse = &nodeSelection->T("House");

    // Components set these flags when they apply but need not clear them, so a value left from the
    // previous building would otherwise show up on this one.
    canBeMoved = canBePaused = canDemolishInRange = canSowInRange = isPaused = false;
    hasProduction = hasProductionBig = hasShipyard = hasHouse = hasUpgrade = hasHints = hasTrading = false;
    hasMonumentUpgradeProgress = hasMonumentUpgradeCost = hasMonumentUpgradeSection = false;
    dialogShortcut = EnumDialog::None;

    // The help button gives way to the pipette when both could be shown.
    const bool showsPipette = hasPipette && UIManager::Instance()->ShowPipette.Value();
    hasHelp = !showsPipette && shownEntityData && shownEntityData->Type != EnumGameEntityType::None;
    if (hasHelp) {
        nodeSelection->UpdateEvent([] { TutorialManager::Instance()->ShowHelpSheet(EnumDialog::Construction, false); },
                                   "OnHelp");
    }
}

void FieldPanelHandler::ResetProduction(const SceneObject& shown) {
    nodeProduction = &nodeSelection->T("Production");
    nodeInput = &nodeProduction->T("Input");
    nodeOutput = &nodeProduction->T("Output");
    nodeSpecialCenter = &nodeProduction->T("SpecialCenter");

    const UIManager& ui = *UIManager::Instance();
    const bool isChoosingBuilding = ui.OpenDialogIdentifier == EnumDialog::Construction;
    // Decided before the components run, because the rate texts and the trading section depend on
    // it.
    isPreview = ui.IsBuildOpen() || isChoosingBuilding;
    // In the construction dialog the selected fields do not count as a multiple build.
    isMultiBuild = selectedFields.size() > 1 && !isChoosingBuilding;
    // Moving takes exactly one field with a placed building of normal size. PushPanel relies on
    // this when it reads the first selected field.
    canBeMoved = !isPreview && selectedFields.size() == 1 && DifficultyManager::Settings()->CanMoveBuildings &&
                 shownEntityData && shownEntityData->IsBuilding() && !shownEntityData->IsOversized &&
                 !shownEntityData->IsEnemyCamp();

    // The storage writes its rows first, and the rows from its counts upward are hidden. With an
    // input count of 2, row 2 goes; without a storage both counts stay 0 and the rows of both
    // sides go. Components run later and can show a hidden row again by writing it.
    int inputCount = 0;
    int outputCount = 0;
    if (auto* storage = shown.Find<InternalStorage>())
        storage->UpdateFieldPanelLiveBinding(*this, inputCount, outputCount);
    HideRows(*nodeInput, inputCount, INPUT_ROWS);
    HideRows(*nodeOutput, outputCount, OUTPUT_ROWS);
    HideRows(*nodeSpecialCenter, 0, SPECIAL_ROWS);

    hasSpecialValue = hasSpecialCenter = hasProgress = false;
    SpecialValue.clear();
    SpecialIcon = "";
    progress = 0;
    time = "00:00";
    dialogShortcutText.clear();
}

void FieldPanelHandler::UpdateHints(const SceneObject& shown) {
    // The indicator belongs to the one shown object, so a multiple build gets no hints. An empty
    // optional equals none of the values compared below.
    const std::optional<EnumIndicator> indicator = isMultiBuild ? std::nullopt : IndicatorOf(shown);
    const bool isFull = indicator == EnumIndicator::StorageFull;
    const bool isFrozen = indicator == EnumIndicator::Frozen;
    const bool lacksResources = indicator == EnumIndicator::ResourcesMissing;
    const bool waitsForCrops = indicator == EnumIndicator::WaitingForCropGrowth;
    hasHints = isFull || isFrozen || lacksResources || waitsForCrops;

    // A full barrack has a message of its own, so at most one of the two "full" flags is set.
    const bool isBarrack = shown.Find<Barrack>() != nullptr;
    nodeSelection->T("Indicators")
        .UpdateBool(isFull && isBarrack, "GarrisonFull")
        .UpdateBool(isFull && !isBarrack, "InternalStorageFull")
        .UpdateBool(isFrozen, "Frozen")
        .UpdateBool(lacksResources, "MissingResources")
        .UpdateBool(waitsForCrops, "WaitingForCropsGrowth");

    const Transporter* transporter = shown.Find<Transporter>();
    // Missing resources are blamed on the connection only if the building has both a transporter
    // and a storage and cannot reach the island's storage.
    const bool isCutOff =
        lacksResources && transporter && shown.Find<InternalStorage>() && !transporter->IsIslandStorageAccessible();
    nodeSelection->UpdateBool(isCutOff, "Hints", "NoIslandStorageAccess");
}

void FieldPanelHandler::UpdateComponents(const SceneObject& shown) {
    // The order is the priority: an object with both a Factory and a House is presented as a
    // Factory. Trading and Upgrade are handled apart, so they can appear in addition to the
    // component chosen here.
    PresentFirstOf<Factory, Harvester, Seeder, Planter, Gatherer, IslandGatherer, ResourceField, EffectEmitter,
                   EffectEmitterWithCost, Shipyard, Portal, House, Barrack, Monument>(shown, *this);

    const Trading* trading = shown.Find<Trading>();
    // The field check guards the front() call below, which supplies the coordinate of the trading
    // building.
    if (trading && !isPreview && !selectedFields.empty() && trading->IsUnlocked()) {
        hasTrading = true;
        TradeManager::Instance()->UpdateLiveBindings(nodeSelection->T("Trading"), trading->TradeType,
                                                     selectedFields.front()->Coordinate, trading->Collapsible);
    }
    PresentFirstOf<Upgrade>(shown, *this);
}

void FieldPanelHandler::PushProduction() const {
    nodeProduction->UpdateBool(hasSpecialCenter, "HasSpecialCenter");
    // The value is pushed only if there is one, and the icon text only if the optional holds
    // something, even an empty string.
    if (nodeProduction->IfUpdateBool(hasSpecialValue, "HasValue")) {
        nodeProduction->UpdateString(SpecialValue, "Value");
        if (nodeProduction->IfUpdateBool(SpecialIcon.has_value(), "Icon"))
            nodeProduction->UpdateString(SpecialIcon, "Icon");
    }
    nodeProduction->UpdateBool(hasProgress, "HasProgress").UpdateFloat(progress, "Progress").UpdateString(time, "Time");
    nodeSelection->UpdateString(dialogShortcutText, "DialogShortcut", "Text");
}

void FieldPanelHandler::PushPanel() {
    nodeMonument->UpdateBool(hasMonumentUpgradeProgress, "HasUpgradeProgress")
        .UpdateBool(hasMonumentUpgradeCost, "HasUpgradeCost")
        .UpdateBool(hasMonumentUpgradeSection, "HasUpgradeSection");
    if (nodeSelection->IfUpdateBool(canBeMoved, "CanBeMoved")) {
        // Captures the handle rather than a raw pointer and tests it again on the click, because
        // the building may have gone since the refresh. The index 0 exists, as canBeMoved requires
        // exactly one selected field.
        const auto move = [field = selectedFields.at(0)] {
            if (field && !field->IsEmpty()) ConstructionManager::Instance()->BeginMoving(field);
        };
        nodeSelection->UpdateEvent(move, "OnMove");
    }
    // The two production flags exclude each other: if both members are true, only
    // "HasProductionBig" is on. The shortcut event captures the handler and reads dialogShortcut
    // at the click, so it opens the dialog of the latest refresh and needs the handler to be
    // alive.
    nodeSelection->UpdateBool(canDemolishInRange, "CanDemolishInRange")
        .UpdateBool(canSowInRange, "CanSowInRange")
        .UpdateBool(canBePaused, "CanBePaused")
        .UpdateBool(isPaused, "IsPaused")
        .UpdateBool(hasHelp, "HasHelp")
        .UpdateBool(hasHints, "HasHints")
        .UpdateBool(hasTrading, "Trading")
        .UpdateBool(hasProduction && !hasProductionBig, "HasProduction")
        .UpdateBool(hasProduction && hasProductionBig, "HasProductionBig")
        .UpdateBool(hasShipyard, "Shipyard")
        .UpdateBool(hasHouse, "House")
        .UpdateBool(hasUpgrade, "Upgrade")
        .UpdateBool(dialogShortcut != EnumDialog::None, "DialogShortcut")
        .UpdateEvent([this] { UIManager::Instance()->OpenDialog(dialogShortcut); }, "DialogShortcut",
                     "OnOpenDialogShortcut");
}

}  // namespace rz
