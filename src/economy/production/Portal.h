#pragma once

#include "core/entities/GameComponent.h"
#include "core/resources/AnyItem.h"
#include "ui/selection/FieldPanelHandler.h"

namespace rz {

class GameEntityData;
class GridField;
class IsPaused;
class JsonValue;
class JsonWriter;

/// One end of the portal network, set to one good or unit type. It has no timer of its own: `MagicManager` serves
/// all portals at the same moment.
class Portal final : public GameComponent {
public:
    /// The same building, facing the other way.
    const rz::GameEntityData* OtherDirection = nullptr;
    /// A source, which takes the item from its island; else a destination.
    bool DirectionIsIn = false;
    /// A destination that needs neither a source nor mana.
    bool CreatesGoods = false;
    /// Per cycle: a source's quota, a destination's demand.
    int TeleportedAmount = 1;
    /// Per unit.
    int ManaCost = 1;

    /// Change these two through `ChangeTeleportedItem` and `SetPause`, which tell the network.
    AnyItem TeleportedItem;
    bool IsPaused = false;

    bool IsActive() const { return !IsPaused && TeleportedItem.IsSet(); }
    bool NeedsHeat() const;
    bool IsHeated() const;
    bool CanWork() const { return IsActive() && IsHeated(); }

    void SetPause(bool isPaused);
    void ChangeTeleportedItem(const AnyItem& item);
    /// Destroys this component along with its building.
    void SwapDirection();
    void WakeUp();
    void ShowResourcesMissing(bool missing);
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler);

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    bool HasState() const override;
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;

private:
    void JoinNetwork();
    void LeaveNetwork();
    void UpdateRows(FieldPanelHandler& handler) const;
    PanelRow ItemRow(FieldPanelHandler& handler) const;
};

}  // namespace rz
