#pragma once

#include <vector>

namespace rz {

class GameEntityData;
class GridField;
class LiveBindingNode;

/// What the upgrade buttons of houses and of other buildings have in common.
namespace UpgradePanel {

/// Shows the price of that many of the target.
void UpdateCost(LiveBindingNode& node, const GameEntityData& target, int times);

/// Ends an upgrade of the selection. After a partial one, only the buildings that were left behind stay selected.
void Finish(const std::vector<GridField*>& upgraded, bool isPartial);

}  // namespace UpgradePanel

}  // namespace rz
