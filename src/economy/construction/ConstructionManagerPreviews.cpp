/*
 * Shows the player what a placement, a demolition or a move would do, through overlay tiles, ghost
 * sprites and live bindings. The three UI updates clear the overlay and rebuild it from
 * `SelectedFields`. While constructing, the fields to sow are computed once and handed to the
 * cost, the options, the ghosts and the overlay, so that these agree. Range lists are built in
 * layers, where a later mark replaces an earlier one on the same cell. Ghosts are pooled in
 * `Previews`, while `ExistingRangeCache` is filled separately and stays as it was until
 * `UpdateExistingRangeCache` runs again.
 */
#include "economy/construction/ConstructionManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/IslandStorageAccess.h"
#include "economy/population/House.h"
#include "economy/production/EffectEmitter.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/Gatherer.h"
#include "economy/production/ResourceField.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/collections/HashSet.h"
#include "foundation/collections/ListEdits.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/Trans.h"
#include "platform/graphics/SpriteRenderer.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

/// Puts a ghost in front of what stands on its field.
constexpr Vec2 GHOST_NUDGE{0, -0.0001f};
// Local offsets of the picture inside its ghost; the ghost itself sits on the field.
constexpr Vec2 CROP_GHOST_OFFSET{0, 1};
constexpr Vec2 GHOST_OFFSET{0, 0.2f};

// Keeps a coordinate from appearing twice and moves its mark to the end of the list. Callers rely
// on that order: whatever is replaced last is the mark that remains.
void Replace(RangeDisplay& entries, const RangeDisplayEntry& entry) {
    std::erase_if(entries, [&](const RangeDisplayEntry& old) { return old.Coordinate == entry.Coordinate; });
    entries.push_back(entry);
}

// An entity without a cost can be paid any number of times, so it never reaches the division of
// stock by price. The two counts are compared by value, whatever their signedness.
bool CanPayTimes(const GameEntityData& entity, std::size_t times) {
    const std::vector<ResourceItem> cost = entity.Cost();
    return cost.empty() || std::cmp_greater_equal(GlobalResourceManager::CanPayTimes(cost), times);
}

std::vector<ResourceItem> CostOf(const GameEntityData& entity, int times) {
    return SelectF(entity.Cost(), [times](ResourceItem item) { return item * times; });
}

/// The effects of both kinds of emitter, as one set of bits.
int EmittedEffects(const SceneObject& building) {
    int effects = 0;
    // Either emitter may be absent from the building, hence the null test. The lambda is generic
    // because the two are looked up as different types.
    const auto add = [&effects](const auto* emitter) {
        if (!emitter) return;
        for (const EnumFieldFlag flag : emitter->EmittedFlags) effects |= static_cast<int>(flag);
    };
    add(building.Find<EffectEmitter>());
    add(building.Find<EffectEmitterWithCost>());
    return effects;
}

/// The ranges of the building on each of the fields, with one entry per cell in its gravest state.
RangeDisplay MergedRanges(SceneObject& building, const std::vector<GridField*>& fields) {
    // Only gatherers compete for the cells they reach, so only for them does an overlap lower the
    // worth of a cell.
    const bool sharesFields = building.Find<Gatherer>() != nullptr;
    RangeDisplay merged;
    // Maps a coordinate to its index in `merged`. An index survives the growth of the vector,
    // where a pointer to the entry would not.
    Dictionary<Vec2i, std::size_t> places;
    HashSet<Vec2i> overlaps;
    for (GridField* field : fields) {
        for (const RangeDisplayEntry& entry :
             UIManager::Instance()->ComputeRangeDisplay(field, &building, /*isPreview=*/true)) {
            if (const std::size_t* place = places.Find(entry.Coordinate)) {
                // Relies on `EnumSelectionState` being declared in order of gravity, so that the
                // larger value is the graver state.
                merged[*place].State = std::max(merged[*place].State, entry.State);
                overlaps.Add(entry.Coordinate);
            } else {
                places.Add(entry.Coordinate, merged.size());
                merged.push_back(entry);
            }
        }
    }
    // Runs after the merge because overlaps are known only once the last field has been handled.
    // If two selected gatherers both report a cell as Success, it ends as Warning; a cell in
    // another state keeps it.
    for (RangeDisplayEntry& entry : merged) {
        const bool isShared = sharesFields && overlaps.Contains(entry.Coordinate);
        if (isShared && entry.State == EnumSelectionState::Success) entry.State = EnumSelectionState::Warning;
    }
    return merged;
}

}  // namespace

