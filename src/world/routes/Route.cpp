/*
 * Keeps an ordered list of stops and answers what is asked about it: the next stop, the estimated
 * throughput, the goods carried. The route owns its stops but not its ships; those point at the
 * route, so each question about them scans the ship manager's list. A simple route is the same
 * structure with two stops at fixed places, 0 for loading and 1 for unloading, and InitSimpleRoute
 * has to set them up before a good can be chosen.
 */
#include "world/routes/Route.h"

#include <algorithm>
#include <cmath>

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

std::vector<Ship*> ShipsOf(const Route& route) {
    return WhereF(ShipManager::Instance()->Ships, [&](const Ship* ship) { return ship->Route == &route; });
}

Island* IslandOf(const RouteWaypoint* waypoint) {
    return waypoint ? waypoint->Island.Get() : nullptr;
}

}  // namespace

Route::Route() : UID(Helper::RandomUID()) {}

Route::Route(bool simple) : Route() {
    Simple = simple;
    if (simple) InitSimpleRoute();
}

// Only adds the stops that are missing, so it can run again on a loaded route; further stops stay.
void Route::InitSimpleRoute() {
    while (Waypoints.size() < 2) AddWaypoint(nullptr);
    SimpleFromWaypoint()->WaitUntilFull = true;
    SimpleToWaypoint()->WaitUntilEmpty = true;
}

RouteWaypoint* Route::AddWaypoint(Island* island) {
    RouteWaypoint* waypoint = Waypoints.emplace_back(std::make_unique<RouteWaypoint>()).get();
    waypoint->Island = island;
    return waypoint;
}

void Route::DeleteWaypoint(const RouteWaypoint* waypoint) {
    // Frees the stop. The pointer is only compared, so a stop that is not listed changes nothing.
    std::erase_if(Waypoints, [waypoint](const auto& stop) { return stop.get() == waypoint; });
}

RouteWaypoint* Route::GetWaypointByUID(std::string_view uid) const {
    // An empty identifier finds nothing, even a stop whose own is empty.
    if (uid.empty()) return nullptr;
    return FindF(Waypoints, [uid](const RouteWaypoint* stop) { return stop->UID == uid; });
}

std::pair<RouteWaypoint*, bool> Route::GetNextWaypoint(const RouteWaypoint* waypoint) const {
    // A stop that is not listed has index -1, which makes 0 the next one. With three stops, the
    // last gives 3, which is out of range: the ship then leaves or starts over at 0.
    const int next = IndexOf(Waypoints, waypoint) + 1;
    if (HasIndex(Waypoints, next)) return {Waypoints[next].get(), false};
    if (UnassignShipsAfterCompletion) return {nullptr, true};
    return {First(Waypoints), false};
}

int Route::ShipCount() const {
    return CountF(ShipManager::Instance()->Ships, [this](const Ship* ship) { return ship->Route == this; });
}

int Route::IslandStopCount() const {
    return CountF(Waypoints, [](const RouteWaypoint* stop) { return !stop->Invalid(); });
}

bool Route::IsInvalid(int shipCount) const {
    return shipCount <= 0 || IslandStopCount() < 2 ||
           AnyF(Waypoints, [](const RouteWaypoint* stop) { return stop->Actions.empty(); });
}

bool Route::Visits(const Island* island) const {
    // The null check keeps a missing island from matching the stops that have none.
    return island && AnyF(Waypoints, [island](const RouteWaypoint* stop) { return stop->Island == island; });
}

bool Route::VisitsCurrentIsland() const {
    return Visits(IslandManager::CurrentIsland());
}

bool Route::IsCrossRegion() const {
    return AnyF(Waypoints, [](const RouteWaypoint* from, const RouteWaypoint* to) {
        return from->Island && to->Island && from->Island->Region() != to->Island->Region();
    });
}

float Route::RoundTripTime(const Ship& ship) const {
    float seconds = 0;
    for (size_t i = 0; i < Waypoints.size(); ++i) {
        const Island* from = Waypoints[i]->Island;
        // The modulo closes the round: from the last stop the ship sails to the first.
        const Island* to = Waypoints[(i + 1) % Waypoints.size()]->Island;
        if (!from || !to) continue;
        // A ship is served by the first cargo cycle after its arrival, and sails with the one after that.
        const float voyage = ship.TimeBetweenIslands(from, to, true);
        const auto cycle = static_cast<float>(from->CargoTimer.Duration);
        // With a voyage of 70 seconds and a cycle of 60, the ship is served at 120 and sails at
        // 180: 70 + 120 - 10.
        seconds += voyage + 2 * cycle - std::fmod(voyage, cycle);
    }
    return seconds;
}

