/*
 * Runs placing, demolishing and moving as modes driven by the UI events bound in OnStart and by
 * taps that reach SelectField. A Begin method first leaves whatever is running and then sets its
 * flag; taps fill the shared SelectedFields; an Execute method acts on that list, and an End
 * method drops it together with the previews. OnFrame publishes the flags and refreshes the
 * display of the running mode. SelectedBuildingToBuild has to be set while IsConstructing is,
 * because the selection checks dereference it.
 */
#include "economy/construction/ConstructionManager.h"

#include <algorithm>
#include <string_view>

#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/save/SavegameManager.h"
#include "economy/population/PopulationManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "meta/addons/AddOnManager.h"
#include "meta/ascension/AscensionManager.h"
#include "platform/system/Preferences.h"
#include "ui/shell/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace rz {
namespace {

constexpr std::string_view DEMOLISH_PREFERENCE = "Construction.DemolishInRange";
constexpr std::string_view SOW_PREFERENCE = "Construction.SowInRange";

LiveBindingNode& ConstructionNode() {
    return LiveBindingManager::T("Construction");
}

}  // namespace

// A preference that was never stored reads as 1, so both options start switched on; a stored value
// other than 1 counts as off. The setters also publish the loaded value to the UI.
void ConstructionManager::OnCreate() {
    Singleton::OnCreate();
    SetDemolishInRange(Preferences::GetInt(DEMOLISH_PREFERENCE, 1) == 1);
    SetSowInRange(Preferences::GetInt(SOW_PREFERENCE, 1) == 1);
    QuickSelection.Init();
    ShowBuildingCounts.Init();
    ShowExistingRanges.Init();
    HighlightDepositsInPreview.Init();
}

void ConstructionManager::OnStart() {
    // Every content pack may bring tiers or buildings.
    AddOnManager::OnAddOnChange.Subscribe<&ConstructionManager::ClearCaches>(this);
    ConstructionNode()
        .UpdateEvent([this] { ExecuteBuild(); }, "OnExecuteBuild")
        .UpdateEvent([this] { EndConstruction(); }, "OnCancelBuild")
        .UpdateEvent([this] { ResetConstruction(); }, "OnBackToDialog")
        .UpdateEvent([this] { BeginDestruction(); }, "OnBeginDestruction")
        .UpdateEvent([this] { ExecuteDestruction(); }, "OnExecuteDestruction")
        .UpdateEvent([this] { ToggleDemolishInRange(); }, "OnToggleDemolishInRange")
        .UpdateEvent([this] { ToggleSowInRange(); }, "OnToggleSowInRange")
        .UpdateEvent([this] { EndDestruction(); }, "OnCancelDestruction");
}

void ConstructionManager::OnDestroy() {
    AddOnManager::OnAddOnChange.Unsubscribe<&ConstructionManager::ClearCaches>(this);
    Singleton::OnDestroy();
}

void ConstructionManager::OnFrame() {
    if (!SavegameManager::IsSaveFileValid) return;
    LiveBindingNode& node = ConstructionNode();
    node.UpdateBool(IsConstructing, "IsConstructing")
        .UpdateBool(IsDestructing, "IsDestructing")
        .UpdateBool(IsMoving, "IsMoving")
        .UpdateBool(IsDestructing || IsMoving, "IsDestructingOrMoving")
        .UpdateBool(IsActive(), "IsActive")
        .UpdateBool(!SelectedFields.empty(), "HasSelection");
    if (IsConstructing) UpdateConstructionUI();
    if (IsDestructing) UpdateDestructionUI();
    if (IsMoving) UpdateMovingUI(node);
}

void ConstructionManager::SetDemolishInRange(bool value) {
    _DemolishInRange = value;
    ConstructionNode().UpdateBool(value, "DemolishInRange");
    Preferences::SetInt(DEMOLISH_PREFERENCE, value ? 1 : 0);
}

void ConstructionManager::SetSowInRange(bool value) {
    _SowInRange = value;
    ConstructionNode().UpdateBool(value, "SowInRange");
    Preferences::SetInt(SOW_PREFERENCE, value ? 1 : 0);
}

/// The modes share one selection, so only one may run.
void ConstructionManager::LeaveEverything() {
    UIManager::Instance()->CloseAll();
    Deactivate();
    SelectedFields.clear();
}

// Also clears LastSelectedField, so a caller that still needs that field must copy it first, as
// ResetConstruction does.
void ConstructionManager::ForgetSelection() {
    SelectedFields.clear();
    LastSelectedField = nullptr;
    UIManager::Instance()->ClearOverlay();
    ClearPreviews();
}

void ConstructionManager::BeginConstruction(const GameEntityData* gameEntity, GridField* selectedField) {
    // Resolved before LeaveEverything, since ending a running mode sets LastSelectedField to null.
    if (!selectedField) selectedField = LastSelectedField;
    if (!gameEntity || !gameEntity->CanBeBuildOnCurrentIsland()) return;
    LeaveEverything();
    IsConstructing = true;
    SelectedBuildingToBuild = gameEntity;
    // The result is ignored: for a building whose tier is locked the mode still starts, only the
    // dialog's highlight and tab stay as they were.
    SelectBuilding(gameEntity);
    if (gameEntity->CanBeBuildOnField(selectedField)) SelectField(selectedField);
    UpdateExistingRangeCache();
}