// A tree takes precedence over a crop, and a null field gets the general overbuild tile.
const Tile* ConstructionManager::FieldToOverbuildTile(const GridField* field) const {
    if (field && field->HasTree()) return OverbuildTreeTile.get();
    return field && field->HasCrop() ? OverbuildCropTile.get() : OverbuildTile.get();
}

/// The mark of a field that is about to be built on.
RangeDisplayEntry ConstructionManager::TargetMark(const GridField& field, const Tile* whenEmpty) const {
    // `whenEmpty` may be null, as it is for sown fields. An occupied field ignores it and shows
    // the tile for what would be built over.
    if (field.IsEmpty()) return {field.Coordinate, EnumSelectionState::Success, whenEmpty};
    return {field.Coordinate, EnumSelectionState::Overbuild, FieldToOverbuildTile(&field)};
}

void ConstructionManager::UpdateConstructionUI() {
    UIManager& ui = *UIManager::Instance();
    ui.ClearOverlay();
    // Outside construction there may be no selected building, and the code below dereferences it
    // without a test. `IsConstructing` must therefore imply that `SelectedBuildingToBuild` is set.
    if (!IsConstructing) return;

    const GameEntityData* entity = SelectedBuildingToBuild;
    const FieldList sownFields =
        SowInRange() ? ComputeSowFieldsInRange(SelectedFields, BuildingSowRange(entity)) : FieldList();
    UpdatePlacementCost(sownFields);
    UpdatePlacementOptions(sownFields);
    ui.UpdateSelectionProduction(SelectedFields, entity, &entity->Prefab.Prototype(), /*drawRange=*/false);
    UpdatePreviews(entity, SelectedFields, sownFields);
    // Existing ranges are drawn first, so that the marks of the new placement come after them on
    // cells they share.
    if (ShowExistingRanges.Value()) ui.DrawRangeDisplay(ExistingRangeCache);
    ui.DrawRangeDisplay(ComputePlacementOverlay(sownFields));
}

void ConstructionManager::UpdatePlacementCost(const FieldList& sownFields) const {
    const GameEntityData& entity = *SelectedBuildingToBuild;
    // With nothing selected yet, the price of a single building is shown instead of a price of
    // zero.
    const int count = std::max(1, BuildingCountToConstruct());
    LiveBindingNode& selection = LiveBindingManager::T("Selection");
    entity.UpdateLiveBindings(count, selection);
    if (count > 1) selection.UpdateString(fmt::format("{}x {}", count, entity.DisplayName()), "Name");
    // Without sown fields the values set by `UpdateLiveBindings` stand. Otherwise the cost is
    // overwritten below with the total for buildings and crops.
    if (sownFields.empty()) return;

    // Two buildings with five fields to sow cost twice the building plus five times the crop.
    // `RelatedCrop` can be dereferenced because `ComputeSowFieldsInRange` accepts no field for a
    // null crop. Missing items are judged on the merged amounts, so a resource needed by both
    // counts with its sum.
    const std::vector<ResourceItem> cost = GlobalResourceManager::MergeCost(
        CostOf(entity, count), CostOf(*entity.RelatedCrop, static_cast<int>(sownFields.size())));
    selection.UpdateBool(!cost.empty(), "HasCost")
        .UpdateList(cost, "Cost")
        .UpdateList(WhereF(cost, [](ResourceItem item) { return !GlobalResourceManager::CanPay(item); }),
                    "MissingCost");
}

void ConstructionManager::UpdatePlacementOptions(const FieldList& sownFields) const {
    const GameEntityData* entity = SelectedBuildingToBuild;
    const bool canPay = CanPayTimes(*entity, SelectedFields.size()) &&
                        (sownFields.empty() || CanPayTimes(*entity->RelatedCrop, sownFields.size()));
    // The footprint is tested from the first selected field only. For a building of normal size
    // this asks no more than that a field is there.
    const bool fits = IsValidOversizedConstructionTarget(First(SelectedFields), entity) && IsSelectionWithinLimits();

    LiveBindingNode& node = LiveBindingManager::T("Construction");
    node.UpdateBool(canPay && fits, "IsBuildable").UpdateBool(CanBuildingDemolishInRange(entity), "CanDemolishInRange");
    // The text below depends on the prefab of `RelatedCrop`, so it is chosen only for a building
    // that can sow in range.
    if (!node.IfUpdateBool(CanBuildingSowInRange(entity), "CanSowInRange")) return;
    const bool sowsPlants = entity->RelatedCrop->Prefab.Prototype().Find<ResourceField>() != nullptr;
    node.UpdateString(
        Trans::Translate("Strings", sowsPlants ? "FieldPanel/SowInRange" : "FieldPanel/SowInRangeBuilding"), "SowText");
}

