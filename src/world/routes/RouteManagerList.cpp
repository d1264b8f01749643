// The dialog that lists the routes.

#include <array>

#include "foundation/TypeExtensions.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/collections/CountDictionary.h"
#include "world/routes/RouteManager.h"

namespace rz {
namespace {

/// With this many routes the player needs no more hint.
constexpr int SEASONED_ROUTE_COUNT = 5;

/// A filter that is about a route's state instead of its freight. It passes for a global resource, which no ship
/// carries.
struct Placeholder {
    // Identifies the filter inside an AnyItem. PlaceholderOf searches by it, so two entries with
    // the same resource would leave the later one unreachable.
    EnumResource Resource;
    std::string_view Glyph;
    // A member function of Route, so that Matches can ask any of these questions with one call.
    bool (Route::*Selects)() const;
};

constexpr Placeholder currentIslandPlaceholder{EnumResource::Favor, "\uF13D", &Route::VisitsCurrentIsland};
constexpr Placeholder crossRegionPlaceholder{EnumResource::Coin, "\uF773", &Route::IsCrossRegion};
constexpr Placeholder brokenPlaceholder{EnumResource::Cartography, "\uF06A", &Route::IsInvalid};
// Holds the addresses of the constants, which lets FilterChoiceOf recognise the current-island
// entry by comparing pointers. The order here is the order in which they are counted, ahead of all
// freight.
constexpr std::array PLACEHOLDERS{&currentIslandPlaceholder, &crossRegionPlaceholder, &brokenPlaceholder};

// Null for ordinary goods and units, which the callers take as the sign to treat the item as
// freight.
const Placeholder* PlaceholderOf(const AnyItem& item) {
    return FindF(PLACEHOLDERS, [&](const Placeholder* placeholder) { return item.IsResource(placeholder->Resource); });
}

// A filter on Favor calls VisitsCurrentIsland and never looks at the freight; a filter on an
// ordinary good asks Covers.
bool Matches(const Route& route, const AnyItem& filter) {
    const Placeholder* placeholder = PlaceholderOf(filter);
    return placeholder ? (route.*placeholder->Selects)() : route.Covers(filter);
}

/// What the routes can be filtered by.
struct FilterChoice {
    /// The number of routes that each item selects, in the order in which the items are shown.
    CountDictionary<AnyItem> RouteCounts;
    // The items to highlight: those covered by a route that visits the current island, and the
    // current-island filter itself.
    HashSet<AnyItem> AtCurrentIsland;
};

// Counts routes, not orders: the covered items come as a set, so a route with three orders for the
// same good adds 1 to it.
FilterChoice FilterChoiceOf(const std::vector<Route*>& routes) {
    FilterChoice choice;
    for (const Placeholder* placeholder : PLACEHOLDERS) {
        const AnyItem item(placeholder->Resource, 0);
        const int count = CountF(routes, [&](const Route* route) { return Matches(*route, item); });
        if (placeholder == &currentIslandPlaceholder) choice.AtCurrentIsland.Add(item);
        // A state that no route is in gets no entry, except the current-island filter, which stays
        // on offer with a count of 0.
        if (count > 0 || placeholder == &currentIslandPlaceholder) choice.RouteCounts.Set(item, count);
    }
    for (const Route* route : routes) {
        const HashSet<AnyItem> items = route->CoveredItems();
        for (const AnyItem& item : items) choice.RouteCounts.Inc(item);
        // Takes over everything the route covers, without asking which of its stops handles the
        // item.
        if (route->VisitsCurrentIsland()) choice.AtCurrentIsland.UnionWith(items);
    }
    return choice;
}

}  // namespace

void RouteManager::UpdateLiveBindings(LiveBindingNode& node) {
    // The editor and the list exclude each other: while a route is selected, nothing of the list
    // is updated.
    if (SelectedRoute) {
        UpdateRouteEditor(node.T("SelectedRoute"), *SelectedRoute);
    } else {
        UpdateRouteList(node);
    }
}

// Clearing the filter makes the filter tab start with the choice of items again. Reordering ends
// there because a filtered list offers none.
void RouteManager::SelectRoutesTab(EnumRoutesTab tab) {
    RoutesTab = tab;
    FilteredItem = {};
    if (tab == EnumRoutesTab::Filter) SetShowRouteReordering(false);
}

void RouteManager::UpdateRouteList(LiveBindingNode& node) {
    const int routeCount = SimpleRouteCount() + ComplexRouteCount();
    // The last callback singles out the filter tab while there is little to filter: true with one
    // route, false from two on.
    UIHelper::UpdateTabView(
        node, RoutesTab, [this](EnumRoutesTab tab) { SelectRoutesTab(tab); },
        [](LiveBindingNode& child, EnumRoutesTab tab) { child.UpdateString(EnumEnumRoutesTab::TabIcon(tab), "Icon"); },
        [&](EnumRoutesTab tab) { return tab == EnumRoutesTab::Filter && routeCount < 2; });

    // The filter tab has two steps: first the items to choose from, then, once FilteredItem is
    // set, the routes that match it.
    const bool isFiltering = RoutesTab == EnumRoutesTab::Filter;
    node.UpdateBool(routeCount < SEASONED_ROUTE_COUNT, "ShowRoutesHint")
        .UpdateBool(RoutesTab == EnumRoutesTab::Simple, "ShowCreateSimpleRoute")
        .UpdateBool(RoutesTab == EnumRoutesTab::Normal, "ShowCreateRoute")
        .UpdateBool(!isFiltering || FilteredItem.IsSet(), "ShowListManageBox");
    if (node.IfUpdateBool(isFiltering && FilteredItem.IsSet(), "ShowFilterReset")) {
        node.UpdateEvent([this] { FilteredItem = {}; }, "OnResetFilter");
    }
    // Either the items or the routes are written, never both. The other tabs always take the
    // second branch, whatever FilteredItem holds.
    if (node.IfUpdateBool(isFiltering && !FilteredItem.IsSet(), "ShowFilterItems")) {
        UpdateFilterItems(node);
    } else {
        UpdateShownRoutes(node);
    }
}

void RouteManager::UpdateShownRoutes(LiveBindingNode& node) {
    const auto updateCard = [this](LiveBindingNode& child, Route* route) {
        // The click may come after the route was deleted, so it is bound through WhileAlive
        // instead of a bare pointer.
        child.UpdateObject(route).UpdateEvent(WhileAlive(*route, [this](Route& chosen) { SelectRoute(&chosen); }),
                                              "OnSelect");
    };
    if (RoutesTab == EnumRoutesTab::Filter) {
        // The matches are a temporary selection without a lasting order of their own, so
        // reordering is off and the cards get no reorder bindings.
        const auto matching = WhereF(Routes(), [this](const Route* route) { return Matches(*route, FilteredItem); });
        node.UpdateBool(false, "CanReorderRoutes").UpdateList(matching, updateCard, "Routes");
        return;
    }
    // A reference, so that the reorder bindings get the manager's own list and not a copy.
    RouteList& routes = RoutesTab == EnumRoutesTab::Simple ? SimpleRoutes : ComplexRoutes;
    const auto updateMovableCard = [&](LiveBindingNode& child, Route* route) {
        updateCard(child, route);
        UIHelper::UpdateReorderLiveBindings(child, *this, routes, route);
    };
    // A single route has nothing to change places with.
    node.UpdateBool(routes.size() > 1, "CanReorderRoutes").UpdateList(routes, updateMovableCard, "Routes");
}

void RouteManager::UpdateFilterItems(LiveBindingNode& node) {
    const FilterChoice choice = FilterChoiceOf(Routes());
    const auto updateItem = [&](LiveBindingNode& child, const AnyItem& item) {
        if (const Placeholder* placeholder = PlaceholderOf(item)) {
            UIHelper::UpdateMultiIcon(child, {.TextIcon = placeholder->Glyph});
        } else {
            UIHelper::UpdateMultiIconNode(child, item);
        }
        const int count = choice.RouteCounts[item];
        // A lone freight route goes without a number, while a state filter always shows one: a
        // good with 1 shows nothing, with 3 it shows "3", and Favor shows "0" or "1" as well.
        const bool showsCount = count != 1 || EnumResourceExtensions::IsGlobal(item.Resource);
        child.UpdateBool(choice.AtCurrentIsland.Contains(item), "Highlight")
            .UpdateString(showsCount ? std::to_string(count) : "", "Text")
            .UpdateEvent([this, item] { FilteredItem = item; }, "OnClick");
    };
    node.UpdateList(choice.RouteCounts.Keys(), updateItem, "FilterItems");
}

}  // namespace rz