void ConstructionManager::EndConstruction() {
    ExistingRangeCache.clear();
    ForgetSelection();
    SelectedBuildingToBuild = nullptr;
    IsConstructing = false;
}

void ConstructionManager::ResetConstruction() {
    GridField* remembered = LastSelectedField;
    EndConstruction();
    UIManager::Instance()->OpenConstructionDialog();
    SelectField(remembered);
}

void ConstructionManager::BeginDestruction() {
    LeaveEverything();
    IsDestructing = true;
}

void ConstructionManager::EndDestruction() {
    // The exchange makes this a no-op outside the mode. Deactivate can therefore call it
    // unconditionally without losing the field tapped last.
    if (std::exchange(IsDestructing, false)) ForgetSelection();
}

void ConstructionManager::BeginMoving(GridField* field) {
    if (!field || field->IsEmpty() || field->Object->Data->IsEnemyCamp()) return;
    LeaveEverything();
    IsMoving = true;
    SelectedFields.push_back(field);
}

void ConstructionManager::EndMoving() {
    if (std::exchange(IsMoving, false)) ForgetSelection();
}

void ConstructionManager::Deactivate() {
    if (IsConstructing) EndConstruction();
    EndDestruction();
    EndMoving();
}

void ConstructionManager::Reset() {
    Deactivate();
    // Deactivate leaves LastSelectedField alone when no mode was running, and it would still point
    // to a field of the old game.
    ForgetSelection();
    SelectedBuilding = nullptr;
    ClearCaches();
}

bool ConstructionManager::SelectBuilding(const GameEntityData* building) {
    if (!building || !BuildingsForTierUnlocked(building->UnlockTier)) return false;
    SelectedBuilding = building;
    SelectedTab = building->UnlockTier;
    return true;
}

// One of three conditions is enough: the population has been reached, the tier is open by default,
// or this is no longer the first game, which opens all tiers. A tier may lack a record, hence the
// null test.
bool ConstructionManager::BuildingsForTierUnlocked(EnumPopulation tier) {
    const PopulationTierData* data = EnumPopulationExtensions::Data(tier);
    return PopulationManager::Instance()->PopulationUnlocked(tier) || (data && data->UnlockedByDefault) ||
           !AscensionManager::Instance()->IsFirstGame;
}

void ConstructionManager::SelectField(GridField* targetField) {
    if (!IsConstructing) LastSelectedField = targetField;
    if (IsMoving) return SelectMoveTarget(targetField);
    // A second tap takes the field out. This comes before the validity checks, so a field that has
    // become invalid can still be removed.
    if (std::erase(SelectedFields, targetField) > 0) return;

    if (IsConstructing && IsValidConstructionTarget(targetField, SelectedBuildingToBuild)) {
        SelectedFields.push_back(targetField);
        TrimSelectionToLimits();
    } else if (IsDestructing && IsValidDestructionTarget(targetField)) {
        SelectedFields.push_back(targetField);
        SoundManager::Instance()->PlayClipAtPoint(DestroyTapSound);
    }
}

/// Null once the selection is gone, as it is after a panel was closed in the middle of a move.
const GameEntityData* ConstructionManager::MovedBuilding() const {
    return SelectedFields.empty() || SelectedFields.front()->IsEmpty() ? nullptr : SelectedFields.front()->Object->Data;
}

void ConstructionManager::SelectMoveTarget(GridField* targetField) {
    // MovedBuilding is null for an empty selection, and a null building is never valid, so front
    // and back are reached only with at least one field. With A as the building's field, tapping B
    // gives A, B; tapping C then gives A, C; tapping C again leaves A alone.
    if (!IsValidMoveTarget(targetField, MovedBuilding()) || targetField == SelectedFields.front()) return;
    const bool wasTarget = SelectedFields.back() == targetField;
    SelectedFields.resize(1);
    if (!wasTarget) SelectedFields.push_back(targetField);
}

/// To the whole limits, not to what is left of them; the placement itself is refused until the selection fits.
void ConstructionManager::TrimSelectionToLimits() {
    const GameEntityData& entity = *SelectedBuildingToBuild;
    // Starting from the current count means the list can only shrink; growing it would add null
    // fields.
    int most = BuildingCountToConstruct();
    if (entity.HasLimit()) most = std::min(most, entity.LimitPerIsland);
    if (entity.HasRegionLimit()) most = std::min(most, entity.LimitPerRegion);
    // Shortens from the end, so the field just tapped is the one dropped: with 3 allowed per
    // island, a fourth tap leaves the first three.
    SelectedFields.resize(static_cast<std::size_t>(most));
}

// Counts the whole selection against what is left, not against the full limit as the trimming
// does: with a limit of 5 and 2 left, three selected fields survive the trimming but are refused
// here.
bool ConstructionManager::IsSelectionWithinLimits() const {
    const GameEntityData& entity = *SelectedBuildingToBuild;
    if (entity.HasLimit() && entity.RemainingLimit() < BuildingCountToConstruct()) return false;
    return !entity.HasRegionLimit() || entity.RemainingRegionLimit() >= BuildingCountToConstruct();
}

}  // namespace rz
