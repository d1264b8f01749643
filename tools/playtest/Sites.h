#pragma once

#include <string_view>

namespace rz {

class GridField;

/// The eyes of a scripted player: finding places on the active island. Whatever is not there throws.
namespace Sites {

/// The nearest to the trading post of: "tree" (a ripe one), "camp" (the weakest that is in sight and at peace),
/// "battle" (a camp under siege), or an entity by its identifier.
GridField& Nearest(std::string_view what);

/// Where a sensible player would put the building that is being placed, as close to `anchor` as that allows: where it
/// has most to work with, within reach of a store if it needs one, and not on land that a neighbour lives on.
GridField& BestForPlacement(const GridField* anchor);

}  // namespace Sites
}  // namespace rz
