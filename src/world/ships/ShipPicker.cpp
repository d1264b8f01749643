/*
 * Has the island manager lay out the ships by island, and adds to each card a flag and two click
 * handlers.
 */
#include "world/ships/ShipPicker.h"

#include "core/islands/IslandManager.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/binding/WhileAlive.h"
#include "world/ships/Ship.h"

namespace rz {

void ShipPicker::UpdateShips(LiveBindingNode& node, const std::vector<Ship*>& ships, std::string_view stateName,
                             bool state, const OnPick& onPick) {
    IslandManager::Instance()->UpdateShipsByIslands(
        node, ships, /*orderByArrival=*/true, /*hideEmptyIslands=*/true, {}, [&](LiveBindingNode& child, Ship* ship) {
            // One call gives all its cards the same `state`, so ships in a different state need a
            // call of their own.
            child.UpdateBool(state, stateName)
                .UpdateEvent(WhileAlive(*ship, &Ship::OpenShipDialog), "OnClickIcon")
                .UpdateEvent(WhileAlive(*ship, onPick), "OnSelect");
        });
}

}  // namespace rz
