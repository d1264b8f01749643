#pragma once

#include <vector>

#include "core/entities/GameTimeComponent.h"
#include "core/resources/EnumResource.h"
#include "foundation/collections/CountDictionary.h"
#include "world/ships/EnumShip.h"

namespace rz {

class FieldPanelHandler;
class GridField;
class JsonValue;
class JsonWriter;
class LiveBindingNode;
class ShipData;

/// Builds one ship at a time out of what reaches its building's input storage, which needs a slot for every good of
/// the ships it offers.
class Shipyard final : public GameTimeComponent {
public:
    std::vector<EnumShip> AvailableShips;

    const ShipData* ProducedShip = nullptr;
    /// Has an entry for every good of the ship from the start of its production.
    CountDictionary<EnumResource> DeliveredResources;

    bool IsProducing() const { return ProducedShip != nullptr; }
    int TotalCost() const;
    int TotalDelivered() const;
    float Progress() const;
    /// Assumes that the input storage is full again for every cycle.
    float SecondsToFinish() const;

    /// The caller has paid the ship's `Cost`; its `BuildCost` is delivered from now on.
    void BuildShip(const ShipData* shipData);
    void DeployShip();
    void ResetProduction();
    /// Gives the ship up, with a refund if the difficulty grants one.
    void Cancel();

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
    void OnStart() override { UpdateIdleIndicator(); }

private:
    void UpdateIdleIndicator();
    void CountShipInConstruction(int change) const;
    void UpdateProductionRows(FieldPanelHandler& handler, LiveBindingNode& node);
};

}  // namespace rz
