/*
 * Changing the cap and loading both pass the balance through EnsureCap, which keeps it between 0
 * and Cap.
 */
#include "core/resources/ResourceStorageItem.h"

#include "foundation/json/JsonExtensions.h"
#include "platform/base/Numbers.h"

namespace rz {

void ResourceStorageItem::ChangeCap(int changedBy) {
    // The sum is formed in 64 bits, so it cannot overflow before Saturate narrows it.
    Cap = Saturate(std::int64_t{Cap} + changedBy);
    EnsureCap(Balance);
}

void ResourceStorageItem::WriteAsJson(JsonWriter& writer) const {
    if (Balance > 0) WritePropertyNameAndValue(writer, "balance", Balance);
    if (StockpileThreshold > 0) WritePropertyNameAndValue(writer, "StockpileThreshold", StockpileThreshold);
}

void ResourceStorageItem::LoadFromJson(const JsonValue& json) {
    EnsureCap(AsValue(json, "balance", 0));
    StockpileThreshold = std::max(0, AsValue(json, "StockpileThreshold", 0));
}

}  // namespace rz
