/*
 * Hides the new spot until the walker turns back, then shows it with a sound.
 */
#include "economy/walkers/PlantTask.h"

#include <utility>

#include "economy/production/Resource.h"
#include "economy/walkers/InhabitantManager.h"

namespace rz {

PlantTask::PlantTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition, int spotIndex)
    : SpotTask(island, shirtColor, fromCoordinate, toPosition, EnumResource::None, "Interact", spotIndex,
               /*randomizeStart=*/true) {
    // Update does not run before the walker starts, so the spot is hidden here already.
    if (IsOnActiveIsland()) SetSpotHidden(true);
}

void PlantTask::Update() {
    // Must precede SetSpotHidden, which clears the flag that limits the sound to once.
    if (SpotIsHidden && IsOnWayBack()) InhabitantManager::Instance()->PlayPlantSound(ToPosition);
    SetSpotHidden(!IsOnWayBack());
    SpotTask::Update();
}

void PlantTask::SetSpotHidden(bool hidden) {
    if (std::exchange(SpotIsHidden, hidden) == hidden) return;
    if (Resource* spot = FindSpot()) spot->SetHidden(hidden);
}

}  // namespace rz
