#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/content/EnumRegion.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "platform/scene/Component.h"
#include "world/ships/ShipSlot.h"

namespace rz {

class GameTimer;
class Island;
class Route;
class RouteWaypoint;
class ShipData;
class SpriteRenderer;
struct Sprite;

/// One vessel of the fleet.
///
/// A voyage is not simulated: the departure fixes `ArrivesAt`, and from then on the ship belongs to the island it sails
/// to. Nothing happens at the moment of arrival. A ship on a route acts when the cargo cycle of its island calls it.
class Ship final : public Component, public IJsonSerializableObject, public ILiveBindingObject {
public:
    static constexpr int NO_ANCHOR = -1;
    /// For how long an arriving or a departing ship is seen on the map.
    static constexpr float APPROACH_SECONDS = 60;

    /// The anchor point that it occupies at its island.
    int AnchorIndex = NO_ANCHOR;
    /// Where the voyage began; none after a departure without return.
    Handle<rz::Island> LastIsland;
    int LastAnchorIndex = NO_ANCHOR;
    const ShipData* Data = nullptr;
    std::string Name;
    /// A tick of the game clock.
    int ArrivesAt = 0;
    /// Game seconds. Only the sprite needs it, so it is not saved.
    double DepartedAt = 0;
    std::vector<ShipSlot> Slots;
    /// Changed through `AssignToRoute` and `UnassignFromRoute`, which also move the ship to other anchor points.
    Handle<rz::Route> Route;
    /// Of the waypoint that it works on or sails to; empty for none.
    std::string CurrentWaypointUID;
    /// Only a chartered ship has one.
    std::unique_ptr<GameTimer> CharterTimer;
    /// It outlasts the arrival, and so marks a ship that the player has not looked at since.
    std::string ArrivalNotificationUID;

    // The pieces of the ship template.
    SceneObject* ShipDisplay = nullptr;
    SceneObject* ShipSelectionDisplay = nullptr;
    rz::SpriteRenderer* SpriteRenderer = nullptr;
    SceneObject* SlotBackground = nullptr;
    rz::SpriteRenderer* SlotBackgroundRenderer = nullptr;
    std::vector<SceneObject*> SlotDisplays;
    std::vector<rz::SpriteRenderer*> SlotRenderer;
    /// The cargo has changed since its icons were last laid out.
    bool SlotsDirty = true;

    Ship();
    ~Ship() override;

    /// A `charterDuration` above 0 makes it a chartered ship that leaves after so many seconds.
    void InitShip(const ShipData* data, std::string name, rz::Island* island, int charterDuration);
    void BindShipData(const ShipData* data);
    /// Adds the slots that the type has gained; none is ever taken away.
    void InitSlots();
    [[nodiscard]] const Sprite* Icon() const;
    [[nodiscard]] bool IsChartered() const { return CharterTimer != nullptr; }
    void OnCharterEnds();
    /// Pays the refund and lets go of route, notification and island. Only the fleet calls this.
    void Sink();

    // Travel. Times are seconds; `ignoreTeleport` makes a ship that would teleport count as sailing.

    /// The island that it lies at or sails to.
    [[nodiscard]] rz::Island* Island() const { return _Island; }
    /// Moves its registration, without a voyage.
    void SetIsland(rz::Island* island);

    [[nodiscard]] bool HasArrived() const;
    [[nodiscard]] bool IsIdle() const { return !HasRoute() && HasArrived(); }
    [[nodiscard]] float ArrivesIn() const;
    [[nodiscard]] bool IsOnDiscovery() const;
    [[nodiscard]] bool IsTeleporting() const;
    [[nodiscard]] bool CanMoveReverse() const;
    [[nodiscard]] bool CanReachRegion(EnumRegion region) const;
    [[nodiscard]] bool CanReachIsland(const rz::Island* island) const;

    [[nodiscard]] float TimeBetweenRegionsOnSea(EnumRegion from, EnumRegion to, bool ignoreTeleport = false) const;
    [[nodiscard]] float TimeBetweenRegionsOnHighSea(EnumRegion from, EnumRegion to, bool ignoreTeleport = false) const;
    [[nodiscard]] float TimeBetweenRegions(EnumRegion from, EnumRegion to, bool ignoreTeleport = false) const;
    [[nodiscard]] float TimeToRegion(EnumRegion region, bool ignoreTeleport = false) const;
    [[nodiscard]] float TimeToIsland(const rz::Island* island, bool ignoreTeleport = false) const;
    [[nodiscard]] float TimeBetweenIslands(const rz::Island* islandFrom, const rz::Island* islandTo,
                                           bool ignoreTeleport = false) const;

