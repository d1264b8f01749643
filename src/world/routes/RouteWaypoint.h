#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/json/IJsonSerializableObject.h"
#include "platform/base/Handle.h"
#include "world/routes/RouteWaypointAction.h"

namespace rz {

class Island;

/// A stop of a route, with what the ships do there: first the unload orders, then the load orders.
class RouteWaypoint final : public Tracked, public IJsonSerializableObject {
public:
    std::string UID;
    /// None until it is chosen, and after the island was given up.
    Handle<rz::Island> Island;
    /// Equal orders are common: each moves another slot's worth.
    std::vector<std::unique_ptr<RouteWaypointAction>> Actions;
    bool ClearCargoAfterUnloading = false;
    bool WaitUntilFull = false;
    bool WaitUntilEmpty = false;
    /// The k-th load order works on slot k alone, and so does the k-th unload order.
    bool UseIndex = false;

    RouteWaypoint();

    [[nodiscard]] bool Invalid() const { return Island == nullptr; }
    /// Whether it has a load order, or with false an unload order.
    [[nodiscard]] bool HasAction(bool load) const;

    void AddAction(Cargo cargo, bool loadGood);
    void DeleteAction(const RouteWaypointAction* action);
    void ClearActions() { Actions.clear(); }

    /// Writes the waypoint card. A click on one of its rows removes the row if this is the selected waypoint, and
    /// otherwise copies the order there, as a load order with `loadGood`.
    void UpdateLiveBindings(LiveBindingNode& node, RouteWaypoint* selectedWaypoint, bool loadGood);
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
