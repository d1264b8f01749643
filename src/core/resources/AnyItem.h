#pragma once

#include <compare>
#include <string>

#include "core/resources/ResourceItem.h"
#include "military/units/EnumUnit.h"
#include "world/ships/EnumShip.h"

namespace rz {

RZ_ENUM(AnyItemType, None = 0, Resource = 1, Unit = 2, Ship = 3);

/// An amount of a resource, a unit type or a ship type: whatever can be shipped, traded or looted.
struct AnyItem {
    EnumResource Resource = EnumResource::None;
    EnumUnit Unit = EnumUnit::None;
    EnumShip Ship = EnumShip::None;
    int Amount = 0;

    AnyItem() = default;
    AnyItem(EnumResource resource, int amount) : Resource(resource), Amount(amount) {}
    AnyItem(EnumUnit unit, int amount) : Unit(unit), Amount(amount) {}
    AnyItem(EnumShip ship, int amount) : Ship(ship), Amount(amount) {}
    AnyItem(const AnyItem& item, int amount)
        : Resource(item.Resource), Unit(item.Unit), Ship(item.Ship), Amount(amount) {}

    friend bool operator==(const AnyItem&, const AnyItem&) = default;
    [[nodiscard]] std::size_t GetHashCode() const {
        return static_cast<std::size_t>(ToInt(Resource) ^ ToInt(Unit) << 8 ^ ToInt(Ship) << 16 ^ Amount << 20);
    }

    /// Whether `a` sorts before `b`: by kind, then by the value's number. Amounts take no part.
    static bool TypeComparer(const AnyItem& a, const AnyItem& b);

    [[nodiscard]] AnyItemType Type() const;
    [[nodiscard]] bool IsSet() const { return Type() != AnyItemType::None; }
    /// Compares the kind only: any two resources have the same type.
    [[nodiscard]] bool HasSameType(const AnyItem& other) const { return Type() == other.Type(); }

    [[nodiscard]] bool IsResource() const { return Resource != EnumResource::None; }
    [[nodiscard]] bool IsUnit() const { return Unit != EnumUnit::None; }
    [[nodiscard]] bool IsShip() const { return Ship != EnumShip::None; }
    [[nodiscard]] bool IsResource(EnumResource resource) const { return Resource == resource; }
    [[nodiscard]] bool IsUnit(EnumUnit unit) const { return Unit == unit; }
    [[nodiscard]] bool IsShip(EnumShip ship) const { return Ship == ship; }

    [[nodiscard]] rz::ResourceItem ResourceItem() const { return {Resource, Amount}; }

    [[nodiscard]] std::string DisplayName() const;
    [[nodiscard]] const Sprite* Icon() const;

    void WriteAsJson(JsonWriter& writer) const;
    void LoadFromJson(const JsonValue& json);
    void UpdateLiveBindings(LiveBindingNode& node, bool showShipChartered = true) const;
};

}  // namespace rz