    /// Sets sail, to arrive at the given tick or after the usual time.
    void Move(rz::Island* island, std::optional<int> arrivesAt = {}, bool noReverse = false,
              bool suppressNotification = false);
    /// Turns back to `LastIsland`.
    void MoveReverse(bool noReverse = false);
    /// Turns back from an island whose discovery was given up.
    void AbortDiscovery();
    void OnPostDeleteIsland(const rz::Island* island);

    [[nodiscard]] bool HasArrivalNotification() const { return !ArrivalNotificationUID.empty(); }
    void NotifyArrival();
    void ClearArrivalNotification();

    // Routes.

    /// A waypoint's UID or the empty text, and whether the ship is to leave the route.
    using NextWaypointUID = std::pair<std::string, bool>;

    [[nodiscard]] bool HasRoute() const { return Route != nullptr; }
    [[nodiscard]] RouteWaypoint* CurrentWaypoint() const;
    [[nodiscard]] bool CanReachWaypoint(const RouteWaypoint* waypoint) const;
    /// Whether it can reach every stop of the route that has an island.
    [[nodiscard]] bool CanServe(const rz::Route& route) const;
    /// The next waypoint that it can reach. It must have a route.
    [[nodiscard]] NextWaypointUID GetNextWaypointUID(const RouteWaypoint* waypoint) const;

    void AssignToRoute(rz::Route* route);
    void UnassignFromRoute(bool save);
    /// One step on the route: works the waypoint, or sails to it, or chooses the next.
    void ExecuteCurrentWaypoint();
    /// Runs the waypoint's orders and returns whether the ship has to stay for more.
    bool ExecuteWaypointActions();
    void SkipWaypoint(bool save);

    // Cargo. A `Cargo` is made from a good or from a unit type. The operations return how much they moved.

    /// The amount moved, and whether the slot could load, or unload, still more.
    using SlotTransfer = std::pair<int, bool>;

    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool HasCargo() const { return !IsEmpty(); }

    /// From nowhere; the slots that hold the cargo already are filled first.
    int Load(Cargo cargo, int amount);
    int LoadFromIsland(Cargo cargo, int maxAmount, bool ignoreStockpile = false);
    SlotTransfer LoadInSlot(int slotIndex, Cargo cargo, int maxAmount);
    int Unload(Cargo cargo, int maxAmount);
    SlotTransfer UnloadInSlot(int slotIndex, Cargo cargo, int maxAmount);

    int LoadResource(EnumResource resource, int amount) { return Load(resource, amount); }
    int LoadUnit(EnumUnit unit, int amount) { return Load(unit, amount); }
    int LoadResourceFromIsland(EnumResource resource, int maxAmount, bool ignoreStockpile = false) {
        return LoadFromIsland(resource, maxAmount, ignoreStockpile);
    }
    int LoadUnitFromIsland(EnumUnit unit, int maxAmount) { return LoadFromIsland(unit, maxAmount); }

    /// Only after the arrival; without a limit, a slot's worth.
    void UnloadSlot(int index, std::optional<int> maxAmount = {});
    void UnloadAll();
    void UnloadToShip(Ship& ship);
    /// Into the other idle ships at the island, the fullest first.
    void UnloadToOtherShips();
    [[nodiscard]] bool CanUnloadToOtherShip(const Ship& otherShip) const;
    /// Throws everything overboard.
    void ClearCargo();

    // Interface, map and save.

    void OpenShipDialog();
    void UpdateLiveBindingsForShipList(LiveBindingNode& node);
    void UpdateLiveBindingsForShipSlot(LiveBindingNode& node, ShipSlot& slot, int index);
    void UpdateLiveBindings(LiveBindingNode& node) override;
    /// Lays out the row of cargo icons above the sprite.
    void UpdateSlotDisplay();

    void WriteAsJson(JsonWriter& writer) const override;
    /// Islands and routes must be loaded before.
    void LoadFromJson(const JsonValue& json) override;

private:
    void OnFrame() override;
    void OnDestroy() override;

    void ChangeRoute(rz::Route* route);
    /// Makes the waypoint after this one the current one. Returns false when the ship has left its route instead.
    bool AdvanceFrom(const RouteWaypoint* waypoint);
    /// Returns whether cargo of the orders is left on board.
    bool RunUnloadOrders(const RouteWaypoint& waypoint);
    /// Returns whether there is room for more cargo of the orders.
    bool RunLoadOrders(const RouteWaypoint& waypoint);
    void UpdateRouteBindings(LiveBindingNode& node);
    void UpdateTravelBindings(LiveBindingNode& node);

    Handle<rz::Island> _Island;
    /// The command that unloads each slot, made once instead of in every frame.
    std::vector<std::function<void()>> UnloadSlotAction;
};

}  // namespace rz