float Route::Capacity() const {
    return SumF(ShipsOf(*this), [this](const Ship* ship) {
        const float minutes = RoundTripTime(*ship) / 60;
        // A route without a complete leg takes no time, and dividing by that is avoided. A ship
        // that holds 40 and needs 180 seconds adds 40 / 3, about 13.3 a minute.
        return minutes > 0 ? static_cast<float>(ship->Data->Capacity()) / minutes : 0.0f;
    });
}

RouteWaypoint* Route::SimpleFromWaypoint() const {
    return ItemOrDefault(Waypoints, 0);
}

RouteWaypoint* Route::SimpleToWaypoint() const {
    return ItemOrDefault(Waypoints, 1);
}

Island* Route::SimpleFromIsland() const {
    return IslandOf(SimpleFromWaypoint());
}

Island* Route::SimpleToIsland() const {
    return IslandOf(SimpleToWaypoint());
}

AnyItem Route::SimpleTransportedGood() const {
    const RouteWaypointAction* order = Simple && !Waypoints.empty() ? First(SimpleFromWaypoint()->Actions) : nullptr;
    if (!order) return {};
    return order->IsUnit() ? AnyItem(order->Unit, 0) : AnyItem(order->Resource, 0);
}

void Route::SetSimpleTransportedGood(Cargo cargo) {
    if (!Simple) return;
    for (RouteWaypoint* stop : {SimpleFromWaypoint(), SimpleToWaypoint()}) {
        stop->ClearActions();
        // One order for each slot, loading at the first stop and unloading at the second.
        for (int slot = 0; slot < ShipData::MAX_STORAGE_SLOTS; ++slot)
            stop->AddAction(cargo, stop == SimpleFromWaypoint());
    }
}

bool Route::Covers(const AnyItem& item) const {
    return AnyF(Waypoints, [&](const RouteWaypoint* stop) {
        return AnyF(stop->Actions, [&](const RouteWaypointAction* order) { return order->Covers(item); });
    });
}

HashSet<AnyItem> Route::CoveredItems() const {
    HashSet<AnyItem> items;
    for (const auto& stop : Waypoints) {
        for (const auto& order : stop->Actions) items.Add(order->CoveredItem());
    }
    return items;
}

std::vector<RouteWaypointAction*> Route::TransportedGoods() const {
    std::vector<RouteWaypointAction*> firstOrders;
    HashSet<AnyItem> seen;
    for (const auto& stop : Waypoints) {
        for (const auto& order : stop->Actions) {
            // Add reports whether the item is new, so only the first order of each gets in.
            if (order->CoveredItem().IsSet() && seen.Add(order->CoveredItem())) firstOrders.push_back(order.get());
        }
    }
    std::ranges::stable_sort(firstOrders, AnyItem::TypeComparer, &RouteWaypointAction::CoveredItem);
    return firstOrders;
}

void Route::OnPostDeleteIsland(const Island* island) {
    if (!Visits(island)) return;
    for (const auto& stop : Waypoints) {
        if (stop->Island == island) stop->Island = nullptr;
    }
    // The islands are cleared first, because only then do the stops count as invalid and the ships
    // due there get moved.
    for (Ship* ship : ShipsOf(*this)) {
        if (const RouteWaypoint* current = ship->CurrentWaypoint(); current && current->Invalid())
            ship->SkipWaypoint(false);
    }
}

void Route::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "UID", UID);
    WritePropertyNameAndValue(writer, "Name", Name);
    WritePropertyNameAndValue(writer, "Simple", Simple);
    WritePropertyNameAndValue(writer, "UnassignShipsAfterCompletion", UnassignShipsAfterCompletion);
    WriteObjectList(writer, "Waypoints", Waypoints);
}

void Route::LoadFromJson(const JsonValue& json) {
    // Without an identifier of its own the route would lose its ships at the next load.
    UID = AsValue(json, "UID", UID);
    Name = AsValue(json, "Name", "");
    Simple = AsValue(json, "Simple", false);
    UnassignShipsAfterCompletion = AsValue(json, "UnassignShipsAfterCompletion", false);
    DeserializeObjectList(json, "Waypoints", Waypoints);
    // Comes after the stops are read, so that it only fills up what the save lacks and sets the
    // waiting flags again.
    if (Simple) InitSimpleRoute();
}

}  // namespace rz
