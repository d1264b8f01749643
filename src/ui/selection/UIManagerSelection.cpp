/*
 * Keeps the list of selected fields and rebuilds the selection panel from it. OpenFieldMenu
 * filters and stores the fields and shows the panel, and UpdateSelection later reads the stored
 * list to mark the cells and to write the name, the buttons, the production and the camp. A stored
 * entry can lose its field, so SelectedFields leaves such entries out, while SelectedField looks
 * at the first one alone. Closing the menu resets the overlay, the retreat lock and any
 * construction along with the list.
 */
#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "economy/construction/ConstructionManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/translation/Trans.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/selection/SelectionRules.h"
#include "ui/shell/UIManager.h"
#include "world/ships/Ship.h"
#include "world/trade/TradeManager.h"

namespace rz {
namespace {

using NameDescription = std::pair<std::string, std::string>;

NameDescription Translated(std::string_view nameKey, std::string_view descriptionKey) {
    return {Trans::Translate("Strings", nameKey), Trans::Translate("Strings", descriptionKey)};
}

NameDescription Describe(const GridField& field, std::size_t selectedCount) {
    // Asked first, so that a hidden field gives away neither its object nor its deposit or river.
    if (SelectionRules::IsHidden(field)) return EnumTileTypeMethods::NameDescription(EnumTileType::None);
    if (const GameEntityData* record = SelectionRules::RecordOn(field)) {
        const std::string name = record->DisplayName();
        // Three selected fields with a record named "Farm" read "3x Farm", a single one just
        // "Farm". The description is the same for both.
        return {selectedCount > 1 ? fmt::format("{0}x {1}", selectedCount, name) : name, record->Description()};
    }
    if (field.IsDeposit()) return EnumDepositMethods::NameDescription(field.DepositType);
    if (!field.HasRiver()) return EnumTileTypeMethods::NameDescription(field.VirtualTileType());
    return field.IsRiverBuildSpot() ? Translated("TileRiverBuildspot", "TileRiverBuildspotDescription")
                                    : Translated("TileRiver", "TileRiverDescription");
}

}  // namespace

UIManager::FieldList UIManager::SelectedFields() const {
    FieldList fields(_SelectedFields.begin(), _SelectedFields.end());
    std::erase(fields, nullptr);
    return fields;
}

void UIManager::SetSelectedFields(Fields fields) {
    _SelectedFields.assign(fields.begin(), fields.end());
}

GridField* UIManager::SelectedField() const {
    // Null means either that nothing is selected or that the first field is gone. UpdateSelection
    // tells the two apart by also testing the list.
    return _SelectedFields.empty() ? nullptr : _SelectedFields.front().Get();
}

bool UIManager::IsBuildOpen() const {
    return ConstructionManager::Instance()->IsConstructing;
}

void UIManager::OpenFieldMenu(GridField* field) {
    OpenFieldMenu(FieldList{field});
}

void UIManager::OpenFieldMenu(FieldList fields) {
    if (fields.empty()) return;
    PlayClick();
    CloseAll();
    SelectionPanel().SetActive(true);

    const GridField* first = fields.front();
    // The first field sets the kind and stays even when it is locked. Others stay only if they are
    // unlocked and have the same record; empty fields match each other, as both records are null.
    std::erase_if(fields, [first](const GridField* field) {
        return field != first &&
               (!field->IsUnlocked || SelectionRules::RecordOn(*field) != SelectionRules::RecordOn(*first));
    });
    SetSelectedFields(fields);
    TradeManager::Instance()->OnOpenFieldPanel();
}

void UIManager::CloseFieldMenu() {
    ClearOverlay();
    _SelectedFields.clear();
    SelectionPanel().SetActive(false);
    SetRetreatUnlocked(false);
    // OnCreate calls this method too, when the construction manager need not exist yet.
    if (ConstructionManager* construction = ConstructionManager::Instance()) construction->EndConstruction();
}

void UIManager::DemolishSelection() {
    // This is a copy, so it does not depend on the stored selection, which CloseFieldMenu empties.
    const FieldList fields = SelectedFields();
    if (fields.empty()) return;
    ConstructionManager::Instance()->Destruct(fields);
    CloseFieldMenu();
}

void UIManager::OpenShipPanel(Ship* ship) {
    PlayClick();
    CloseAll();
    SelectionShipPanel().SetActive(true);
    SelectedShip = ship;
    // The ship is dereferenced here, so callers must not pass null.
    if (SelectedShip->HasArrived()) ship->ClearArrivalNotification();
}

void UIManager::CloseShipPanel() {
    SelectedShip = nullptr;
    SelectionShipPanel().SetActive(false);
}

void UIManager::SetRetreatUnlocked(bool unlocked) {
    // The flag and its binding change together, so that the panel shows what the flag says.
    _RetreatUnlocked = unlocked;
    LiveBindingManager::T("Selection", "Camp").UpdateBool(unlocked, "RetreatUnlocked");
}

void UIManager::UpdateSelection() {
    // The island under the open panel was handed over, or the game was reset.
    if (!_SelectedFields.empty() && !SelectedField()) CloseFieldMenu();
    // Comes before the return for an empty selection, so that marks from the previous update do
    // not linger.
    ClearOverlay();
    const FieldList fields = SelectedFields();
    if (fields.empty()) return;
    for (const GridField* field : fields) {
        SetOverlayTile(field->Coordinate, field->IsUnlocked ? EnumSelectionState::Success : EnumSelectionState::Enemy,
                       ConstructionManager::Instance()->SingleTile.get());
    }

    const GridField& first = *fields.front();
    // For a hidden field the entity is null, and with it the record and the scene object. That
    // keeps the pipette, the production part and the camp part from revealing what stands there.
    const GameEntity* entity = SelectionRules::IsHidden(first) ? nullptr : first.Object;
    const GameEntityData* record = entity ? entity->Data : nullptr;
    SceneObject* shown = entity ? entity->Instance : nullptr;
    const bool canBeBuilt = record && record->CanBeBuildOnCurrentIsland();

    LiveBindingNode& node = LiveBindingManager::T("Selection");
    if (record) {
        fieldPanelHandler->hasPipette = canBeBuilt;
        // The command keeps the bare pointer, so the record has to outlive the binding.
        node.UpdateEvent([record] { ConstructionManager::Instance()->BeginConstruction(record); }, "OnPipette");
    }
    const auto [name, description] = Describe(first, fields.size());
    node.UpdateString(name, "Name")
        .UpdateString(description, "Description")
        .UpdateBool(fields.size() > 1, "CanBeDemolished")
        .UpdateEvent([this] { DemolishSelection(); }, "OnDemolish");

    UpdateSelectionProduction(fields, record, shown, true);
    // The handler gets hasPipette before its update, and hasHelp is read only after it. When both
    // would apply, help wins over the pipette.
    node.UpdateBool(canBeBuilt && !fieldPanelHandler->hasHelp, "CanBePipetted");
    // Has to follow the loop that marks the selected fields, because a camp's sector is painted
    // over those marks.
    UpdateSelectionCamp(shown);
}

void UIManager::UpdateSelectionProduction(Fields fields, const GameEntityData* data, SceneObject* shown,
                                          bool drawRange) {
    fieldPanelHandler->UpdateFieldPanel(fields, data, shown, drawRange);
}

}  // namespace rz
