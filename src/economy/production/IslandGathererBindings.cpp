/*
 * Fills the field panel for an island gatherer with the current island's unlocked land, what that
 * land yields relative to one unit per cycle, and the balance of the good.
 */
#include "economy/production/IslandGatherer.h"

#include <string>

#include "core/islands/EnumTileType.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "foundation/text/DisplayText.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/selection/FieldPanelHandler.h"

namespace rz {

void IslandGatherer::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<IslandGatherer>();
    GameTimeComponent::UpdateFieldPanelLiveBinding(handler);
    handler.canBePaused = false;
    handler.hasProduction = true;
    handler.hasSpecialValue = true;

    const int land = GathererFieldCount(IslandManager::CurrentIsland());
    handler.InputSpecial({.Text = std::to_string(land),
                          .Icon = SpriteMappingManager::Instance()->TileTypeToIcon(EnumTileType::Grass,
                                                                                   IslandManager::CurrentRegion())});
    // At 250 fields and a cap of 100 the ratio is 2.5, as a cycle may yield more than one unit; a
    // cap of 0 shows a ratio of 0 instead of dividing by it.
    handler.SpecialValue =
        Helper::Percentage(VirtualGatherCap > 0 ? static_cast<float>(land) / static_cast<float>(VirtualGatherCap) : 0);
    const int balance = GlobalResourceManager::TargetStorage(GatheredResource)->Balance(GatheredResource);
    handler.OutputSpecial({.Text = std::to_string(balance), .Resource = GatheredResource, .Ratio = 1});
}

}  // namespace rz
