#pragma once

#include <span>
#include <vector>

#include "core/resources/ResourceStorage.h"
#include "foundation/Singleton.h"
#include "foundation/collections/ListWithDictionary.h"

namespace rz {

class Island;

/// The tier that consumes a need good.
class ResourcePopulationMapping final : public ListWithDictionaryItem<EnumResource> {
public:
    EnumPopulation Population = EnumPopulation::None;

    [[nodiscard]] EnumResource Resource() const { return Key; }
};

/// The need goods that the lists show for a region.
class RegionNeedResourcesMapping final : public ListWithDictionaryItem<EnumRegion> {
public:
    std::vector<EnumResource> NeedResources;

    [[nodiscard]] EnumRegion Region() const { return Key; }
};

/// The one entry for the player's payments and gains. Global resources go to the global storage and all others to an
/// island's: the active island's unless another is named. Stockpile thresholds never apply here.
class GlobalResourceManager final : public Singleton<GlobalResourceManager>,
                                    public IJsonSerializableObject,
                                    public ILiveBindingObject {
public:
    /// Coin, cartography, favor, mana, creativity and palace progress. It outlives a game.
    static inline ResourceStorage GlobalStorage{false};

    /// Authored, in display order.
    std::vector<EnumResource> AllResources;
    std::vector<EnumResource> NeedResources;
    std::vector<EnumResource> MaterialResources;
    std::vector<EnumResource> IntermediateResources;
    ListWithDictionary<EnumRegion, RegionNeedResourcesMapping> NeedResourcesByRegion;
    ListWithDictionary<EnumResource, ResourcePopulationMapping> ResourcePopulation;

    static ResourceStorage* TargetStorage(EnumResource resource, ResourceStorage* storage) {
        return EnumResourceExtensions::IsGlobal(resource) ? &GlobalStorage : storage;
    }
    static ResourceStorage* TargetStorage(EnumResource resource, const Island* island = nullptr);
    static const ResourceStorageItem* GetResourceStorage(EnumResource resource, const Island* island = nullptr);

    static bool CanPay(EnumResource resource, int amount);
    static bool CanPay(ResourceItem cost) { return CanPay(cost.Resource, cost.Amount); }
    /// Tests each item alone: two items of one resource are not added up.
    static bool CanPay(std::span<const ResourceItem> costs);
    /// How often the whole list could be paid; 0 for an empty list.
    static int CanPayTimes(std::span<const ResourceItem> costs);
    static int MissingAmountToPay(EnumResource resource, int amount);

    /// Pays without a test.
    static void Pay(EnumResource resource, int amount);
    static void Pay(ResourceItem cost) { Pay(cost.Resource, cost.Amount); }
    static void Pay(std::span<const ResourceItem> costs);
    /// Pays all or nothing.
    static bool TryPay(EnumResource resource, int amount);
    static bool TryPay(std::span<const ResourceItem> costs);
    /// Pays as much as there is. True only when that was the whole amount.
    static bool PayPossible(EnumResource resource, int amount, int& payedAmount);

    static void Transact(EnumResource resource, int amount, const Island* island = nullptr);
    static void Transact(std::span<const ResourceItem> resources, const Island* island = nullptr);
    static void Transact(std::span<const ResourceItem> resources, ResourceStorage* storage);
    static bool CanTransact(std::span<const ResourceItem> resources, ResourceStorage* storage);

    /// `cost`, with each additional item added to the line of its resource or appended.
    static std::vector<ResourceItem> MergeCost(std::span<const ResourceItem> cost,
                                               std::span<const ResourceItem> additionalCost);

    /// The authored list, unfiltered; `EnumResourceExtensions::ResourcesOfCategory` is what the player sees.
    [[nodiscard]] std::span<const EnumResource> ResourcesOfCategory(EnumResourceCategory category,
                                                                    EnumRegion region) const;

    [[nodiscard]] bool ShowBalanceHistoryRates() const { return _ShowBalanceHistoryRates; }
    void SetShowBalanceHistoryRates(bool show);
    void ToggleShowBalanceHistoryRates() { SetShowBalanceHistoryRates(!_ShowBalanceHistoryRates); }

    void Reset();
    void CheatResources();

    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool _ShowBalanceHistoryRates = false;
};

}  // namespace rz
