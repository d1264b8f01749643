#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace rz {

class LiveBindingNode;
class Ship;

/// The ships from which the discovery dialog and the route editor let the player choose, grouped by island.
namespace ShipPicker {

using OnPick = std::function<void(Ship&)>;

/// Each ship's card gets the bool `stateName` set to `state`; its icon opens the ship dialog, and choosing it calls
/// `onPick` while the ship still exists.
void UpdateShips(LiveBindingNode& node, const std::vector<Ship*>& ships, std::string_view stateName, bool state,
                 const OnPick& onPick);

}  // namespace ShipPicker

}  // namespace rz
