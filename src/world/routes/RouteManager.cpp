/*
 * Keeps simple and complex routes in two owning lists, next to the state of the dialogs that show
 * them. Creating, converting and deleting change the lists and then bring the statistics counters
 * up to date. Routes are held by unique_ptr, so the plain pointers from Routes and CreateRoute
 * stay valid when a list grows or a route moves to the other one. SelectRoute prepares the
 * selection and the tabs first and opens the dialog last; the editor reads these fields whenever
 * it writes its bindings.
 */
#include "world/routes/RouteManager.h"

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/save/GameManager.h"
#include "foundation/TypeExtensions.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/statistics/StatisticsManager.h"
#include "ui/shell/UIManager.h"
#include "world/ships/Ship.h"

namespace rz {
namespace {

constexpr float SAVE_DELAY = 0.2f;

/// Null when the list does not hold the route.
std::unique_ptr<Route> TakeFrom(RouteManager::RouteList& routes, const Route* route) {
    return PopAt(routes, IndexOf(routes, route));
}

}  // namespace

void RouteManager::OnStart() {
    ShowRouteCapacity.Init();
    // Sets the field to its own value in order to publish it to the bindings.
    SetShowRouteReordering(_ShowRouteReordering);
    LiveBindingManager::T("Routes")
        .UpdateEvent([this] { SelectRoute(CreateRoute(false)); }, "OnAddRoute")
        .UpdateEvent([this] { SelectRoute(CreateRoute(true)); }, "OnAddSimpleRoute")
        .UpdateEvent([this] { ToggleShowRouteReordering(); }, "OnToggleShowRouteReordering");
}

std::vector<Route*> RouteManager::Routes() const {
    // The result is a copy of the pointers: reordering it leaves the saved lists alone.
    std::vector<Route*> routes;
    for (const RouteList* list : {&SimpleRoutes, &ComplexRoutes}) {
        for (const auto& route : *list) routes.push_back(route.get());
    }
    return routes;
}

bool RouteManager::IsPartOfAnyRoute(const Island* island) const {
    return AnyF(Routes(), [island](const Route* route) { return route->Visits(island); });
}

std::vector<Route*> RouteManager::ReachableRoutes(const Ship& ship) const {
    return WhereF(Routes(), [&](const Route* route) { return ship.CanServe(*route); });
}

Route* RouteManager::GetRouteByUID(std::string_view uid) const {
    const std::vector<Route*> routes = Routes();
    return FindF(routes, [uid](const Route* route) { return route->UID == uid; });
}

Route* RouteManager::CreateRoute(bool simple) {
    Route* route = (simple ? SimpleRoutes : ComplexRoutes).emplace_back(std::make_unique<Route>(simple)).get();
    route->Name = GenerateRouteName();
    CountRoutes();
    GameManager::OnPlayerAction(SAVE_DELAY);
    return route;
}

void RouteManager::ConvertSimpleRoute(Route* route) {
    if (!route->Simple) return;
    route->Simple = false;
    // The same object changes lists, so ships assigned to it stay assigned. It lands at the end of
    // the complex ones.
    if (auto listed = TakeFrom(SimpleRoutes, route)) ComplexRoutes.push_back(std::move(listed));
    CountRoutes();
}

void RouteManager::DeleteRoute(Route* route) {
    // The dialog must go before the route does, as the editor writes from the selected route.
    if (SelectedRoute == route) {
        if (UIManager::Instance()->OpenDialogIdentifier == EnumDialog::Route) UIManager::Instance()->CloseDialog(false);
        SelectedRoute = nullptr;
    }
    // Holds the route until the method ends, so that the handlers of the event still get a living
    // object. The second list is tried only when the first did not have it.
    std::unique_ptr<Route> unlisted = TakeFrom(SimpleRoutes, route);
    if (!unlisted) unlisted = TakeFrom(ComplexRoutes, route);
    CountRoutes();
    OnPostDeleteRoute.Raise(route);
    GameManager::OnPlayerAction(SAVE_DELAY);
}

void RouteManager::CountRoutes() const {
    StatisticsManager::Current()->RouteSimpleCount = SimpleRouteCount();
    StatisticsManager::Current()->RouteComplexCount = ComplexRouteCount();
}

void RouteManager::OnPostDeleteIsland(const Island* island) {
    for (Route* route : Routes()) route->OnPostDeleteIsland(island);
}

void RouteManager::RenameAllRoutes() {
    for (Route* route : Routes()) route->Name = GenerateRouteName();
}

void RouteManager::Reset() {
    SimpleRoutes.clear();
    ComplexRoutes.clear();
}

void RouteManager::SelectRoute(Route* route) {
    SelectedRoute = route;
    // Also sets the tab back to Storage, which keeps a simple route from starting on Destination,
    // a tab it does not offer.
    SelectWaypoint(nullptr);
    LoadGood = true;
    ShowFromIslandSelector = ShowToIslandSelector = ShowGoodSelector = false;
    RegionTab = IslandManager::CurrentRegion();
    UIManager::Instance()->OpenDialog(EnumDialog::Route);
}

void RouteManager::CloseRoute() {
    UIManager::Instance()->OpenDialog(EnumDialog::Routes);
    GameManager::OnPlayerAction(SAVE_DELAY);
}

void RouteManager::SelectWaypoint(RouteWaypoint* waypoint) {
    SelectedWaypoint = waypoint;
    // A stop without an island opens on Destination, since the editor disables its other tabs.
    WaypointTab = waypoint && waypoint->Invalid() ? EnumWaypointTab::Destination : EnumWaypointTab::Storage;
    if (waypoint && !waypoint->Invalid()) RegionTab = waypoint->Island->Region();
}

void RouteManager::DeleteWaypoint(const RouteWaypoint* waypoint) {
    SelectedWaypoint = nullptr;
    if (SelectedRoute) SelectedRoute->DeleteWaypoint(waypoint);
}

void RouteManager::SetShowRouteReordering(bool show) {
    _ShowRouteReordering = show;
    LiveBindingManager::T("Routes").UpdateBool(show, "ShowRouteReordering");
}

void RouteManager::WriteAsJson(JsonWriter& writer) const {
    WriteObjectList(writer, "SimpleRoutes", SimpleRoutes);
    WriteObjectList(writer, "ComplexRoutes", ComplexRoutes);
}

void RouteManager::LoadFromJson(const JsonValue& json) {
    if (!json.Has("Routes")) {
        DeserializeObjectList(json, "SimpleRoutes", SimpleRoutes);
        DeserializeObjectList(json, "ComplexRoutes", ComplexRoutes);
        return;
    }
    // Earlier versions kept both kinds in one list.
    RouteList routes;
    DeserializeObjectList(json, "Routes", routes);
    // Empties both lists, because the loop below appends to them.
    Reset();
    for (auto& route : routes) (route->Simple ? SimpleRoutes : ComplexRoutes).push_back(std::move(route));
}

}  // namespace rz
