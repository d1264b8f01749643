/*
 * Decides where a building may be placed, moved or demolished, and which surrounding fields it
 * sows or clears. The placement tests build on each other: `IsBuildingMovableToTarget` is the
 * base, and construction adds availability and, for oversized buildings, the whole footprint. An
 * oversized building is held as the object of one origin field, so its other cells are recognised
 * by searching back through `OversizeFields`. The two range computations filter the neighbours of
 * the built fields.
 */
#include "economy/construction/ConstructionManager.h"

#include <algorithm>

#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/entities/RangedComponent.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "economy/production/Gatherer.h"
#include "foundation/collections/ListQueries.h"

namespace rz {
namespace {

/// The field that holds an oversized building whose footprint includes `field`, or null.
GridField* FindOversizedOrigin(const GridField& field) {
    // A building at an origin covers origin plus offset, so the search subtracts each offset. For
    // field (5, 3) and offset (1, 0) it looks at (4, 3). This counts on footprints not
    // overlapping, since a later match would replace an earlier one.
    GridField* origin = nullptr;
    for (const Vec2i offset : ConstructionManager::OversizeFields) {
        GridField* candidate = field.GetNeighbour(-offset);
        if (candidate && candidate->Object && candidate->Object->Data->IsOversized) origin = candidate;
    }
    return origin;
}

/// The fields in range of any of `centres`, each once and never a centre itself, that pass the test.
template <class Predicate>
std::vector<GridField*> FieldsAround(const std::vector<GridField*>& centres, ConstructionManager::RangeShape shape,
                                     Predicate isTaken) {
    return WhereF(GridField::GetNeighbours(centres, shape.Range, shape.CornerCutting, /*includeSelf=*/false,
                                           /*heightMustEqual=*/false, /*removeDuplicates=*/true),
                  isTaken);
}

/// A camp is the enemy's whatever land it stands on.
bool HoldsEnemyCamp(const GridField& field) {
    return field.Object && field.Object->Data->IsEnemyCamp();
}

}  // namespace

// Returns the field itself if no oversized building covers it, and null for null.
GridField* ConstructionManager::GetBuildingOrigin(GridField* field) {
    GridField* origin = field ? FindOversizedOrigin(*field) : nullptr;
    return origin ? origin : field;
}

bool ConstructionManager::IsOccupiedByOversizedBuilding(GridField* field) {
    return field && FindOversizedOrigin(*field);
}

// Finds the first available mine in entity order that fits the deposit and the island's region.
// The mine is returned even if it cannot be built there; only the flag tells the two cases apart.
const GameEntityData* ConstructionManager::FieldToMine(GridField* field, bool& canBeBuiltOnDeposit) {
    // Set first, so that the early returns leave the caller with false instead of an old value.
    canBeBuiltOnDeposit = false;
    if (!field || !field->IsDeposit()) return nullptr;
    for (const GameEntityData* mine : GameEntityPrefabManager::Instance()->Entities) {
        if (!mine->IsAvailable() || mine->NeededDeposit != field->DepositType ||
            mine->Region != field->Island->Region())
            continue;
        canBeBuiltOnDeposit = mine->IsBuiltOnDeposit && IsValidConstructionTarget(field, mine);
        return mine;
    }
    return nullptr;
}

// The movable test comes first because it also rejects a null building, which is dereferenced
// right after it.
bool ConstructionManager::IsBuildingConstructableAtTarget(const GameEntityData* building, GridField* targetField,
                                                          bool checkOversized) {
    return IsBuildingMovableToTarget(building, targetField) && building->IsAvailable() &&
           (!checkOversized || IsValidOversizedConstructionTarget(targetField, building));
}

// Tests each cell of the footprint on its own. The inner call passes false for `checkOversized`,
// without which the two methods would call each other endlessly. A building of normal size passes
// with any field, so the ground itself has to be tested elsewhere.
bool ConstructionManager::IsValidOversizedConstructionTarget(GridField* targetField, const GameEntityData* entityData) {
    if (!entityData || !targetField) return false;
    return !entityData->IsOversized || std::ranges::all_of(OversizeFields, [&](Vec2i offset) {
        return IsBuildingConstructableAtTarget(entityData, targetField->GetNeighbour(offset), /*checkOversized=*/false);
    });
}

bool ConstructionManager::IsValidConstructionTarget(GridField* targetField, const GameEntityData* building) {
    return IsBuildingConstructableAtTarget(building, targetField, /*checkOversized=*/true);
}

bool ConstructionManager::IsBuildingMovableToTarget(const GameEntityData* building, GridField* targetField) {
    // The order matters: `CanBeBuildOnField` has to turn down a null field, as neighbours beyond
    // the grid arrive here and the next test dereferences the field.
    return building && !building->IsEnemyCamp() && building->CanBeBuildOnField(targetField) &&
           !HoldsEnemyCamp(*targetField) && !IsOccupiedByOversizedBuilding(targetField);
}

// Availability is not asked, since the building already exists.
bool ConstructionManager::IsValidMoveTarget(GridField* targetField, const GameEntityData* building) {
    return IsBuildingMovableToTarget(building, targetField);
}

bool ConstructionManager::IsValidDestructionTarget(GridField* field) {
    return field && field->CanBeDestructionTarget() && !HoldsEnemyCamp(*field);
}

// The range comes from the component on the prefab, as no building stands yet. A crop that is
// still locked yields the default shape, like having no crop at all.
ConstructionManager::RangeShape ConstructionManager::BuildingSowRange(const GameEntityData* building) {
    if (!building || !building->RelatedCrop || !building->RelatedCrop->IsUnlocked()) return {};
    const auto* ranged = building->Prefab.Prototype().Find<RangedComponent>();
    return ranged ? RangeShape{ranged->Range, ranged->RangeCornerCutting} : RangeShape{};
}

ConstructionManager::RangeShape ConstructionManager::BuildingDemolishRange(const GameEntityData* building) {
    const Gatherer* gatherer = building ? building->Prefab.Prototype().Find<Gatherer>() : nullptr;
    // Clearing land is offered only to gatherers that work on grass.
    if (!gatherer || gatherer->GatherTileType != EnumTileType::Grass) return {};
    return {gatherer->Range, gatherer->RangeCornerCutting};
}

ConstructionManager::FieldList ConstructionManager::ComputeSowFieldsInRange(const FieldList& builtFields,
                                                                            RangeShape rangeTuple,
                                                                            const GameEntityData* building) const {
    // Here `building` is the crop itself, not the building that sows. If it is null, the crop of
    // the selected building is used; if that is missing too, no field passes the test.
    const GameEntityData* crop = building || !SelectedBuildingToBuild ? building : SelectedBuildingToBuild->RelatedCrop;
    return FieldsAround(builtFields, rangeTuple, [crop](GridField* field) {
        // Fields with the same crop are left out, so it is neither sown nor paid for twice. Other
        // growth may be replaced, but buildings stay.
        const bool isFree = field->IsEmpty() || (!field->HasBuilding() && field->Object->Data != crop);
        return isFree && IsValidConstructionTarget(field, crop);
    });
}

ConstructionManager::FieldList ConstructionManager::ComputeDemolishFieldsInRange(const FieldList& builtFields,
                                                                                 RangeShape rangeTuple,
                                                                                 const GameEntityData* building) const {
    if (!building) building = SelectedBuildingToBuild;
    const Gatherer* gatherer = building ? building->Prefab.Prototype().Find<Gatherer>() : nullptr;
    if (!gatherer) return {};
    return FieldsAround(builtFields, rangeTuple, [gatherer](GridField* field) {
        // Takes only obstacles that this gatherer could gather from, which leaves buildings and
        // unrelated growth standing.
        return !field->IsEmpty() && !field->HasBuilding() && field->CanBeDestructionTarget() &&
               gatherer->IsFieldGatherable(field, /*theoretical=*/true);
    });
}

}  // namespace rz
