#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/content/EnumPopulation.h"
#include "core/content/EnumRegion.h"
#include "core/resources/EnumResource.h"
#include "core/resources/ResourceItem.h"
#include "foundation/Singleton.h"
#include "foundation/collections/Dictionary.h"
#include "foundation/options/SettingsBoolOption.h"
#include "platform/base/Geometry.h"
#include "platform/graphics/Tile.h"
#include "platform/scene/Template.h"
#include "ui/selection/RangeDisplay.h"

namespace rz {

class GameEntityData;
class GridField;
class LiveBindingNode;
class SceneObject;
class SoundClip;

/// Lets the player change what stands on the active island: placing, demolishing and moving, each a mode with its
/// own selection of fields. Nothing of it is saved.
class ConstructionManager final : public Singleton<ConstructionManager> {
public:
    using FieldList = std::vector<GridField*>;
    using BuildingList = std::vector<const GameEntityData*>;

    /// The shape around a new building that is sown or cleared. A range of 0 reaches nothing.
    struct RangeShape {
        int Range = 0;
        int CornerCutting = 0;
    };

    /// The cells that an oversized building covers, relative to the one field that holds it.
    static constexpr std::array<Vec2i, 6> OversizeFields{{{0, 0}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}}};

    std::shared_ptr<const Tile> SingleTile;
    std::shared_ptr<const Tile> OverbuildTile;
    std::shared_ptr<const Tile> OverbuildTreeTile;
    std::shared_ptr<const Tile> OverbuildCropTile;
    /// The ghost of something about to be placed; the first child of its first child shows the picture.
    Template ConstructionPreview;
    const SoundClip* BuildSound = nullptr;
    const SoundClip* DestroyTapSound = nullptr;
    const SoundClip* DestroySound = nullptr;

    bool IsConstructing = false;
    bool IsDestructing = false;
    bool IsMoving = false;
    /// The last field tapped outside construct mode; the next placement starts on it.
    GridField* LastSelectedField = nullptr;
    /// In selection order. While moving: the building's field, then its target.
    FieldList SelectedFields;
    /// `None` is the tab of the buildings that belong to no region.
    EnumPopulation SelectedTab = EnumPopulation::Homesteaders;
    /// Highlighted in the dialog.
    const GameEntityData* SelectedBuilding = nullptr;
    /// Being placed.
    const GameEntityData* SelectedBuildingToBuild = nullptr;

    SettingsBoolOption HighlightDepositsInPreview{"Construction", "HighlightDepositsInPreview", false};
    SettingsBoolOption ShowBuildingCounts{"Construction", "ShowBuildingCounts", false};
    SettingsBoolOption ShowExistingRanges{"Construction", "ShowExistingRanges", false};
    SettingsBoolOption QuickSelection{"Construction", "QuickSelection", false};

    bool DemolishInRange() const { return _DemolishInRange; }
    void SetDemolishInRange(bool value);
    void ToggleDemolishInRange() { SetDemolishInRange(!_DemolishInRange); }
    bool SowInRange() const { return _SowInRange; }
    void SetSowInRange(bool value);
    void ToggleSowInRange() { SetSowInRange(!_SowInRange); }

    // Modes and selection.

    bool IsActive() const { return IsConstructing || IsDestructing || IsMoving; }
    int BuildingCountToConstruct() const { return static_cast<int>(SelectedFields.size()); }
    /// Null unless exactly one field is selected.
    GridField* SelectedField() const { return SelectedFields.size() == 1 ? SelectedFields.front() : nullptr; }

    /// Starts on `selectedField`, or else on the field tapped last, if the entity fits there.
    void BeginConstruction(const GameEntityData* gameEntity, GridField* selectedField = nullptr);
    void EndConstruction();
    /// Leaves the placement for the dialog.
    void ResetConstruction();
    void BeginDestruction();
    void EndDestruction();
    void BeginMoving(GridField* field);
    void EndMoving();
    void Deactivate();
    /// For a game reset: forgets the old game's fields and what it offered to build.
    void Reset();

    /// Highlights the building and opens its tab, unless its tier is still locked.
    bool SelectBuilding(const GameEntityData* building);
    static bool BuildingsForTierUnlocked(EnumPopulation tier);
    /// A tap on a field: adds it to the running mode's selection or takes it out.
    void SelectField(GridField* targetField);

    // What may stand where. A missing record or field is never valid.

    /// The field that holds the oversized building covering `field`, else `field` itself.
    static GridField* GetBuildingOrigin(GridField* field);
    /// The building that works the field's deposit in its region, if any.
    static const GameEntityData* FieldToMine(GridField* field, bool& canBeBuiltOnDeposit);
    static bool IsBuildingConstructableAtTarget(const GameEntityData* building, GridField* targetField,
                                                bool checkOversized);
    static bool IsValidOversizedConstructionTarget(GridField* targetField, const GameEntityData* entityData);
    static bool IsValidConstructionTarget(GridField* targetField, const GameEntityData* building);
    static bool IsOccupiedByOversizedBuilding(GridField* field);
    static bool IsBuildingMovableToTarget(const GameEntityData* building, GridField* targetField);
    static bool IsValidMoveTarget(GridField* targetField, const GameEntityData* building);
    static bool IsValidDestructionTarget(GridField* field);

