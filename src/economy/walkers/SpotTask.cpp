/*
 * Ties a walker's task to one spot of a field. The spot is looked up again on each use instead of
 * being stored, so derived tasks must handle null whenever they change its look.
 */
#include "economy/walkers/SpotTask.h"

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
#include "economy/production/ResourceField.h"
#include "foundation/collections/ListQueries.h"

namespace rz {

SpotTask::SpotTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition,
                   EnumResource fetchedGood, std::string_view animation, int spotIndex, bool randomizeStart)
    : ActionTask(island, shirtColor, fromCoordinate, toPosition, fetchedGood, animation, /*onlySideways=*/true,
                 randomizeStart),
      SpotIndex(spotIndex) {}

Resource* SpotTask::FindSpot() const {
    // A reset ends the tasks after their islands are gone.
    if (SavegameManager::IsResetting) return nullptr;
    const GridField* field = Island->GetField(ToCoordinate);
    const ResourceField* crop = field ? field->TryGetComponent<ResourceField>() : nullptr;
    return crop ? ItemOrDefault(crop->ResourceSpots, SpotIndex) : nullptr;
}

// Lets the derived constructors change a spot's look only where the island is in view.
bool SpotTask::IsOnActiveIsland() const {
    return Island == IslandManager::CurrentIsland();
}

}  // namespace rz
