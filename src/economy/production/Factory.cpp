#include "economy/production/Factory.h"

#include <algorithm>

#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "economy/production/ProductionStatistics.h"

namespace rz {

void Factory::OnCreate() {
    GameTimeComponent::OnCreate();
    RunCyclesAs<Factory>();
    KeepsGoods = Consumes.size() + Produces.size() <= KEPT_GOODS;
    if (!KeepsGoods) return;
    KeptConsumeCount = static_cast<std::uint8_t>(Consumes.size());
    KeptProduceCount = static_cast<std::uint8_t>(Produces.size());
    std::ranges::copy(Produces, std::ranges::copy(Consumes, KeptGoods.begin()).out);
}

bool Factory::IsFull() const {
    return !GlobalResourceManager::CanTransact(CycleProduces(), &InternalStorage()->OutputResources);
}

bool Factory::CanPay() const {
    return InternalStorage()->InputResources.CanPay(CycleConsumes());
}

bool Factory::OnExecute() {
    const bool isFull = IsFull();
    Indicate(EnumIndicator::ResourcesMissing, !isFull && !CanPay());
    Indicate(EnumIndicator::StorageFull, isFull);
    if (isFull || !InternalStorage()->InputResources.TryPay(CycleConsumes())) return false;

    const std::span<const ResourceItem> products = CycleProduces();
    for (const ResourceItem product : products) CountProduction(product.Resource, product.Amount);
    GlobalResourceManager::Transact(products, &InternalStorage()->OutputResources);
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
