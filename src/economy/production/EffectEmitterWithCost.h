#pragma once

#include <vector>

#include "core/entities/RangedComponent.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/resources/ResourceItem.h"

namespace rz {

class FieldPanelHandler;
class GridField;
class JsonValue;
class JsonWriter;
class ResourceStorage;

/// Lays its effects on the fields in range for as long as it can pay its upkeep every cycle.
class EffectEmitterWithCost final : public RangedComponent {
public:
    std::vector<EnumFieldFlag> EmittedFlags;
    std::vector<ResourceItem> Consumes;
    /// The effect is a need of houses, as opposed to a boost or heat.
    bool EmitsNeed = true;
    /// Pays from the island storage, above its stockpile thresholds; else from the building's input storage.
    bool UsesIslandStorage = true;

    bool EffectIsApplied = false;

    /// Whether the paying storage holds the upkeep, stockpile included.
    bool CanPay() const;
    void SetEffect(bool apply);

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    bool HasState() const override;
    void AfterConstruction() override { OnExecute(); }
    void OnOfflineFinished() override { UpdateIndicator(); }
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;
    bool OnExecute() override;
    void OnPause() override;
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) override;
    void WakeUp() override;

protected:
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

private:
    ResourceStorage& PayingStorage() const;
    void UpdateIndicator();

    bool EffectWasAppliedBeforePause = false;
    /// Carries the effect across a move.
    bool EffectWasAppliedBeforeRemoval = false;
};

}  // namespace rz
