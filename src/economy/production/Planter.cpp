#include "economy/production/Planter.h"

#include "core/islands/GridField.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/walkers/InhabitantManager.h"
#include "economy/walkers/PlantTask.h"

namespace rz {

bool Planter::Plant() {
    for (ResourceField* crop : NearbyResourceFields()) {
        if (crop->ResourceType != PlantedResource || crop->ResourceSpotCount() >= PlantCap) continue;
        const auto [spot, index] = crop->AddSpot();
        AddPlantTask(spot->Position(), index);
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