// Builds the overlay in a fixed order: ranges, deposits, fields to sow, fields to demolish.
// Deposits skip cells that already have an entry, so they must follow the ranges. Demolition comes
// last, so its Danger mark wins on a cell that an earlier layer also marked.
RangeDisplay ConstructionManager::ComputePlacementOverlay(const FieldList& sownFields) const {
    const GameEntityData* entity = SelectedBuildingToBuild;
    RangeDisplay entries = ComputePreviewRanges(entity, SelectedFields);
    if (HighlightDepositsInPreview.Value() && entity->NeededDeposit != EnumDeposit::None)
        AppendDepositHighlights(entries);
    // A gatherer's own range already tells what each field is worth.
    if (!entity->Prefab.Prototype().Find<Gatherer>()) {
        // The null tile leaves an empty field with a state but no tile of its own in the entry.
        for (const GridField* field : sownFields) Replace(entries, TargetMark(*field, nullptr));
    }
    if (DemolishInRange()) {
        for (const GridField* field : ComputeDemolishFieldsInRange(SelectedFields, BuildingDemolishRange(entity))) {
            Replace(entries, {field->Coordinate, EnumSelectionState::Danger, FieldToOverbuildTile(field)});
        }
    }
    return entries;
}

// Adds a muted mark on each revealed deposit of the needed kind that no range covers yet. The
// cached ranges count as cover only while they are shown, or deposits beneath them would go
// unmarked when they are hidden.
void ConstructionManager::AppendDepositHighlights(RangeDisplay& entries) const {
    for (const GridField* field : IslandManager::CurrentIsland()->GridList) {
        if (!field->IsRevealed || field->DepositType != SelectedBuildingToBuild->NeededDeposit) continue;
        const auto covers = [field](const RangeDisplayEntry& entry) { return entry.Coordinate == field->Coordinate; };
        if (AnyF(entries, covers) || (ShowExistingRanges.Value() && AnyF(ExistingRangeCache, covers))) continue;
        entries.push_back({field->Coordinate, EnumSelectionState::Muted, SingleTile.get()});
    }
}

RangeDisplay ConstructionManager::ComputePreviewRanges(const GameEntityData* entityData,
                                                       const FieldList& fields) const {
    // An oversized building shows its footprint in place of a range, and only for a single field.
    // With none or several selected the result is empty.
    if (entityData->IsOversized) return fields.size() == 1 ? ComputeFootprint(*fields.front()) : RangeDisplay();
    RangeDisplay entries = MergedRanges(entityData->Prefab.Prototype(), fields);
    // The target marks go in after the ranges, so a building's own field shows whether it is free
    // rather than how it lies in a range. This also puts them at the end of the list.
    for (const GridField* field : fields) Replace(entries, TargetMark(*field, SingleTile.get()));
    return entries;
}

RangeDisplay ConstructionManager::ComputeFootprint(const GridField& origin) const {
    RangeDisplay entries;
    for (const Vec2i offset : OversizeFields) {
        const GridField* cell = origin.GetNeighbour(offset);
        // Danger is the starting point, and it remains for a cell that lies beyond the grid. The
        // coordinate is computed from the origin because there is no field to ask.
        RangeDisplayEntry entry{origin.Coordinate + offset, EnumSelectionState::Danger, SingleTile.get()};
        if (cell) entry = TargetMark(*cell, SingleTile.get());
        // Ground that cannot carry the building overrules the mark but keeps its tile, so an
        // obstacle on it is still recognisable.
        if (cell && !cell->IsBuildableGrass()) entry.State = EnumSelectionState::Danger;
        entries.push_back(entry);
    }
    return entries;
}

void ConstructionManager::UpdateDestructionUI() {
    UIManager& ui = *UIManager::Instance();
    ui.ClearOverlay();
    if (!IsDestructing) return;
    for (const GridField* field : SelectedFields) {
        const bool isOversized = field->Object && field->Object->Data->IsOversized;
        // A building of normal size takes only the first offset, which must therefore be zero for
        // the mark to land on the field itself. An oversized one marks its whole footprint, with
        // the tile chosen from the selected field.
        for (const Vec2i offset : std::span(OversizeFields).first(isOversized ? OversizeFields.size() : 1)) {
            ui.SetOverlayTile(field->Coordinate + offset, EnumSelectionState::Danger, FieldToOverbuildTile(field));
        }
    }
}

