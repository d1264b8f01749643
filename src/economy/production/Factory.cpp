#include "economy/production/Factory.h"

#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "economy/production/ProductionStatistics.h"

namespace rz {

bool Factory::IsFull() const {
    return !GlobalResourceManager::CanTransact(Produces, &InternalStorage()->OutputResources);
}

bool Factory::CanPay() const {
    return InternalStorage()->InputResources.CanPay(Consumes);
}

bool Factory::OnExecute() {
    const bool isFull = IsFull();
    Indicate(EnumIndicator::ResourcesMissing, !isFull && !CanPay());
    Indicate(EnumIndicator::StorageFull, isFull);
    if (isFull || !InternalStorage()->InputResources.TryPay(Consumes)) return false;

    for (const ResourceItem product : Produces) CountProduction(product.Resource, product.Amount);
    GlobalResourceManager::Transact(Produces, &InternalStorage()->OutputResources);
    return true;
}

void Factory::WakeUp() {
    GameTimeComponent::WakeUp();
    UpdateIndicators();
}

void Factory::UpdateIndicators() {
    Indicate(EnumIndicator::ResourcesMissing, !Timer.IsWaitingForExecution() && !CanPay());
    Indicate(EnumIndicator::StorageFull, IsFull());
}

void Factory::SubscribeToWakeUpEvents() {
    GameTimeComponent::SubscribeToWakeUpEvents();
    InternalStorage()->OnStorageChanged.Subscribe<&Factory::WakeUp>(this);
}

void Factory::UnsubscribeFromWakeUpEvents() {
    GameTimeComponent::UnsubscribeFromWakeUpEvents();
    InternalStorage()->OnStorageChanged.Unsubscribe<&Factory::WakeUp>(this);
}

void Factory::LoadFromJson(const JsonValue& json) {
    GameTimeComponent::LoadFromJson(json);
    InternalStorage()->DisableIndicator = true;
    UpdateIndicators();
}

}  // namespace rz
