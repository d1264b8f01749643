/*
 * Grows nearby fields one spot at a time: Plant takes the first field of the right crop with room,
 * adds the spot at once and sends a walker only for show.
 */
#include "economy/production/Planter.h"

#include "core/islands/GridField.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/walkers/InhabitantManager.h"
#include "economy/walkers/PlantTask.h"

namespace rz {

bool Planter::Plant() {
    for (ResourceField* crop : NearbyResourceFields()) {
        // With a PlantCap of 4, a field holding 3 spots gets one more and a field holding 4 is
        // passed over.
        if (crop->ResourceType != PlantedResource || crop->ResourceSpotCount() >= PlantCap) continue;
        const auto [spot, index] = crop->AddSpot();
        // Where the walker goes is worked out only for a walker that may be seen.
        if (InhabitantManager::Instance()->AllowNewTask()) AddPlantTask(spot->Position(), index);
        return true;
    }
    return false;
}

void Planter::AddPlantTask(Vec2 toPosition, int spotIndex) {
    toPosition.y -= STANDING_DISTANCE;
    InhabitantManager::Instance()->AddTaskIfAllowed<PlantTask>(Island(), InhabitantShirtColor, Field->Coordinate,
                                                               toPosition, spotIndex);
}

}  // namespace rz
