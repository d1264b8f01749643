#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "core/resources/EnumResource.h"
#include "core/resources/ResourceItem.h"
#include "foundation/collections/CountDictionary.h"

namespace rz {

/// The arithmetic of a cost that is delivered bit by bit, as that of a ship or a palace stage.
namespace Deliveries {

inline int Missing(ResourceItem item, const CountDictionary<EnumResource>& delivered) {
    return Saturate(std::max<std::int64_t>(0, std::int64_t{item.Amount} - delivered[item.Resource]));
}

inline int TotalCost(std::span<const ResourceItem> cost) {
    std::int64_t total = 0;
    for (const ResourceItem item : cost) total += item.Amount;
    return Saturate(total);
}

inline int TotalDelivered(std::span<const ResourceItem> cost, const CountDictionary<EnumResource>& delivered) {
    std::int64_t total = 0;
    for (const ResourceItem item : cost) total += delivered[item.Resource];
    return Saturate(total);
}

inline float Progress(int totalDelivered, int totalCost) {
    return static_cast<float>(totalDelivered) / static_cast<float>(std::max(1, totalCost));
}

}  // namespace Deliveries

}  // namespace rz
