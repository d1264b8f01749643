/*
 * Holds what a worker knows of the crop and tree fields in its range, in two layers: the list of
 * resource fields, searched when first needed, and from it the pool places of the counts for one
 * good. A change of objects in range drops both layers and wakes the worker, and the next query
 * fills them again.
 */
#include "economy/production/FieldWorker.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/islands/GridField.h"
#include "economy/production/ResourceField.h"
#include "platform/base/Error.h"

namespace rz {

FieldWorker::~FieldWorker() {
    // Place 0 means that no listener was taken, so a worker that never asked for one gives nothing
    // back.
    if (SpotListenerPlace != 0) SpotListeners::Give(SpotListenerPlace);
}

std::uint32_t FieldWorker::SpotListener() {
    // The delegate holds this worker's address, which is why the destructor has to give the place
    // back.
    if (SpotListenerPlace == 0) SpotListenerPlace = SpotListeners::Take(Delegate<>::Bind<&FieldWorker::WakeUp>(this));
    return SpotListenerPlace;
}

const std::vector<GridField*>& FieldWorker::FieldsInRange() const {
    return Field->GetNeighbours(Range, RangeCornerCutting);
}

const std::vector<ResourceField*>& FieldWorker::NearbyResourceFields() {
    if (!NearbyResourceFieldCache) {
        NearbyResourceFieldCache = Field->GetComponents<ResourceField>(Range, RangeCornerCutting);
    }
    return *NearbyResourceFieldCache;
}

// Only the last good is remembered, so asking for two goods in turn searches the list anew each
// time.
void FieldWorker::FindNearbyResourceFieldsOf(EnumResource good) {
    std::vector<std::uint32_t> places;
    for (ResourceField* crop : NearbyResourceFields()) {
        if (crop->MayGrow(good)) places.push_back(crop->SpotCountsPlace());
    }
    // The size is kept in 16 bits; a larger count would wrap and cut the span short.
    if (places.size() > UINT16_MAX) throw Error("A field worker reaches {} crop fields", places.size());
    NearbyCountsSize = static_cast<std::uint16_t>(places.size());
    MoreCounts.reset();
    // Eight places still fit inline, while a ninth moves them all to the heap.
    // `NearbyResourceFieldsOf` picks the array by the same comparison, so the two must change
    // together.
    if (places.size() <= INLINE_COUNTS) {
        std::ranges::copy(places, InlineCounts.begin());
    } else {
        MoreCounts = std::make_unique_for_overwrite<std::uint32_t[]>(places.size());
        std::ranges::copy(places, MoreCounts.get());
    }
    NearbyCountsGood = good;
    NearbyCountsKnown = true;
}

void FieldWorker::ForgetNearbyResourceFields() {
    NearbyResourceFieldCache.reset();
    // The counts come from the list just dropped, so they may not outlive it.
    NearbyCountsKnown = false;
}

void FieldWorker::OnObjectsChanged() {
    // Forgetting comes first, so that whatever waking sets off already searches the range afresh.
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
