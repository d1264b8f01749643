#pragma once

#include "core/resources/EnumResource.h"
#include "military/units/EnumUnit.h"

namespace rz {

class Island;
struct Sprite;

/// One kind of freight, a good or a unit type, so that holds and orders have one set of rules for both.
struct Cargo {
    EnumResource Resource = EnumResource::None;
    EnumUnit Unit = EnumUnit::None;

    Cargo() = default;
    Cargo(EnumResource resource) : Resource(resource) {}
    Cargo(EnumUnit unit) : Unit(unit) {}
    /// The good if one is named, else the unit type.
    static Cargo Of(EnumResource resource, EnumUnit unit) {
        return resource != EnumResource::None ? Cargo(resource) : Cargo(unit);
    }

    friend bool operator==(const Cargo&, const Cargo&) = default;

    [[nodiscard]] bool IsResource() const { return Resource != EnumResource::None; }
    [[nodiscard]] bool IsUnit() const { return Unit != EnumUnit::None; }
    [[nodiscard]] const Sprite* Icon() const;

    /// What an island can hand over: its idle units, or its stock above the stockpile threshold.
    [[nodiscard]] int AvailableOn(const Island& island, bool ignoreStockpile) const;
    [[nodiscard]] int RoomOn(const Island& island) const;
    /// Adds to the island's storage or garrison; a negative amount takes from it.
    void BookOn(Island& island, int amount) const;
};

}  // namespace rz
