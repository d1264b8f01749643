/*
 * Multiplies a price by a number of units, and shows a price next to the items of it that the
 * player lacks.
 */
#include "military/units/UnitPrices.h"

#include "core/resources/GlobalResourceManager.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/collections/ListQueries.h"

namespace rz::UnitPrices {

// The price is taken by value, so the caller's list keeps the price of one unit.
std::vector<ResourceItem> Times(std::vector<ResourceItem> unitPrice, int count) {
    for (ResourceItem& item : unitPrice) item = item * count;
    return unitPrice;
}

void UpdateLiveBindings(LiveBindingNode& node, const std::vector<ResourceItem>& price) {
    // Each item is tested by itself, so a price can be missing in part.
    const auto missing = WhereF(price, [](ResourceItem item) { return !GlobalResourceManager::CanPay(item); });
    node.UpdateList(price, "Cost").UpdateList(missing, "MissingCost");
}

}  // namespace rz::UnitPrices
