#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/collections/HashSet.h"
#include "world/routes/RouteWaypoint.h"

namespace rz {

class Ship;

/// A round of stops that the assigned ships work in turn. A simple route carries one good from its first stop, where
/// ships wait until they are full, to its second, where they wait until they are empty.
class Route final : public Tracked, public IJsonSerializableObject, public ILiveBindingObject {
public:
    std::string UID;
    std::string Name;
    std::vector<std::unique_ptr<RouteWaypoint>> Waypoints;
    bool Simple = true;
    /// Ships leave the route after its last stop instead of starting over.
    bool UnassignShipsAfterCompletion = false;

    /// A route without stops, to be loaded.
    Route();
    explicit Route(bool simple);

    /// Makes sure of the two stops and their waiting.
    void InitSimpleRoute();
    RouteWaypoint* AddWaypoint(Island* island);
    void DeleteWaypoint(const RouteWaypoint* waypoint);
    [[nodiscard]] RouteWaypoint* GetWaypointByUID(std::string_view uid) const;
    /// The stop after this one, the first for none, and whether a ship leaves the route instead.
    [[nodiscard]] std::pair<RouteWaypoint*, bool> GetNextWaypoint(const RouteWaypoint* waypoint) const;

    [[nodiscard]] int ShipCount() const;
    /// It lacks ships, two islands, or orders at some stop. Its ships work it all the same, as far as it goes.
    [[nodiscard]] bool IsInvalid() const { return IsInvalid(ShipCount()); }
    [[nodiscard]] bool IsInvalid(int shipCount) const;
    [[nodiscard]] bool Visits(const Island* island) const;
    [[nodiscard]] bool VisitsCurrentIsland() const;
    /// Two stops that follow each other in the list lie in different regions.
    [[nodiscard]] bool IsCrossRegion() const;

    /// An estimate in seconds, of the voyages and the waiting for cargo cycles.
    [[nodiscard]] float RoundTripTime(const Ship& ship) const;
    /// An estimate of the goods that all its ships carry in a minute.
    [[nodiscard]] float Capacity() const;

    // These are null where the stop or its island is missing.
    [[nodiscard]] RouteWaypoint* SimpleFromWaypoint() const;
    [[nodiscard]] RouteWaypoint* SimpleToWaypoint() const;
    [[nodiscard]] Island* SimpleFromIsland() const;
    [[nodiscard]] Island* SimpleToIsland() const;
    /// Not set for a complex route, nor before a good was chosen.
    [[nodiscard]] AnyItem SimpleTransportedGood() const;
    /// Replaces the orders of both stops by those that fill and empty every slot in one cargo cycle.
    void SetSimpleTransportedGood(Cargo cargo);

    [[nodiscard]] bool Covers(const AnyItem& item) const;
    [[nodiscard]] HashSet<AnyItem> CoveredItems() const;
    /// The first order of each good and then of each unit type, by their numbers.
    [[nodiscard]] std::vector<RouteWaypointAction*> TransportedGoods() const;

    /// The stops at the island lose it, and the ships that were due there move on.
    void OnPostDeleteIsland(const Island* island);

    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    [[nodiscard]] int IslandStopCount() const;
};

}  // namespace rz
