#pragma once

#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "world/ships/Cargo.h"

namespace rz {

class Island;
class ShipData;

/// One hold of a ship, for one good or one unit type. Loading and unloading never fail: they return how much was
/// moved, which may be nothing.
class ShipSlot final : public IJsonSerializableObject, public ILiveBindingObject {
public:
    const rz::ShipData* ShipData;
    /// At most one of the two is set. An emptied slot keeps its kind until something else is loaded.
    EnumResource Resource = EnumResource::None;
    EnumUnit Unit = EnumUnit::None;
    /// It exceeds the cap when that has shrunk since the loading.
    int Balance = 0;

    explicit ShipSlot(const rz::ShipData* shipData) : ShipData(shipData) {}

    [[nodiscard]] int Cap() const;
    [[nodiscard]] int FreeSpace() const { return Cap() - Balance; }
    [[nodiscard]] float FreeSpaceRatio() const;
    [[nodiscard]] bool IsFull() const { return FreeSpace() <= 0; }
    [[nodiscard]] bool IsEmpty() const { return !ContainsResource() && !ContainsUnit(); }

    [[nodiscard]] Cargo Kind() const { return Cargo::Of(Resource, Unit); }
    [[nodiscard]] bool Contains(Cargo cargo) const { return !IsEmpty() && Kind() == cargo; }
    /// Empty, or holding this very cargo.
    [[nodiscard]] bool Accepts(Cargo cargo) const { return IsEmpty() || Kind() == cargo; }
    [[nodiscard]] bool ContainsResource() const { return Resource != EnumResource::None && Balance > 0; }
    [[nodiscard]] bool ContainsResource(EnumResource resource) const { return Contains(resource); }
    [[nodiscard]] bool ContainsUnit() const { return Unit != EnumUnit::None && Balance > 0; }
    [[nodiscard]] bool ContainsUnit(EnumUnit unit) const { return Contains(unit); }

    /// From nowhere: the caller takes what was loaded from its source.
    int Load(Cargo cargo, int amount);
    int LoadResource(EnumResource resource, int amount) { return Load(resource, amount); }
    int LoadUnit(EnumUnit unit, int amount) { return Load(unit, amount); }

    int LoadFromIsland(Cargo cargo, int maxAmount, Island& island, bool ignoreStockpile);
    int LoadResourceFromIsland(EnumResource resource, int maxAmount, Island& island, bool ignoreStockpile) {
        return LoadFromIsland(resource, maxAmount, island, ignoreStockpile);
    }
    int LoadUnitFromIsland(EnumUnit unit, int maxAmount, Island& island) {
        return LoadFromIsland(unit, maxAmount, island, false);
    }

    /// What the island has no room for stays on board.
    int Unload(Island& island, int maxAmount);
    /// Throws the cargo overboard.
    void Clear();

    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
