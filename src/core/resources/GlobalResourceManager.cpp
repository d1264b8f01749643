/*
 * Routes payments and gains to the storage that holds the resource and leaves the booking itself
 * to that storage. `TargetStorage` chooses between the static `GlobalStorage` and an island's
 * storage for each resource, so a single cost list can draw on both. `OnCreate` sets up the global
 * slots and has to run before anything global is booked. The list versions work line by line and
 * carry nothing over from one line to the next.
 */
#include "core/resources/GlobalResourceManager.h"

#include <algorithm>

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/base/Numbers.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace rz {
namespace {

constexpr std::string_view HISTORY_RATES_PREFERENCE = "UI.ShowBalanceHistoryRates";
constexpr int CHEAT_AMOUNT = 100000;

}  // namespace

void GlobalResourceManager::OnCreate() {
    Singleton::OnCreate();
    // The slots follow from `IsGlobal`, so a resource that is made global there gets its slot
    // here.
    for (EnumResource resource : EnumValues<EnumResource>()) {
        if (EnumResourceExtensions::IsGlobal(resource)) GlobalStorage.InitResource(resource, MAX_INT);
    }
    // Only a stored 1 turns the rates on. The setter also publishes the value and writes it back
    // to the preferences.
    SetShowBalanceHistoryRates(Preferences::GetInt(HISTORY_RATES_PREFERENCE) == 1);
}

void GlobalResourceManager::OnStart() {
    // The toggle event arrives on the `Settings` node, while its result is published on the `UI`
    // node.
    LiveBindingManager::T("Settings")
        .UpdateEvent([this] { ToggleShowBalanceHistoryRates(); }, "OnToggleShowBalanceHistoryRates");
}

void GlobalResourceManager::OnDestroy() {
    GlobalStorage = ResourceStorage();
    Singleton::OnDestroy();
}

ResourceStorage* GlobalResourceManager::TargetStorage(EnumResource resource, const Island* island) {
    if (EnumResourceExtensions::IsGlobal(resource)) return &GlobalStorage;
    // A named island that has no storage falls through to the active island, which must then
    // exist.
    if (island && island->Storage) return island->Storage.get();
    return Required(IslandManager::CurrentIsland(), "active island").Storage.get();
}

const ResourceStorageItem* GlobalResourceManager::GetResourceStorage(EnumResource resource, const Island* island) {
    return TargetStorage(resource, island)->GetResourceStorage(resource);
}

bool GlobalResourceManager::CanPay(EnumResource resource, int amount) {
    return TargetStorage(resource)->CanPay(resource, amount);
}

bool GlobalResourceManager::CanPay(std::span<const ResourceItem> costs) {
    return std::ranges::all_of(costs, [](ResourceItem cost) { return CanPay(cost); });
}

int GlobalResourceManager::CanPayTimes(std::span<const ResourceItem> costs) {
    // Starts at the maximum so that the first line sets the limit. An empty list would keep that
    // maximum, so it is answered with 0.
    int times = costs.empty() ? 0 : MAX_INT;
    // The scarcest line decides: costs of 10 Wood and 4 Plank against balances of 35 and 9 give
    // min(3, 2) = 2. An amount below 1 is divided as 1, which avoids a division by zero.
    for (const auto& [resource, amount] : costs)
        times = std::min(times, TargetStorage(resource)->Balance(resource) / std::max(amount, 1));
    return times;
}

int GlobalResourceManager::MissingAmountToPay(EnumResource resource, int amount) {
    return TargetStorage(resource)->MissingAmountToPay(resource, amount);
}

void GlobalResourceManager::Pay(EnumResource resource, int amount) {
    TargetStorage(resource)->Pay(resource, amount);
}

void GlobalResourceManager::Pay(std::span<const ResourceItem> costs) {
    for (ResourceItem cost : costs) Pay(cost);
}

bool GlobalResourceManager::TryPay(EnumResource resource, int amount) {
    return TargetStorage(resource)->TryPay(resource, amount);
}

bool GlobalResourceManager::TryPay(std::span<const ResourceItem> costs) {
    // The whole list is tested before the first line is paid, because nothing here takes back a
    // payment once it is made.
    if (!CanPay(costs)) return false;
    Pay(costs);
    return true;
}

bool GlobalResourceManager::PayPossible(EnumResource resource, int amount, int& payedAmount) {
    TargetStorage(resource)->PayPossible(resource, amount, payedAmount);
    // With 50 asked and 30 in stock, `payedAmount` is 30 and the result is false. The 30 stay
    // paid, so the caller has to deal with the remainder.
    return payedAmount >= amount;
}

void GlobalResourceManager::Transact(EnumResource resource, int amount, const Island* island) {
    TargetStorage(resource, island)->Transact(resource, amount);
}

void GlobalResourceManager::Transact(std::span<const ResourceItem> resources, const Island* island) {
    for (const auto& [resource, amount] : resources) Transact(resource, amount, island);
}

void GlobalResourceManager::Transact(std::span<const ResourceItem> resources, ResourceStorage* storage) {
    // `storage` may be null only if every resource in the list is global, since it is then not
    // used.
    for (const auto& [resource, amount] : resources) TargetStorage(resource, storage)->Transact(resource, amount);
}

bool GlobalResourceManager::CanTransact(std::span<const ResourceItem> resources, ResourceStorage* storage) {
    // Each item is tested against the present state; what earlier items in the list would add or
    // use up is not counted.
    return std::ranges::all_of(resources, [&](ResourceItem item) {
        return TargetStorage(item.Resource, storage)->CanTransact(item.Resource, item.Amount);
    });
}

std::vector<ResourceItem> GlobalResourceManager::MergeCost(std::span<const ResourceItem> cost,
                                                           std::span<const ResourceItem> additionalCost) {
    std::vector<ResourceItem> merged(cost.begin(), cost.end());
    // Wood 10 and Plank 5 with an extra Wood 3 and Tool 2 become Wood 13, Plank 5, Tool 2.
    // Repeated extras also join up, since the search covers lines appended before, but repeated
    // lines within `cost` itself stay apart.
    for (ResourceItem extra : additionalCost) {
        // Searched afresh for each item, as `push_back` can invalidate earlier iterators.
        const auto line = std::ranges::find(merged, extra.Resource, &ResourceItem::Resource);
        if (line == merged.end()) {
            merged.push_back(extra);
        } else {
            line->Amount = Saturate(std::int64_t{line->Amount} + extra.Amount);
        }
    }
    return merged;
}

// The result is a view of the manager's own vectors, so do not hold it across a change to them.
std::span<const EnumResource> GlobalResourceManager::ResourcesOfCategory(EnumResourceCategory category,
                                                                         EnumRegion region) const {
    switch (category) {
        case EnumResourceCategory::All: return AllResources;
        case EnumResourceCategory::Need:
            // A region other than `None` needs its own entry, as the lookup result is dereferenced
            // at once.
            return region == EnumRegion::None ? NeedResources : NeedResourcesByRegion[region]->NeedResources;
        case EnumResourceCategory::Material: return MaterialResources;
        case EnumResourceCategory::Intermediate: return IntermediateResources;
        // `Available` ends here with an empty view.
        default: return {};
    }
}

// Startup and the toggle both come through here, which keeps the member, the bound UI value and
// the stored preference in agreement.
void GlobalResourceManager::SetShowBalanceHistoryRates(bool show) {
    _ShowBalanceHistoryRates = show;
    LiveBindingManager::T("UI").UpdateBool(show, "ShowBalanceHistoryRates");
    Preferences::SetInt(HISTORY_RATES_PREFERENCE, show ? 1 : 0);
}

void GlobalResourceManager::Reset() {
    // Each slot pays out its own balance, so 250 Coin are cleared by a payment of 250. The storage
    // object is not replaced, because the slots are set up in `OnCreate` and not again here.
    for (const ResourceStorageItem& slot : GlobalStorage.ResourceList()) GlobalStorage.Pay(slot.Type, slot.Balance);
}

void GlobalResourceManager::CheatResources() {
    Log::Info("Cheat Storage activated!");
    // Reaches the global storage only; island goods are unaffected.
    GlobalStorage.TransactAll(CHEAT_AMOUNT);
}

void GlobalResourceManager::UpdateLiveBindings(LiveBindingNode& node) {
    GlobalStorage.UpdateLiveBindings(node);
}

void GlobalResourceManager::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndObject(writer, "GlobalResources", GlobalStorage);
}

void GlobalResourceManager::LoadFromJson(const JsonValue& json) {
    // The storage is static, so loading replaces state that the static methods share.
    GlobalStorage.LoadFromJson(AsObject(json, "GlobalResources"));
}

}  // namespace rz
