#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/entities/RangedComponent.h"
#include "core/islands/EnumDeposit.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/islands/EnumTileType.h"
#include "core/resources/EnumResource.h"
#include "economy/production/CellPadding.h"
#include "foundation/Rational.h"
#include "foundation/collections/Dictionary.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Template.h"

namespace rz {

class FieldPanelHandler;
class GridField;
class JsonValue;
class JsonWriter;
class SceneObject;
struct Sprite;

/// Takes one good from the fields around its building, or with range 0 from the field it stands on. Gatherers with
/// the same `BlockFlag` share the fields they both reach.
class Gatherer final : public RangedComponent {
public:
    /// A field qualifies by any of: this deposit, this tile type, a river, a tree.
    EnumDeposit GatherDepositType = EnumDeposit::None;
    EnumTileType GatherTileType = EnumTileType::None;
    bool GatherRiver = false;
    bool GatherTree = false;
    /// Further conditions on a qualifying field.
    bool GatherNextToRiver = false;
    bool HeightMustEqual = false;
    EnumFieldFlag BlockFlag = EnumFieldFlag::UsedByGatherer;
    /// A gathered field with this effect counts twice.
    EnumFieldFlag DoubleGatherValueFlag = EnumFieldFlag::None;
    /// This effect on the gatherer's own field doubles its gain.
    EnumFieldFlag DoubleProductionFlag = EnumFieldFlag::None;
    /// Field shares per unit produced.
    int VirtualGatherCap = 1;
    /// What the gatherer puts on its fields, such as sheep; see `AssembleDisplay`.
    Template GatherDisplayPrefab;
    int MaxGatherDisplays = 3;

    // What a cycle reads of the gatherer fills a cache line of its own, the one line of the kind's own members that it
    // reads; what only working out the shares, the displays and the panel read lies around it.

    alignas(64) EnumResource GatheredResource = EnumResource::None;

private:
    /// Whether `KnownShares` and `KnownUnits` hold what the last cycle found.
    bool SharesKnown = false;
    bool UnitsKnown = false;
    /// `FieldGrid::Changes` when the shares were worked out: a grid that grew gives another neighbourhood.
    std::uint32_t KnownGridChanges = 0;

public:
    Rational AmountRemainder = Rational::zero;

private:
    /// The shares of the fields in range as the last cycle found them, and the units they gave. Whatever the shares
    /// depend on raises an event of a field in range when it changes: its entity, its lock or its effects, and so the
    /// users sharing it; whether the production is doubled, one of the gatherer's own field. The terrain stays as it
    /// was generated.
    Rational KnownShares = Rational::zero;
    Rational KnownUnits = Rational::zero;

public:
    CellPadding GatherDisplayPaddingPercentage;
    Color InhabitantShirtColor{0, 0, 0, 0};

    /// Builds one object of a `GatherDisplayPrefab`.
    static void AssembleDisplay(SceneObject& display, const Sprite* picture);

    bool IsDepositGatherer() const { return GatherDepositType != EnumDeposit::None; }
    bool IsTileTypeGatherer() const { return GatherTileType != EnumTileType::None; }
    bool IsProductionDoubled() const;

    /// With `theoretical`, it does not matter whether the field is locked or what stands on it.
    bool IsFieldGatherable(const GridField* field, bool theoretical = false) const;
    /// The gatherers sharing the field, at least 1. `previewGatherer` adds the one about to be placed.
    int FieldUserCount(const GridField* field, bool previewGatherer = false) const;
    /// This gatherer's share of the field.
    Rational FieldGatherCount(const GridField* field, bool previewGatherer, EnumFieldFlag doubleFlag) const;
    /// The shares per cycle of such a gatherer standing on the field.
    Rational GatherCount(GridField* field, bool previewGatherer) const;
    Rational GatherCount(const std::vector<GridField*>& fields, bool previewGatherer) const;

    void AddGatherTasks(int count);
    void UpdateGatherDisplays();
    void ClearGatherDisplays();
    Vec2 GenerateRandomDisplayPosition(const GridField* field) const;

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    bool HasState() const override;
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;
    bool OnExecute() override;
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) override;

protected:
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

private:
    const std::vector<GridField*>& FieldsInRange() const;
    /// `GatherCount` and `UnitsPerCycle` for a cycle, from what is known since the last change in range where it can.
    Rational CycleShares();
    Rational CycleUnits(Rational shares);
    /// Something was built, removed or unlocked in range.
    void OnObjectsInRangeChanged();
    void ForgetShares();
    void ForgetUnits() { UnitsKnown = false; }
    bool IsOfGatheredKind(const GridField& field, bool theoretical) const;
    Rational SumShares(const std::vector<GridField*>& fields, bool previewGatherer) const;
    Rational SumSharesOneByOne(const std::vector<GridField*>& fields, bool previewGatherer) const;
    Rational UnitsPerCycle(Rational shares) const;

    void UpdateDisplaysOn(const GridField& field, int wanted);
    void AddDisplay(const GridField& field, std::vector<SceneObject*>& displays);
    void UpdateSpotsOn(const GridField& field, bool isGathered);
    std::vector<Vec2> ChooseSpotsOn(const GridField& field) const;
    void ForgetSpot(Vec2 spot);

    Rational ShownGatherCount(FieldPanelHandler& handler) const;
    const Sprite* SourceIcon() const;

    /// The fields that carry this gatherer's `BlockFlag`.
    std::vector<GridField*> ClaimedFields;
    Dictionary<Vec2i, std::vector<SceneObject*>> GatherDisplays;
    Dictionary<Vec2i, std::vector<Vec2>> GatherSpots;
    /// Every point that a walker may be sent to.
    std::vector<Vec2> AllGatherSpots;
};

}  // namespace rz
