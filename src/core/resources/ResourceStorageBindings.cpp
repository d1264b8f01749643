/*
 * Publishes storage slots and their histories to the live binding nodes that the interface reads.
 * The list for a category picks its slots through StorageItemsOfCategory, lets each slot write its
 * own row and adds a click event to it, while the overload without a category writes every slot
 * under a node named after its resource. A slot holds no history itself, so that binding is
 * separate and is handed one.
 */
#include <algorithm>

#include "core/resources/ResourceStorage.h"
#include "foundation/Helper.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/translation/Trans.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

/// The total over the ring, and the rate per minute over its completed periods.
std::string FlowText(std::int64_t total, int inLatestPeriod) {
    // The latest period is left out of both sides of the division: its amount from the total, its
    // length from the minutes. A total of 130 with 10 in the latest period gives 120 spread over
    // the completed minutes.
    constexpr int COMPLETED_MINUTES =
        BalanceHistory::HISTORY_RESOLUTION_PER_MINUTE * (BalanceHistory::HISTORY_RESOLUTION - 1);
    const float rate = static_cast<float>(total - inLatestPeriod) / COMPLETED_MINUTES;
    return Trans::TranslateFormat("Strings", "IslandStorage/History/InOutValue", Saturate(total),
                                  Helper::FloatToPreciseRateString(rate));
}

float ShareOfCap(int amount, int cap) {
    return cap > 0 ? static_cast<float>(amount) / static_cast<float>(cap) : 0;
}

}  // namespace

void ResourceStorageItem::UpdateLiveBindings(LiveBindingNode& node) const {
    node.UpdateInt(Type, "Type")
        .UpdateBool(true, "Icon")
        .UpdateSprite(EnumResourceExtensions::Icon(Type), "Icon")
        .UpdateInt(Cap, "Cap")
        .UpdateInt(Balance, "Balance")
        .UpdateFloat(FillState(), "FillState")
        .UpdateString(fmt::format("{}/{}", Balance, Cap), "FillString")
        .UpdateFloat(FillState(), "FillProgress");
    // A threshold of 0 means that none is set. With a cap of 200, a threshold of 50 puts the
    // marker at 0.25.
    if (node.IfUpdateBool(StockpileThreshold > 0, "HasMarker"))
        node.UpdateFloat(ShareOfCap(StockpileThreshold, Cap), "MarkerPosition");
}

void ResourceStorageItem::UpdateHistoryLiveBindings(LiveBindingNode& node, const BalanceHistory* kept) const {
    if (!node.IfUpdateBool(kept != nullptr, "BalanceHistory")) return;

    std::int64_t incoming = 0;
    std::int64_t outgoing = 0;
    LiveBindingNode& history = node.T("BalanceHistory");
    // The callback that draws the bars also adds up the flows, so the two texts below have to come
    // after this list.
    history.UpdateList(
        kept->Timeline(Balance),
        [&](LiveBindingNode& bar, const BalanceHistory::Point& point) {
            incoming += point.Incoming;
            outgoing += point.Outgoing;
            // Past balances are measured against the present cap, which may have shrunk since: 150
            // under a cap of 100 would give 1.5 and is drawn as 1.
            bar.UpdateFloat(std::min(1.0f, ShareOfCap(point.Balance, Cap)));
        },
        "Balances");

    // For an outdated history an empty point stands in, so nothing is subtracted and the whole
    // total counts towards the rate.
    const BalanceHistory::Point latest = kept->IsHistoryOutdated() ? BalanceHistory::Point{} : kept->Latest();
    history.UpdateString(FlowText(incoming, latest.Incoming), "Incoming")
        .UpdateString(FlowText(outgoing, latest.Outgoing), "Outgoing");
}

std::vector<const ResourceStorageItem*> ResourceStorage::StorageItemsOfCategory(EnumResourceCategory category,
                                                                                EnumRegion region,
                                                                                bool hideEmpty) const {
    std::vector<const ResourceStorageItem*> items;
    for (EnumResource resource : EnumResourceExtensions::ResourcesOfCategory(category, region)) {
        const ResourceStorageItem& slot = Slot(resource);
        // With hideEmpty, a slot that has run empty still stays listed while HadMovement is set.
        if (!hideEmpty || !slot.IsEmpty() || slot.HadMovement) items.push_back(&slot);
    }
    return items;
}

void ResourceStorage::UpdateLiveBindings(LiveBindingNode& node) {
    for (const ResourceStorageItem& slot : Slots()) slot.UpdateLiveBindings(node.T(EnumName(slot.Type)));
}

void ResourceStorage::UpdateLiveBindings(LiveBindingNode& node, EnumResourceCategory category, EnumRegion region,
                                         const std::function<void(EnumResource)>& onClick) const {
    // Available is no category to look up: it stands for All with the empty slots hidden.
    const bool onlyAvailable = category == EnumResourceCategory::Available;
    const auto items =
        StorageItemsOfCategory(onlyAvailable ? EnumResourceCategory::All : category, region, onlyAvailable);
    node.UpdateList(
        items,
        [&](LiveBindingNode& item, const ResourceStorageItem* slot) {
            slot->UpdateLiveBindings(item);
            // The event fires after this call has returned, so it owns copies of the callback and
            // the resource instead of referring to the parameter or the slot.
            item.UpdateEvent([onClick, type = slot->Type] { onClick(type); }, "OnClick");
        },
        "Resources");

    node.UpdateBool(!items.empty(), "Resources");
    if (node.IfUpdateBool(items.empty(), "EmptyText")) {
        node.UpdateString(Trans::Translate("Strings", "IslandStorage/Empty/Available"), "EmptyText");
    }
}

}  // namespace rz