void ConstructionManager::UpdateMovingUI(LiveBindingNode& node) {
    // A move needs exactly two selected fields: the front one is where the building stands, the
    // back one is where it goes.
    const bool hasTarget = MovedBuilding() && SelectedFields.size() == 2;
    node.UpdateBool(hasTarget && CanPayMove(), "CanMove")
        .UpdateEvent([this] { ExecuteMoving(); }, "OnExecuteMove")
        .UpdateEvent([this] { EndMoving(); }, "OnCancelMove");
    // The cost object is bound only for a positive amount; for a free move `HasMoveCost` turns
    // false and the object is left alone.
    if (const ResourceItem cost = MoveCost(); node.IfUpdateBool(cost.Amount > 0, "HasMoveCost"))
        node.UpdateObject(cost, "MoveCost");

    UIManager& ui = *UIManager::Instance();
    ui.ClearOverlay();
    if (!SelectedFields.empty())
        ui.SetOverlayTile(SelectedFields.front()->Coordinate, EnumSelectionState::Success, SingleTile.get());
    // Without a target, ghosts from an earlier one would linger, so they are removed here.
    if (!hasTarget) return ClearPreviews();

    // The range display ends with the mark of the target itself.
    const FieldList target{SelectedFields.back()};
    UpdatePreviews(MovedBuilding(), target);
    ui.DrawRangeDisplay(ComputePreviewRanges(MovedBuilding(), target));
}

void ConstructionManager::UpdateExistingRangeCache() {
    // While ranges are hidden the cache is left as it is, because its readers test the same
    // setting first. It has to be updated again once the setting is turned on.
    if (!ShowExistingRanges.Value()) return;
    // Cleared before the tests below, so that choosing a house, or nothing, also drops the ranges
    // of the previous choice.
    ExistingRangeCache.clear();
    const GameEntityData* entity = SelectedBuildingToBuild;
    if (!entity || !entity->IsBuilding() || entity->Prefab.Prototype().Find<House>()) return;

    const bool isWarehouse = entity->Prefab.Prototype().Find<IslandStorageAccess>() != nullptr;
    const int effects = EmittedEffects(entity->Prefab.Prototype());
    for (GridField* field : IslandManager::CurrentIsland()->GridList) {
        const GameEntity* standing = field->Object;
        if (!standing) continue;
        // A standing building is related if it is of the same kind, if both give access to the
        // island's storage, or if they share an effect. Effect bits 6 and 2 share bit 2 and match;
        // 4 and 2 share none. The test for zero spares looking up emitters when the chosen
        // building has no effects.
        const bool isRelated = standing->Data == entity ||
                               (isWarehouse && standing->HasComponent<IslandStorageAccess>()) ||
                               (effects != 0 && (effects & EmittedEffects(*standing->Instance)) != 0);
        if (!isRelated) continue;
        AddRange(ExistingRangeCache,
                 UIManager::Instance()->ComputeRangeDisplay(field, standing->Instance, /*isPreview=*/false));
    }
}

// Numbers the ghosts through both lists, buildings first. Two buildings and three sown fields use
// indexes 0 to 4, and `KeepPreviews(5)` then destroys what an earlier, larger selection left over.
// Without a `RelatedCrop` the sown fields are ignored.
void ConstructionManager::UpdatePreviews(const GameEntityData* gameEntity, const FieldList& selectedFields,
                                         const FieldList& sowedFields) {
    std::size_t shown = 0;
    for (const GridField* field : selectedFields) ShowPreview(shown++, *gameEntity, *field);
    if (gameEntity->RelatedCrop) {
        for (const GridField* field : sowedFields) ShowPreview(shown++, *gameEntity->RelatedCrop, *field);
    }
    KeepPreviews(shown);
}

void ConstructionManager::ShowPreview(std::size_t index, const GameEntityData& entity, const GridField& field) {
    // The pool grows by one ghost at a time, so indexes must be requested in ascending order
    // without gaps. An existing ghost is reused and gets its position, offset and sprite anew.
    if (index == Previews.size()) Previews.push_back(&ConstructionPreview.Instantiate(Object()));
    SceneObject& ghost = *Previews[index];
    ghost.SetPosition(field.Position() + GHOST_NUDGE);
    // The prefab must keep its sprite on the first child of its first child.
    SceneObject& picture = ghost.Child(0).Child(0);
    picture.LocalPosition = entity.IsCrop() ? CROP_GHOST_OFFSET : GHOST_OFFSET;
    picture.Require<SpriteRenderer>().Sprite = entity.BuildingPreview ? entity.BuildingPreview : entity.Icon();
}

// Removes from the end, so the ghosts that stay keep their indexes.
void ConstructionManager::KeepPreviews(std::size_t count) {
    while (Previews.size() > count) PopLast(Previews)->Destroy();
}

}  // namespace rz
