#include "economy/production/FieldWorker.h"

#include "core/islands/GridField.h"
#include "economy/production/ResourceField.h"

namespace rz {

const std::vector<GridField*>& FieldWorker::FieldsInRange() const {
    return Field->GetNeighbours(Range, RangeCornerCutting);
}

const std::vector<ResourceField*>& FieldWorker::NearbyResourceFields() {
    if (!NearbyResourceFieldCache) {
        NearbyResourceFieldCache = Field->GetComponents<ResourceField>(Range, RangeCornerCutting);
    }
    return *NearbyResourceFieldCache;
}

void FieldWorker::OnObjectsChanged() {
    NearbyResourceFieldCache.reset();
    WakeUp();
}

void FieldWorker::RemoveFromGrid(GridField* field) {
    NearbyResourceFieldCache.reset();
    RangedComponent::RemoveFromGrid(field);
}

void FieldWorker::SubscribeToWakeUpEvents() {
    RangedComponent::SubscribeToWakeUpEvents();
    for (GridField* field : FieldsInRange()) field->OnObjectsChanged.Subscribe<&FieldWorker::OnObjectsChanged>(this);
}

void FieldWorker::UnsubscribeFromWakeUpEvents() {
    RangedComponent::UnsubscribeFromWakeUpEvents();
    for (GridField* field : FieldsInRange()) field->OnObjectsChanged.Unsubscribe<&FieldWorker::OnObjectsChanged>(this);
}

}  // namespace rz
