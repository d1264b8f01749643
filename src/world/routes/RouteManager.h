#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/EnumRegion.h"
#include "core/resources/EnumResourceCategory.h"
#include "foundation/Singleton.h"
#include "foundation/options/SettingsBoolOption.h"
#include "foundation/translation/LocalizedNameGenerator.h"
#include "platform/base/Event.h"
#include "world/routes/EnumRoutesTab.h"
#include "world/routes/EnumWaypointTab.h"
#include "world/routes/Route.h"

namespace rz {

/// Owns the trade routes, and runs the dialog that lists them and the one that edits one. Only the routes are saved.
class RouteManager final : public Singleton<RouteManager>, public IJsonSerializableObject, public ILiveBindingObject {
public:
    using RouteList = std::vector<std::unique_ptr<Route>>;

    /// Raised with a route that is no longer listed, just before it is freed.
    static inline Event<Route*> OnPostDeleteRoute;

    LocalizedNameGenerator RouteNameGenerator;
    /// Both in the order that the player gave them.
    RouteList SimpleRoutes;
    RouteList ComplexRoutes;

    Handle<Route> SelectedRoute;
    Handle<RouteWaypoint> SelectedWaypoint;
    EnumRegion RegionTab = EnumRegion::Normal;
    EnumWaypointTab WaypointTab = EnumWaypointTab::Storage;
    /// A good that is clicked in the editor becomes a load order; with false, an unload order.
    bool LoadGood = true;
    bool ShowAddWaypoint = false;
    EnumResourceCategory ShownResourceCategory = EnumResourceCategory::Need;
    bool ShowFromIslandSelector = false;
    bool ShowToIslandSelector = false;
    bool ShowGoodSelector = false;
    EnumRoutesTab RoutesTab = EnumRoutesTab::Simple;
    AnyItem FilteredItem;
    SettingsBoolOption ShowRouteCapacity{"ShowRouteCapacity", false};

    /// The simple ones first.
    [[nodiscard]] std::vector<Route*> Routes() const;
    [[nodiscard]] bool HasRoutes() const { return !SimpleRoutes.empty() || !ComplexRoutes.empty(); }
    [[nodiscard]] int SimpleRouteCount() const { return static_cast<int>(SimpleRoutes.size()); }
    [[nodiscard]] int ComplexRouteCount() const { return static_cast<int>(ComplexRoutes.size()); }
    [[nodiscard]] bool IsPartOfAnyRoute(const Island* island) const;
    [[nodiscard]] std::vector<Route*> ReachableRoutes(const Ship& ship) const;
    [[nodiscard]] Route* GetRouteByUID(std::string_view uid) const;

    Route* CreateRoute(bool simple);
    /// Makes it a complex route with the same stops and orders. There is no way back.
    void ConvertSimpleRoute(Route* route);
    void DeleteRoute(Route* route);
    void OnPostDeleteIsland(const Island* island);
    [[nodiscard]] std::string GenerateRouteName() const { return RouteNameGenerator.GenerateName(); }
    void RenameAllRoutes();
    void Reset();

    /// Opens the editor on the route.
    void SelectRoute(Route* route);
    /// Goes back from the editor to the list.
    void CloseRoute();
    void ResetDialog() { SetShowRouteReordering(false); }
    void OnRoutesDialogOpen() { SelectedRoute = nullptr; }
    /// Null deselects.
    void SelectWaypoint(RouteWaypoint* waypoint);
    void DeleteWaypoint(const RouteWaypoint* waypoint);
    [[nodiscard]] bool ShowRouteReordering() const { return _ShowRouteReordering; }
    void SetShowRouteReordering(bool show);
    void ToggleShowRouteReordering() { SetShowRouteReordering(!_ShowRouteReordering); }

    /// Writes the editor while a route is selected, and otherwise the list.
    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    void OnStart() override;

private:
    void CountRoutes() const;

    void UpdateRouteList(LiveBindingNode& node);
    void UpdateShownRoutes(LiveBindingNode& node);
    void UpdateFilterItems(LiveBindingNode& node);
    void SelectRoutesTab(EnumRoutesTab tab);

    void UpdateRouteEditor(LiveBindingNode& node, Route& route);
    void UpdateRouteShips(LiveBindingNode& node, Route& route);
    void UpdateComplexRoute(LiveBindingNode& node, Route& route);
    void AddWaypoint(Route& route, Island* island);
    void UpdateWaypointLiveBindings(LiveBindingNode& node, RouteWaypoint& waypoint);
    void UpdateWaypointControls(LiveBindingNode& node, RouteWaypoint& waypoint);
    void UpdateWaypointTabContent(LiveBindingNode& node, RouteWaypoint& waypoint);
    void UpdateSimpleRouteLivebindings(LiveBindingNode& node, Route& route);
    void UpdateSimpleStop(LiveBindingNode& node, RouteWaypoint& stop, bool& isOpen, std::string_view promptKey);
    void UpdateSimpleGood(LiveBindingNode& node, Route& route);
    void UpdateWaypointTab(LiveBindingNode& node, const std::vector<EnumWaypointTab>& tabs,
                           const std::function<bool(EnumWaypointTab)>& disabled = {});
    void UpdateIslandSelector(LiveBindingNode& node, const std::function<void(Island*)>& onSelect,
                              const std::function<bool(Island*)>& isSelectable = {});
    /// Lists the island's goods or units, whichever `WaypointTab` asks for.
    void UpdateCargoSelector(LiveBindingNode& node, Island& island, const std::function<void(Cargo)>& onSelect);

    bool _ShowRouteReordering = false;
};

}  // namespace rz
