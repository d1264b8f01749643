/*
 * Steers a ship along its route, one step per call of ExecuteCurrentWaypoint: choose a stop, sail
 * to it, or trade there and move on. The ship remembers its stop only as CurrentWaypointUID and
 * looks it up in the route each time, so a stop that is no longer found counts as none and a new
 * one is chosen. AdvanceFrom is where the UID moves on, and it may take the ship off the route on
 * the way.
 */
#include "core/islands/Island.h"
#include "core/save/GameManager.h"
#include "foundation/TypeExtensions.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/system/Log.h"
#include "world/routes/Route.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipData.h"

namespace rz {
namespace {

constexpr int MAX_SKIPPED_WAYPOINTS = 100;

/// Whether the slot holds what one of the waypoint's load orders, or unload orders, is about.
bool HoldsCargoOf(const ShipSlot& slot, const RouteWaypoint& waypoint, bool load) {
    return AnyF(waypoint.Actions,
                [&](const RouteWaypointAction* order) { return order->Load == load && slot.Contains(order->Kind()); });
}

}  // namespace

RouteWaypoint* Ship::CurrentWaypoint() const {
    return HasRoute() ? Route->GetWaypointByUID(CurrentWaypointUID) : nullptr;
}

bool Ship::CanReachWaypoint(const RouteWaypoint* waypoint) const {
    return waypoint && !waypoint->Invalid() && CanReachIsland(waypoint->Island);
}

// Invalid stops rule out no ship, because GetNextWaypointUID passes over them anyway.
bool Ship::CanServe(const rz::Route& route) const {
    return AllF(route.Waypoints,
                [this](const RouteWaypoint* stop) { return stop->Invalid() || CanReachWaypoint(stop); });
}

// Looks for the next stop the ship can reach. On a loop A, B, C where only C is reachable, a ship
// at C passes over A and B and gets C again. Coming back to the first candidate means that no stop
// in the loop will do. The limit ends a search that circles without meeting that candidate again.
Ship::NextWaypointUID Ship::GetNextWaypointUID(const RouteWaypoint* waypoint) const {
    auto [candidate, leavesRoute] = Route->GetNextWaypoint(waypoint);
    const RouteWaypoint* first = candidate;
    for (int skipped = 1; candidate && !CanReachWaypoint(candidate); ++skipped) {
        std::tie(candidate, leavesRoute) = Route->GetNextWaypoint(candidate);
        if (candidate == first) return {"", Route->UnassignShipsAfterCompletion};
        if (skipped >= MAX_SKIPPED_WAYPOINTS) {
            Log::Error("GetNextWaypointUID exceeded 100 iterations!");
            return {"", false};
        }
    }
    return {candidate ? candidate->UID : "", leavesRoute};
}

void Ship::ChangeRoute(rz::Route* route) {
    // Only going from no route to a route, or back, changes the count; a switch between two routes
    // does not.
    if (route && !HasRoute()) StatisticsManager::Current()->ShipsOnRoute += 1;
    if (!route && HasRoute()) StatisticsManager::Current()->ShipsOnRoute += -1;
    // Ships with a route have anchor points of their own.
    _Island->DeregisterShip(this);
    // The route changes between the two calls, so that the ship gives back an anchor of the old
    // kind and takes one of the new.
    Route = route;
    AnchorIndex = _Island->RegisterShip(this);
}

void Ship::AssignToRoute(rz::Route* route) {
    // Ships on a route do not announce their arrivals; UnassignFromRoute prepares the notification
    // again for a ship still at sea.
    ClearArrivalNotification();
    ChangeRoute(&Required(route, "route"));
    ExecuteCurrentWaypoint();
    GameManager::OnPlayerAction();
    SteamAchievementsManager::TrackStat(EnumStat::route_add_ships, route->ShipCount());
}

void Ship::UnassignFromRoute(bool save) {
    ChangeRoute(nullptr);
    CurrentWaypointUID.clear();
    if (!HasArrived()) NotifyArrival();
    if (save) GameManager::OnPlayerAction();
}

// Returns false when the ship has left the route. True does not promise a stop: the UID may name
// none if nothing was reachable.
bool Ship::AdvanceFrom(const RouteWaypoint* waypoint) {
    auto [uid, leavesRoute] = GetNextWaypointUID(waypoint);
    CurrentWaypointUID = std::move(uid);
    if (leavesRoute) UnassignFromRoute(false);
    return !leavesRoute;
}

void Ship::ExecuteCurrentWaypoint() {
    if (!HasRoute()) return;
    const RouteWaypoint* waypoint = CurrentWaypoint();
    if (!waypoint) {
        // A first stop at the ship's own island waits for the next cargo cycle.
        if (AdvanceFrom(nullptr) && HasArrived() && CanReachWaypoint(CurrentWaypoint()))
            Move(CurrentWaypoint()->Island);
    } else if (!CanReachWaypoint(waypoint)) {
        // This is tested before arrival, so a stop that has become invalid is dropped even while
        // the ship is at sea.
        AdvanceFrom(waypoint);
    } else if (!HasArrived()) {
        return;
    } else if (waypoint->Island != Island()) {
        Move(waypoint->Island);
    } else if (!ExecuteWaypointActions()) {
        // The ship sails with the next cargo cycle, which finds its waypoint elsewhere.
        AdvanceFrom(waypoint);
    }
}

void Ship::SkipWaypoint(bool save) {
    if (!HasRoute()) return;
    // At sea only the target changes: the ship finishes its voyage before it makes for the new
    // stop.
    if (AdvanceFrom(CurrentWaypoint()) && HasArrived()) ExecuteCurrentWaypoint();
    if (save) GameManager::OnPlayerAction();
}

// Returns true if the ship has to stay for another cycle. Unloading comes first to make room for
// loading, and while the ship waits to be empty it neither throws cargo away nor loads.
bool Ship::ExecuteWaypointActions() {
    const RouteWaypoint* waypoint = CurrentWaypoint();
    if (!waypoint) return false;
    const bool hasMoreToUnload = RunUnloadOrders(*waypoint);
    if (hasMoreToUnload && waypoint->WaitUntilEmpty) return true;
    if (waypoint->ClearCargoAfterUnloading) ClearCargo();
    const bool hasRoomForMore = RunLoadOrders(*waypoint);
    return hasRoomForMore && waypoint->WaitUntilFull;
}

bool Ship::RunUnloadOrders(const RouteWaypoint& waypoint) {
    const int slotSize = Data->StorageSize();
    bool slotHoldsMore = false;
    int index = 0;
    for (const auto& order : waypoint.Actions) {
        if (order->Load) continue;
        if (waypoint.UseIndex) {
            // With UseIndex the first unload order works on slot 0, the second on slot 1. Load
            // orders are not counted here; they have their own numbering from 0.
            slotHoldsMore |= UnloadInSlot(index++, order->Kind(), slotSize).second;
        } else {
            Unload(order->Kind(), slotSize);
        }
    }
    if (waypoint.UseIndex) return slotHoldsMore;
    return AnyF(Slots, [&](const ShipSlot& slot) { return HoldsCargoOf(slot, waypoint, false); });
}

bool Ship::RunLoadOrders(const RouteWaypoint& waypoint) {
    const int slotSize = Data->StorageSize();
    bool slotHasRoom = false;
    int index = 0;
    for (const auto& order : waypoint.Actions) {
        if (!order->Load) continue;
        if (waypoint.UseIndex) {
            slotHasRoom |= LoadInSlot(index++, order->Kind(), slotSize).second;
        } else {
            LoadFromIsland(order->Kind(), slotSize);
        }
    }
    if (waypoint.UseIndex) return slotHasRoom;
    // Without the test for a load order, an empty slot would count as room, and WaitUntilFull
    // would hold the ship at a stop where it loads nothing.
    return waypoint.HasAction(true) && AnyF(Slots, [&](const ShipSlot& slot) {
               return slot.IsEmpty() || (HoldsCargoOf(slot, waypoint, true) && !slot.IsFull());
           });
}

}  // namespace rz
