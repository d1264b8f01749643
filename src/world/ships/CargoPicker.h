#pragma once

#include <functional>
#include <vector>

#include "core/resources/EnumResourceCategory.h"
#include "world/ships/Cargo.h"

namespace rz {

class LiveBindingNode;
class ResourceStorageItem;

/// The lists of an island's stock from which the ship dialog and the route editor let the player pick freight.
namespace CargoPicker {

using OnPick = std::function<void(Cargo)>;

/// Writes "IslandStorage": the goods, and the category tabs. Those write to `shownCategory`, a field of a manager.
void UpdateGoods(LiveBindingNode& node, const std::vector<const ResourceStorageItem*>& goods,
                 EnumResourceCategory& shownCategory, const OnPick& onPick);
/// Writes the list "IslandUnits".
void UpdateUnits(LiveBindingNode& node, Island& island, const OnPick& onPick);

}  // namespace CargoPicker

}  // namespace rz
