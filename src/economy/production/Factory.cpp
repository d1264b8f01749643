/*
 * Runs a factory's cycle: check that the products fit, take the inputs, then book and store the
 * products. `OnCreate` caches the storage, the icon's bits and, if they are few enough, the goods,
 * which the later steps read through `CycleConsumes` and `CycleProduces`. Changes in the storage
 * wake the factory, which also refreshes its two indicators.
 */
#include "economy/production/Factory.h"

#include <algorithm>

#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "economy/production/ProductionStatistics.h"

namespace rz {

void Factory::OnCreate() {
    GameTimeComponent::OnCreate();
    RunCyclesAs<Factory>();
    OwnStorage = InternalStorage();
    RaisedKinds = RaisedIndicatorBits();
    // Two inputs and one product make 3 and fit: the inputs take places 0 and 1, the product place
    // 2. Later changes to the lists then no longer reach the cycle.
    KeepsGoods = Consumes.size() + Produces.size() <= KEPT_GOODS;
    if (!KeepsGoods) return;
    KeptConsumeCount = static_cast<std::uint8_t>(Consumes.size());
    KeptProduceCount = static_cast<std::uint8_t>(Produces.size());
    // The inner copy returns the place after the last input, where `CycleProduces` expects the
    // products to begin.
    std::ranges::copy(Produces, std::ranges::copy(Consumes, KeptGoods.begin()).out);
}

bool Factory::IsFull() const {
    // Without a storage of its own every product is global, and the global storage is the only one asked.
    return !GlobalResourceManager::CanTransact(CycleProduces(), OwnStorage ? &OwnStorage->OutputResources : nullptr);
}

bool Factory::CanPay() const {
    // Without a storage, only a factory that consumes nothing can pay.
    return OwnStorage ? OwnStorage->InputResources.CanPay(CycleConsumes()) : CycleConsumes().empty();
}

bool Factory::TryPay() const {
    return OwnStorage ? OwnStorage->InputResources.TryPay(CycleConsumes()) : CycleConsumes().empty();
}

bool Factory::OnExecute() {
    const bool isFull = IsFull();
    // A full storage hides missing inputs, so a cycle raises at most one of the two icons.
    Show(EnumIndicator::ResourcesMissing, !isFull && !CanPay());
    Show(EnumIndicator::StorageFull, isFull);
    // Fullness is tested first, so no inputs are taken for products that would not fit.
    if (isFull || !TryPay()) return false;

    const std::span<const ResourceItem> products = CycleProduces();
    for (const ResourceItem product : products) CountProduction(product.Resource, product.Amount);
    GlobalResourceManager::Transact(products, OwnStorage ? &OwnStorage->OutputResources : nullptr);
    return true;
}

void Factory::WakeUp() {
    GameTimeComponent::WakeUp();
    UpdateIndicators();
}

void Factory::UpdateIndicators() {
    Show(EnumIndicator::ResourcesMissing, !Timer.IsWaitingForExecution() && !CanPay());
    Show(EnumIndicator::StorageFull, IsFull());
}

void Factory::SubscribeToWakeUpEvents() {
    GameTimeComponent::SubscribeToWakeUpEvents();
    if (OwnStorage) OwnStorage->OnStorageChanged.Subscribe<&Factory::StorageChanged>(this);
}

void Factory::UnsubscribeFromWakeUpEvents() {
    GameTimeComponent::UnsubscribeFromWakeUpEvents();
    if (OwnStorage) OwnStorage->OnStorageChanged.Unsubscribe<&Factory::StorageChanged>(this);
}

void Factory::LoadFromJson(const JsonValue& json) {
    GameTimeComponent::LoadFromJson(json);
    if (rz::InternalStorage* storage = InternalStorage()) storage->DisableIndicator = true;
    UpdateIndicators();
}

}  // namespace rz
