#pragma once

#include "core/resources/EnumResource.h"

namespace rz {

class JsonValue;
class JsonWriter;
class LiveBindingNode;
struct Rational;

/// An amount of one resource: a line of a cost, a recipe or a cargo.
struct ResourceItem {
    EnumResource Resource = EnumResource::None;
    int Amount = 0;

    friend bool operator==(ResourceItem, ResourceItem) = default;

    /// Both stop at the ends of the integer range; the fraction's product is cut towards zero.
    ResourceItem operator*(int factor) const;
    ResourceItem operator*(Rational factor) const;

    void WriteAsJson(JsonWriter& writer) const;
    void LoadFromJson(const JsonValue& json);
    /// Shows the item as a cost, with what the player lacks to pay it.
    void UpdateLiveBindings(LiveBindingNode& node) const;
};

}  // namespace rz
