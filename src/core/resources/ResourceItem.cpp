/*
 * Scales, saves and displays an amount of one resource, with the scaling done in a wider type and
 * then cut to the range of an int.
 */
#include "core/resources/ResourceItem.h"

#include <algorithm>

#include "core/resources/GlobalResourceManager.h"
#include "foundation/Rational.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/base/Numbers.h"

namespace rz {

ResourceItem ResourceItem::operator*(int factor) const {
    return {Resource, Saturate(std::int64_t{Amount} * factor)};
}

ResourceItem ResourceItem::operator*(Rational factor) const {
    // A zero denominator yields an amount of 0 instead of a division by zero.
    if (factor.Denominator == 0) return {Resource, 0};
    // Multiplies before it divides, so 7 times 2/3 gives 14 / 3 = 4; working out 2 / 3 first in
    // integers would give 0.
    const __int128 product = __int128{Amount} * factor.Numerator / factor.Denominator;
    return {Resource, static_cast<int>(std::clamp<__int128>(product, MIN_INT, MAX_INT))};
}

void ResourceItem::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Resource", Resource);
    WritePropertyNameAndValue(writer, "Amount", Amount);
}

void ResourceItem::LoadFromJson(const JsonValue& json) {
    Resource = AsValueCast<EnumResource>(json, "Resource");
    Amount = AsValue(json, "Amount", 0);
}

// The missing amount is passed on with its sign turned: 5 lacking appear as -5.
void ResourceItem::UpdateLiveBindings(LiveBindingNode& node) const {
    node.UpdateInt(Resource, "Type")
        .UpdateSprite(EnumResourceExtensions::Icon(Resource), "Icon")
        .UpdateInt(Amount, "Amount")
        .UpdateBool(GlobalResourceManager::CanPay(*this), "CanPay")
        .UpdateInt(-GlobalResourceManager::MissingAmountToPay(Resource, Amount), "MissingAmount");
}

}  // namespace rz
