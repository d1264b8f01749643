/*
 * Turns a click or a hold at a world point into an action on the island. A click is offered to
 * active construction first, then to a ship, then to the field and last to the bare map. For a
 * field, TryMultiselectField has the first say, and ExecuteField decides what a plain tap does if
 * it declines. The methods starting with Try return true once they have used up the tap, and the
 * caller must then do nothing more.
 */
#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/InternalStorage.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/tapping/TapManager.h"
#include "foundation/collections/ListQueries.h"
#include "military/camp/EnemyCamp.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/PointCollider.h"
#include "platform/input/Input.h"
#include "ui/selection/SelectionRules.h"
#include "ui/shell/UIManager.h"
#include "world/map/MapManager.h"
#include "world/ships/Ship.h"

namespace rz {
namespace {

using SelectionRules::RecordOn;

Ship* ShipAt(Vec2 worldPoint) {
    const PointCollider* collider = PointCollider::At(worldPoint);
    // The ship is looked for on the parent of the object that has the collider, not on that object
    // itself.
    const SceneObject* owner = collider ? collider->Object().Parent() : nullptr;
    return owner ? owner->Find<Ship>() : nullptr;
}

/// The field under the point, or that of the oversized building which covers it; null beside the island.
GridField* FieldAt(Vec2 worldPoint) {
    GridField* field = IslandManager::CurrentIsland()->WorldToGridField(worldPoint);
    return field ? ConstructionManager::GetBuildingOrigin(field) : nullptr;
}

bool AreTapsDisabled() {
    return TapManager::Instance()->TapDisabled.Value();
}

/// Empties a building's full output into the island's storage, as far as that takes anything.
bool TryCollectFullOutput(const GridField& field) {
    for (InternalStorage* storage : field.GetComponents<InternalStorage>()) {
        // Storages that are not full, or whose transfer moves nothing, are passed over. The first
        // one that moves something ends the loop, so one tap empties at most one storage of a
        // building.
        if (!storage->OutputResources.IsAnyStorageFull()) continue;
        const TransferResult moved = storage->TransferToIsland(EnumStorageType::Output);
        if (moved.Amount <= 0) continue;
        TapManager::Instance()->GainResource(field.Coordinate, moved.LastResource, moved.Amount, false);
        return true;
    }
    return false;
}

}  // namespace

void UIManager::ExecuteFieldClick(Vec2 worldPoint) {
    ConstructionManager& construction = *ConstructionManager::Instance();
    GridField* field = FieldAt(worldPoint);
    if (construction.IsActive()) {
        // While construction is active a point beside the island is swallowed, and ships cannot be
        // opened.
        if (field) construction.SelectField(field);
    } else if (Ship* ship = ShipAt(worldPoint)) {
        OpenShipPanel(ship);
    } else if (field) {
        if (!TryMultiselectField(field, false)) ExecuteField(field);
    } else if (!AreTapsDisabled()) {
        TapManager::Instance()->TapCoordinate(MapManager::Instance()->WorldToCoordinate(worldPoint));
    }
}

void UIManager::ExecuteHoldField(Vec2 worldPoint) {
    GridField* field = FieldAt(worldPoint);
    if (!field) return;
    if (ConstructionManager::Instance()->IsActive()) {
        ConstructionManager::Instance()->SelectField(field);
        return;
    }
    // A click harvests such a deposit when taps are enabled, so holding is then the way to its
    // build menu.
    if (TapManager::CanHarvestDeposit(field->DepositType) && TryOpenBuildMenuForDeposit(field)) return;
    if (!TryMultiselectField(field, true)) OpenFieldMenu(field);
}

void UIManager::ExecuteField(GridField* field) {
    if (SelectionRules::IsHidden(*field)) return;
    if (field->IsUnlocked) {
        // A tap that can harvest must not open the build menu. The menu comes up only if taps are
        // disabled or the deposit cannot be harvested by tapping.
        const bool tapHarvests = !AreTapsDisabled() && TapManager::CanHarvestDeposit(field->DepositType);
        if ((!tapHarvests && TryOpenBuildMenuForDeposit(field)) || TryCollectFullOutput(*field)) return;
    }

    // Locked land gets this far too, which is how an enemy camp is opened. Locked land without an
    // object, or with a resource on it, matches no branch, and the tap does nothing.
    if (field->Object && !field->IsResource()) {
        auto* camp = field->Object->TryGetComponent<EnemyCamp>();
        if (camp && camp->IsUnderSiege() && camp->IsBattleOver) {
            SelectionRules::OpenBattleDialog(camp, EnumDialog::BattleResult);
        } else {
            OpenFieldMenu(field);
        }
    } else if (field->IsUnlocked && AreTapsDisabled()) {
        OpenFieldMenu(field);
    } else if (field->IsUnlocked) {
        TapManager::Instance()->TapCoordinate(field->Coordinate);
    }
}

bool UIManager::TryOpenBuildMenuForDeposit(GridField* field) {
    if (!field->IsDeposit() || !field->IsEmpty()) return false;
    ConstructionManager& construction = *ConstructionManager::Instance();
    bool fitsHere = false;
    const GameEntityData* mine = ConstructionManager::FieldToMine(field, fitsHere);
    // SelectBuilding stands last because it acts on the construction manager: with no mine, or a
    // locked one, it is not called.
    if (!mine || !mine->IsUnlocked() || !construction.SelectBuilding(mine)) return false;

    if (construction.QuickSelection.Value()) {
        // If the mine does not fit on this field, construction still begins, but without a field
        // chosen.
        construction.BeginConstruction(mine, fitsHere ? field : nullptr);
    } else {
        OpenConstructionDialog();
        if (fitsHere) construction.SelectField(field);
    }
    return true;
}

bool UIManager::TryMultiselectField(GridField* field, bool expandSingleSelection) {
    if (field->IsEmpty() || !field->IsUnlocked) return false;
    FieldList fields = SelectedFields();
    const bool isSelected = ContainsF(fields, field);

    // Tapping the only selected field selects all unlocked fields with the same record. With five
    // selected, tapping one of them takes it out and leaves four.
    if (isSelected && fields.size() == 1) {
        for (GridField* other : IslandManager::CurrentIsland()->GridList) {
            if (other != field && other->IsUnlocked && RecordOn(*other) == RecordOn(*field)) fields.push_back(other);
        }
    } else if (isSelected) {
        std::erase(fields, field);
    } else {
        // A click needs two selected fields before it adds a third, while a hold already extends a
        // single one. With one selected, a click on another field therefore returns false and is
        // handled as a plain tap. An empty selection can never grow, which also keeps front()
        // below from being called on an empty list.
        const bool canGrow = fields.size() >= (expandSingleSelection ? 1u : 2u);
        if (!canGrow || RecordOn(*field) != RecordOn(*fields.front())) return false;
        fields.push_back(field);
    }
    // The panel is not reopened; UpdateSelection picks up the new list.
    SetSelectedFields(fields);
    PlayClick();
    return true;
}

bool UIManager::IsCursorOverUI() const {
    const Input& input = Input::Current();
    // With several touches only the first counts, and the mouse is asked only when there is none.
    return Controls::IsOverControl(input.Touches().empty() ? input.MousePosition() : input.Touches().front().Position);
}

}  // namespace rz