    // Carrying it out.

    void ExecuteBuild();
    void ExecuteDestruction();
    void ExecuteMoving();
    /// Builds on each valid field for as long as the cost can be paid, and returns the fields built on.
    FieldList Build(const FieldList& fields, const GameEntityData* entity, bool playSoundAndSave = true);
    /// True when at least one field could be cleared.
    bool Destruct(const FieldList& fields, bool playSoundAndSave = true);
    static bool DestructField(GridField* targetField);
    /// Moves the building on the first of exactly two fields to the second, free of charge.
    bool Move(const FieldList& fields);
    /// The coins it takes to move the building on the first selected field.
    ResourceItem MoveCost() const;
    /// Pays back a share of what the field's entity would cost now, if the difficulty grants refunds.
    static void RefundField(GridField* field);
    void PlayBuildSound(float delay = 0) const;
    void PlayDestroySound() const;

    static RangeShape BuildingSowRange(const GameEntityData* building);
    static bool CanBuildingSowInRange(const GameEntityData* building) { return BuildingSowRange(building).Range > 0; }
    static RangeShape BuildingDemolishRange(const GameEntityData* building);
    static bool CanBuildingDemolishInRange(const GameEntityData* building) {
        return BuildingDemolishRange(building).Range > 0;
    }
    /// Where the crop `building` could be sown around the fields. It defaults to the crop of what is being placed.
    FieldList ComputeSowFieldsInRange(const FieldList& builtFields, RangeShape rangeTuple,
                                      const GameEntityData* building = nullptr) const;
    /// The crops and trees in the way of the gatherer `building`, which defaults to what is being placed.
    FieldList ComputeDemolishFieldsInRange(const FieldList& builtFields, RangeShape rangeTuple,
                                           const GameEntityData* building = nullptr) const;

    // The dialog. Its lists stay valid until `ClearCaches`.

    void OnConstructionDialogOpen();
    void UpdateConstructionDialog();
    const std::vector<EnumPopulation>& ConstructionTabs(EnumRegion region);
    const BuildingList& GetBuildingsOfPopulation(EnumRegion region, EnumPopulation population);
    const std::vector<EnumPopulation>& GetPopulationsOfGlobalTab(EnumRegion region);
    const std::vector<EnumResource>& GetMaterialsOfTab(EnumRegion region, EnumPopulation population);
    bool GlobalBuildingsUnlocked(EnumRegion region);
    void ClearCaches();

    // What the island shows while a mode runs.

    void UpdateConstructionUI();
    void UpdateDestructionUI();
    void UpdateMovingUI(LiveBindingNode& node);
    /// Collects the ranges of the standing buildings that matter to what is being placed.
    void UpdateExistingRangeCache();
    RangeDisplay ComputePreviewRanges(const GameEntityData* entityData, const FieldList& fields) const;
    void UpdatePreviews(const GameEntityData* gameEntity, const FieldList& selectedFields,
                        const FieldList& sowedFields = {});
    void ClearPreviews() { KeepPreviews(0); }
    const Tile* FieldToOverbuildTile(const GridField* field) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    using RegionTab = std::pair<EnumRegion, EnumPopulation>;

    void LeaveEverything();
    void ForgetSelection();
    void SelectMoveTarget(GridField* targetField);
    void TrimSelectionToLimits();
    bool IsSelectionWithinLimits() const;
    const GameEntityData* MovedBuilding() const;
    void ConfirmPlacement(const GameEntityData& entity) const;
    bool CanPayMove() const;

    bool IsTabUnlocked(EnumRegion region, EnumPopulation tab);
    void UpdateTabs(LiveBindingNode& node, EnumRegion region);
    void UpdateMaterials(LiveBindingNode& node, EnumRegion region);
    void UpdateBuildingButton(LiveBindingNode& node, const GameEntityData* building);
    void OnBuildingClicked(const GameEntityData* building);

    void UpdatePlacementCost(const FieldList& sownFields) const;
    void UpdatePlacementOptions(const FieldList& sownFields) const;
    RangeDisplayEntry TargetMark(const GridField& field, const Tile* whenEmpty) const;
    RangeDisplay ComputePlacementOverlay(const FieldList& sownFields) const;
    RangeDisplay ComputeFootprint(const GridField& origin) const;
    void AppendDepositHighlights(RangeDisplay& entries) const;
    void ShowPreview(std::size_t index, const GameEntityData& entity, const GridField& field);
    void KeepPreviews(std::size_t count);

    bool _DemolishInRange = true;
    bool _SowInRange = true;
    RangeDisplay ExistingRangeCache;
    std::vector<SceneObject*> Previews;

    Dictionary<EnumRegion, std::vector<EnumPopulation>> _TabPopulationCache;
    Dictionary<RegionTab, BuildingList> _BuildingCache;
    Dictionary<EnumRegion, std::vector<EnumPopulation>> _ConstructionTabCache;
    Dictionary<RegionTab, std::vector<EnumResource>> _MaterialCache;
};

}  // namespace rz
