#pragma once

#include "foundation/Rational.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "meta/difficulty/EnumDifficulty.h"

namespace rz {

/// The modifiers and switches of one difficulty.
class DifficultySettings final : public ILiveBindingObject, public IJsonSerializableObject {
public:
    /// The preset that the values came from; Custom once one of them was edited.
    EnumDifficulty Difficulty;
    Rational ConsumptionModifier{1};
    Rational CreativityModifier{1};
    Rational CampSizeModifier{1};
    Rational RegionCrossingTimeModifier{1};
    /// Counts only with `HasBuildingRefund`.
    Rational BuildingRefundRate{0};
    /// Counts only with `HasShipRefund`.
    Rational ShipRefundRate{0};
    /// The share of a building's coin cost that moving it takes. Counts only with `CanMoveBuildings`.
    Rational MoveBuildingsCost{1};
    Rational PalaceUpgradeCostModifier{1};
    bool HasBuildingRefund = false;
    bool HasShipRefund = false;
    bool CanMoveBuildings = false;
    bool BattlePreview = false;
    bool BattleHints = false;

    /// The preset. None and Custom have the values of Hard.
    explicit DifficultySettings(EnumDifficulty difficulty);

    /// Ignores a rate whose switch is off.
    [[nodiscard]] bool IsEqual(const DifficultySettings& other) const;

    /// Writes the preset's description and the editor. The editor's commands change this very object.
    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
