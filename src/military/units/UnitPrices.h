#pragma once

#include <vector>

#include "core/resources/ResourceItem.h"

/// The prices of hiring and of bribing units.
namespace rz::UnitPrices {

[[nodiscard]] std::vector<ResourceItem> Times(std::vector<ResourceItem> unitPrice, int count);
/// Writes the list "Cost", and as "MissingCost" the items that the player cannot pay.
void UpdateLiveBindings(LiveBindingNode& node, const std::vector<ResourceItem>& price);

}  // namespace rz::UnitPrices
