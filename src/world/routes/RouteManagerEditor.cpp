// The dialog that edits one route.

#include "core/content/RegionData.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/ResourceStorage.h"
#include "foundation/TypeExtensions.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/translation/Trans.h"
#include "world/routes/RouteManager.h"
#include "world/ships/CargoPicker.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"
#include "world/ships/ShipPicker.h"

namespace rz {
namespace {

// From this number of orders on, the editor shows a warning: 12 show none, 13 do. Nothing here
// stops the player from adding more.
constexpr size_t TOO_MANY_ACTIONS = 13;

/// Switching the flag on switches its rival off: a ship cannot wait for a load that it throws away in every cycle.
auto Toggle(RouteWaypoint& waypoint, bool RouteWaypoint::*flag, bool RouteWaypoint::*rival = nullptr) {
    // The members are captured by value and applied to the stop that WhileAlive passes in. The
    // rival is touched only when the flag goes on; switching it off leaves the rival as it is.
    return WhileAlive(waypoint, [=](RouteWaypoint& stop) {
        stop.*flag = !(stop.*flag);
        if (rival && stop.*flag) stop.*rival = false;
    });
}

}  // namespace

// Puts together the whole editor: the route's own card, the part for its kind, and the ships,
// which both kinds share. Deleting goes through the manager, which also closes the dialog and
// clears the selection.
void RouteManager::UpdateRouteEditor(LiveBindingNode& node, Route& route) {
    node.UpdateObject(route).UpdateEvent(WhileAlive(route, [this](Route& doomed) { DeleteRoute(&doomed); }),
                                         "OnDelete");
    if (route.Simple) {
        UpdateSimpleRouteLivebindings(node, route);
    } else {
        UpdateComplexRoute(node, route);
    }
    UpdateRouteShips(node, route);
}

void RouteManager::UpdateRouteShips(LiveBindingNode& node, Route& route) {
    const std::vector<Ship*>& fleet = ShipManager::Instance()->Ships;
    const auto assigned = WhereF(fleet, [&](const Ship* ship) { return ship->Route == &route; });
    if (node.IfUpdateBool(!assigned.empty(), "HasAssignedShips")) {
        ShipPicker::UpdateShips(node.T("AssignedShipsByIsland"), assigned, "IsAssigned", true,
                                [](Ship& ship) { ship.UnassignFromRoute(true); });
    }
    // Offers only ships that are free, not on a discovery, and able to serve the route. A ship
    // from another route must be unassigned there before it shows up.
    const auto assignable = WhereF(
        fleet, [&](const Ship* ship) { return !ship->HasRoute() && !ship->IsOnDiscovery() && ship->CanServe(route); });
    if (node.IfUpdateBool(!assignable.empty(), "HasAssignableShips")) {
        ShipPicker::UpdateShips(node.T("AssignableShipsByIsland"), assignable, "IsAssigned", false,
                                [target = Handle<Route>(&route)](Ship& ship) {
                                    // Tested again at the click, since the ship may have got a
                                    // route, or the route may have gone, after the list was
                                    // written.
                                    if (target && !ship.HasRoute()) ship.AssignToRoute(target);
                                });
    }
}

// Each stop gets an entry in the list, and the selected one is written a second time into a node
// of its own. Both pass through UpdateWaypointLiveBindings, so the selected stop has its controls
// in both places.
void RouteManager::UpdateComplexRoute(LiveBindingNode& node, Route& route) {
    node.UpdateList(
        route.Waypoints,
        [this](LiveBindingNode& child, RouteWaypoint* stop) { UpdateWaypointLiveBindings(child, *stop); }, "Waypoints");
    if (node.IfUpdateBool(SelectedWaypoint != nullptr, "SelectedWaypoint")) {
        UpdateWaypointLiveBindings(node.T("SelectedWaypoint"), *SelectedWaypoint);
    }
    node.UpdateEvent([this] { ShowAddWaypoint = !ShowAddWaypoint; }, "OnToggleShowAddWaypoint");
    if (node.IfUpdateBool(ShowAddWaypoint, "ShowAddWaypoint")) {
        UpdateIslandSelector(node.T("Islands"),
                             WhileAlive(route, [this](Route& edited, Island* island) { AddWaypoint(edited, island); }));
    }
}

void RouteManager::AddWaypoint(Route& route, Island* island) {
    // After a stop that only loads, the player most likely wants to unload.
    if (const RouteWaypoint* last = LastF(route.Waypoints)) LoadGood = last->HasAction(false);
    // Assigned directly and not through SelectWaypoint, so the open tab and the region stay as
    // they are.
    SelectedWaypoint = route.AddWaypoint(island);
    ShowAddWaypoint = false;
}

void RouteManager::UpdateWaypointLiveBindings(LiveBindingNode& node, RouteWaypoint& waypoint) {
    waypoint.UpdateLiveBindings(node, SelectedWaypoint, LoadGood);
    // For an unselected stop this adds only the event that selects it; everything further down
    // belongs to the selected one.
    if (!node.IfUpdateBool(SelectedWaypoint == &waypoint, "IsSelected")) {
        node.UpdateEvent(WhileAlive(waypoint, [this](RouteWaypoint& stop) { SelectWaypoint(&stop); }), "OnSelect");
        return;
    }
    UpdateWaypointControls(node, waypoint);
    // Needs a selected route: the selected stop is taken to belong to it, and reordering works on
    // that route's list.
    UIHelper::UpdateReorderLiveBindings(node, *SelectedRoute, SelectedRoute->Waypoints, &waypoint);
    // A stop without an island can only have a destination chosen, as goods and units are listed
    // from its island.
    UpdateWaypointTab(node, EnumValues<EnumWaypointTab>(),
                      [&](EnumWaypointTab tab) { return waypoint.Invalid() && tab != EnumWaypointTab::Destination; });
    UpdateWaypointTabContent(node, waypoint);
}

void RouteManager::UpdateWaypointControls(LiveBindingNode& node, RouteWaypoint& waypoint) {
    using Stop = RouteWaypoint;
    // False asks for unload orders and true for load orders. A waiting flag shows as on only when
    // a matching order exists; the stored flag is not changed, so it shows again once such an
    // order is added.
    const bool unloads = waypoint.HasAction(false);
    const bool loads = waypoint.HasAction(true);
    node.UpdateEvent(Toggle(waypoint, &Stop::ClearCargoAfterUnloading, &Stop::WaitUntilFull),
                     "OnToggleClearCargoAfterUnloading")
        .UpdateEvent(Toggle(waypoint, &Stop::UseIndex), "OnToggleUseIndex")
        .UpdateBool(waypoint.WaitUntilEmpty && unloads, "WaitUntilEmpty")
        .UpdateBool(unloads, "CanToggleWaitUntilEmpty")
        .UpdateEvent(Toggle(waypoint, &Stop::WaitUntilEmpty), "OnToggleWaitUntilEmpty")
        .UpdateBool(waypoint.WaitUntilFull && loads, "WaitUntilFull")
        .UpdateBool(loads, "CanToggleWaitUntilFull")
        .UpdateEvent(Toggle(waypoint, &Stop::WaitUntilFull, &Stop::ClearCargoAfterUnloading), "OnToggleWaitUntilFull")
        .UpdateEvent([this] { SelectWaypoint(nullptr); }, "OnSelect")
        .UpdateEvent(WhileAlive(waypoint, [this](Stop& stop) { DeleteWaypoint(&stop); }), "OnDelete")
        .UpdateBool(LoadGood, "LoadGood")
        .UpdateEvent([this] { LoadGood = true; }, "OnLoadGood")
        .UpdateEvent([this] { LoadGood = false; }, "OnUnloadGood")
        .UpdateBool(waypoint.Actions.size() >= TOO_MANY_ACTIONS, "ShowTooManyActionsWarning");
}

void RouteManager::UpdateWaypointTabContent(LiveBindingNode& node, RouteWaypoint& waypoint) {
    if (WaypointTab == EnumWaypointTab::Destination) {
        const auto moveTo = [this](RouteWaypoint& stop, Island* island) {
            stop.Island = island;
            SelectWaypoint(nullptr);
        };
        UpdateIslandSelector(node.T("Islands"), WhileAlive(waypoint, moveTo),
                             [&](const Island* island) { return waypoint.Island != island; });
    } else if (!waypoint.Invalid()) {
        // LoadGood is read at the click and not when the list is written, so the mode at that
        // moment decides between loading and unloading.
        UpdateCargoSelector(node, *waypoint.Island, WhileAlive(waypoint, [this](RouteWaypoint& stop, Cargo cargo) {
                                stop.AddAction(cargo, LoadGood);
                            }));
    }
}

// Leads the player through three steps: the first island can be chosen at once, the second when
// the first is set, and the good when both are. It dereferences both stops, so InitSimpleRoute
// must have run on the route.
void RouteManager::UpdateSimpleRouteLivebindings(LiveBindingNode& node, Route& route) {
    const auto updateStop = [&](LiveBindingNode& child, RouteWaypoint& stop, bool& isOpen, std::string_view promptKey,
                                bool isEnabled) {
        UpdateSimpleStop(child, stop, isOpen, promptKey);
        child.UpdateInt(isEnabled ? UIHelper::ButtonStateFromBool(isOpen) : EnumButtonState::Disabled, "State");
    };
    updateStop(node.T("FromIsland"), *route.SimpleFromWaypoint(), ShowFromIslandSelector,
               "Route/Simple/SelectFromIsland", true);
    updateStop(node.T("ToIsland"), *route.SimpleToWaypoint(), ShowToIslandSelector, "Route/Simple/SelectToIsland",
               route.SimpleFromIsland() != nullptr);
    UpdateSimpleGood(node.T("Good"), route);
}

// The handlers keep a reference to isOpen after the method returns, so it has to be a flag that
// outlives them, such as the manager's own fields; a local would dangle.
void RouteManager::UpdateSimpleStop(LiveBindingNode& node, RouteWaypoint& stop, bool& isOpen,
                                    std::string_view promptKey) {
    node.UpdateBool(!isOpen, "IsCollapsed")
        .UpdateSprite(stop.Invalid() ? nullptr : stop.Island->RegionData()->Icon, "Icon")
        .UpdateString(stop.Invalid() ? Trans::Translate("Strings", promptKey) : stop.Island->Name, "Name")
        .UpdateEvent([&isOpen] { isOpen = !isOpen; }, "OnClick");
    if (!isOpen) return;
    UpdateIslandSelector(node, WhileAlive(stop, [&isOpen](RouteWaypoint& edited, Island* island) {
                             edited.Island = island;
                             isOpen = false;
                         }));
}

void RouteManager::UpdateSimpleGood(LiveBindingNode& node, Route& route) {
    const AnyItem good = route.SimpleTransportedGood();
    const bool hasIslands = route.SimpleFromIsland() && route.SimpleToIsland();
    UIHelper::UpdateMultiIcon(node, {.Icon = good.IsResource() ? good.Icon() : nullptr, .Unit = good.Unit})
        .UpdateBool(!ShowGoodSelector, "IsCollapsed")
        .UpdateString(good.IsSet() ? good.DisplayName() : Trans::Translate("Strings", "Route/Simple/SelectGood"),
                      "Name")
        .UpdateInt(hasIslands ? UIHelper::ButtonStateFromBool(ShowGoodSelector) : EnumButtonState::Disabled, "State")
        .UpdateEvent([this] { ShowGoodSelector = !ShowGoodSelector; }, "OnClick");
    // The goods come from the first island, so without it there is nothing to list, even if the
    // selector is open.
    if (!ShowGoodSelector || !route.SimpleFromIsland()) return;

    UpdateWaypointTab(node, {EnumWaypointTab::Storage, EnumWaypointTab::Units});
    UpdateCargoSelector(node, *route.SimpleFromIsland(), WhileAlive(route, [this](Route& edited, Cargo cargo) {
                            edited.SetSimpleTransportedGood(cargo);
                            ShowGoodSelector = false;
                        }));
}

// The open tab is one field for both kinds of route; a caller only decides which tabs to offer and
// which to disable. The three flags under Tab tell the view which of them is open.
void RouteManager::UpdateWaypointTab(LiveBindingNode& node, const std::vector<EnumWaypointTab>& tabs,
                                     const std::function<bool(EnumWaypointTab)>& disabled) {
    UIHelper::UpdateTabView(
        node, tabs, WaypointTab, [this](EnumWaypointTab tab) { WaypointTab = tab; },
        [](LiveBindingNode& child, EnumWaypointTab tab) {
            child.UpdateString(EnumWaypointTabExtensions::TabText(tab), "Text");
        },
        disabled);
    node.T("Tab")
        .UpdateBool(WaypointTab == EnumWaypointTab::Storage, "Storage")
        .UpdateBool(WaypointTab == EnumWaypointTab::Units, "Units")
        .UpdateBool(WaypointTab == EnumWaypointTab::Destination, "Destination");
}

void RouteManager::UpdateIslandSelector(LiveBindingNode& node, const std::function<void(Island*)>& onSelect,
                                        const std::function<bool(Island*)>& isSelectable) {
    IslandManager::Instance()->UpdateIslandSelector(
        node, RegionTab, [this](EnumRegion region) { RegionTab = region; }, onSelect, isSelectable);
}

void RouteManager::UpdateCargoSelector(LiveBindingNode& node, Island& island,
                                       const std::function<void(Cargo)>& onSelect) {
    // Any tab but Units, Destination included, gives the goods of the shown category.
    if (WaypointTab == EnumWaypointTab::Units) {
        CargoPicker::UpdateUnits(node, island, onSelect);
    } else {
        const auto goods = island.Storage->StorageItemsOfCategory(ShownResourceCategory, EnumRegion::None, false);
        CargoPicker::UpdateGoods(node, goods, ShownResourceCategory, onSelect);
    }
}

}  // namespace rz
