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

const std::vector<CropCounts*>& FieldWorker::FindNearbyResourceFieldsOf(EnumResource good) {
    NearbyResourceFieldOfCache.emplace();
    for (ResourceField* crop : NearbyResourceFields()) {
        if (crop->MayGrow(good)) NearbyResourceFieldOfCache->push_back(&crop->SpotCounts());
    }
    NearbyResourceFieldOfGood = good;
    return *NearbyResourceFieldOfCache;
}

void FieldWorker::ForgetNearbyResourceFields() {
    NearbyResourceFieldCache.reset();
    NearbyResourceFieldOfCache.reset();
}

void FieldWorker::OnObjectsChanged() {
    ForgetNearbyResourceFields();
    WakeUp();
}

void FieldWorker::RemoveFromGrid(GridField* field) {
    ForgetNearbyResourceFields();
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
