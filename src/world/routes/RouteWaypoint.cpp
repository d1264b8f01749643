/*
 * Keeps the orders of one stop, draws them as a card and saves them. Actions holds load and unload
 * orders mixed, in the order they were added; RowsOf sorts them for display without touching that
 * list. Each row then gets a click command, which either removes it from this stop or copies its
 * order to the selected one. The commands run long after the rows are gone, so they capture what
 * they need by value or handle.
 */
#include "world/routes/RouteWaypoint.h"

#include "core/content/RegionData.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/translation/Trans.h"

namespace rz {
namespace {

/// A line of the waypoint card: an order, or one of the waypoint's flags.
struct Row {
    // Null for a flag's row. A row has either an order or a flag, not both.
    RouteWaypointAction* Order = nullptr;
    /// The order's place among the load orders, or the unload orders, from 1.
    int Number = 0;
    // Points to the member and not to a value, so RemovalOf can reset whichever flag the row
    // stands for.
    bool RouteWaypoint::*Flag = nullptr;
};

/// In the order in which a ship works them.
std::vector<Row> RowsOf(const RouteWaypoint& waypoint) {
    // For load A, unload B, load C with WaitUntilFull, the rows are B (1), A (1), C (2) and the
    // wait flag.
    std::vector<Row> rows;
    // Adds the orders of one direction, numbered from 1 apart from the other direction, and then
    // their wait flag.
    const auto addOrders = [&](bool load, bool RouteWaypoint::*wait) {
        int count = 0;
        for (const auto& order : waypoint.Actions) {
            if (order->Load == load) rows.push_back({.Order = order.get(), .Number = ++count});
        }
        // Waiting is shown only beneath orders it can apply to. The flag may well be set without
        // having a row.
        if (count > 0 && waypoint.*wait) rows.push_back({.Flag = wait});
    };
    addOrders(false, &RouteWaypoint::WaitUntilEmpty);
    // Needs no unload order, unlike the wait flags: it gets its row even at a stop without any
    // orders.
    if (waypoint.ClearCargoAfterUnloading) rows.push_back({.Flag = &RouteWaypoint::ClearCargoAfterUnloading});
    addOrders(true, &RouteWaypoint::WaitUntilFull);
    return rows;
}

// Removing a flag's row switches the flag off; removing an order's row deletes the order from the
// stop.
LiveBindingNode::Command<> RemovalOf(const Row& row, RouteWaypoint& waypoint) {
    if (row.Flag) return WhileAlive(waypoint, [flag = row.Flag](RouteWaypoint& stop) { stop.*flag = false; });
    // The handle covers an order that is deleted before the click: it then matches no entry, and
    // DeleteAction removes nothing.
    return WhileAlive(
        waypoint, [order = Handle<RouteWaypointAction>(row.Order)](RouteWaypoint& stop) { stop.DeleteAction(order); });
}

// Only the freight is copied. The direction comes from `loadGood`, so an unload order can arrive
// as a load order. Flags are not copied, and without a target the click does nothing.
LiveBindingNode::Command<> CopyOf(const Row& row, RouteWaypoint* target, bool loadGood) {
    if (!row.Order || !target) return nullptr;
    return WhileAlive(*target,
                      [cargo = row.Order->Kind(), loadGood](RouteWaypoint& stop) { stop.AddAction(cargo, loadGood); });
}

}  // namespace

RouteWaypoint::RouteWaypoint() : UID(Helper::RandomUID()) {}

bool RouteWaypoint::HasAction(bool load) const {
    return AnyF(Actions, [load](const RouteWaypointAction* order) { return order->Load == load; });
}

void RouteWaypoint::AddAction(Cargo cargo, bool loadGood) {
    Actions.push_back(std::make_unique<RouteWaypointAction>(cargo, loadGood));
}

// Compares addresses, not contents, so equal orders next to it stay. The order is destroyed here,
// and pointers to it end with it.
void RouteWaypoint::DeleteAction(const RouteWaypointAction* action) {
    std::erase_if(Actions, [action](const auto& order) { return order.get() == action; });
}

void RouteWaypoint::UpdateLiveBindings(LiveBindingNode& node, RouteWaypoint* selectedWaypoint, bool loadGood) {
    node.UpdateBool(!Actions.empty() || ClearCargoAfterUnloading, "HasActions")
        .UpdateBool(ClearCargoAfterUnloading, "ClearCargoAfterUnloading")
        .UpdateBool(UseIndex, "UseIndex")
        .UpdateBool(WaitUntilFull, "WaitUntilFull")
        .UpdateBool(WaitUntilEmpty, "WaitUntilEmpty")
        .UpdateBool(Invalid(), "Invalid");
    // Invalid() is asked before each use of Island, which is null until one is chosen.
    node.T("Island")
        .UpdateString(Invalid() ? Trans::Translate("Strings", "Route/Waypoints/IslandNotSet") : Island->Name, "Name")
        .UpdateSprite(Invalid() ? nullptr : Island->RegionData()->Icon, "Icon");

    const auto updateRow = [&](LiveBindingNode& child, const Row& row) {
        // False for an order's row too, since its Flag is null.
        const bool isClearCargo = row.Flag == &RouteWaypoint::ClearCargoAfterUnloading;
        child.UpdateBool(UseIndex && row.Order, "Index")
            .UpdateBool(row.Order != nullptr, "IsLoadUnload")
            .UpdateBool(row.Flag && !isClearCargo, "IsWait")
            .UpdateBool(isClearCargo, "IsClearCargo")
            .UpdateEvent(selectedWaypoint == this ? RemovalOf(row, *this) : CopyOf(row, selectedWaypoint, loadGood),
                         "OnClick");
        if (row.Order) child.UpdateObject(row.Order).UpdateInt(row.Number, "Index");
    };
    node.UpdateList(RowsOf(*this), updateRow, "Actions");
}

void RouteWaypoint::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "UID", UID);
    if (Island) WritePropertyNameAndValue(writer, "IslandUID", Island->UID);
    WriteObjectList(writer, "Actions", Actions);
    WritePropertyNameAndValue(writer, "ClearCargoAfterUnloading", ClearCargoAfterUnloading);
    WritePropertyNameAndValue(writer, "WaitUntilFull", WaitUntilFull);
    WritePropertyNameAndValue(writer, "WaitUntilEmpty", WaitUntilEmpty);
    WritePropertyNameAndValue(writer, "UseIndex", UseIndex);
}

void RouteWaypoint::LoadFromJson(const JsonValue& json) {
    // Without an identifier of its own no ship could ever make for this stop.
    UID = AsValue(json, "UID", UID);
    // Looked up at once, so the islands have to be loaded before the routes.
    Island = IslandManager::Instance()->GetIslandByUID(AsValue(json, "IslandUID", ""));
    DeserializeObjectList(json, "Actions", Actions);
    // A flag missing from the save counts as off.
    ClearCargoAfterUnloading = AsValue(json, "ClearCargoAfterUnloading", false);
    WaitUntilFull = AsValue(json, "WaitUntilFull", false);
    WaitUntilEmpty = AsValue(json, "WaitUntilEmpty", false);
    UseIndex = AsValue(json, "UseIndex", false);
}

}  // namespace rz
