/*
 * Moves cargo between the slots of a ship, its island and other ships. `Load` and `Unload` walk
 * the slots in order, offer each fitting one what is still left of the amount, and return the sum
 * that really moved. A change to the cargo sets `SlotsDirty`, so that the icons are laid out anew.
 */
#include <algorithm>

#include "core/islands/Island.h"
#include "foundation/TypeExtensions.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipData.h"

namespace rz {

bool Ship::IsEmpty() const {
    return std::ranges::all_of(Slots, &ShipSlot::IsEmpty);
}

int Ship::Load(Cargo cargo, int amount) {
    if (amount <= 0) return 0;
    int loaded = 0;
    // With slots of 40, the first holding 30 of the cargo and the second empty, 25 go in as 10 and
    // 15; of 60 only 50 find room, and the result says so.
    for (ShipSlot& slot : Slots) {
        if (slot.Contains(cargo)) loaded += slot.Load(cargo, amount - loaded);
    }
    for (ShipSlot& slot : Slots) {
        if (slot.IsEmpty()) loaded += slot.Load(cargo, amount - loaded);
    }
    SlotsDirty = true;
    return loaded;
}

int Ship::LoadFromIsland(Cargo cargo, int maxAmount, bool ignoreStockpile) {
    const int loaded = Load(cargo, std::min(maxAmount, cargo.AvailableOn(*_Island, ignoreStockpile)));
    // Only what found room is taken from the island, so the booking follows the loading.
    cargo.BookOn(*_Island, -loaded);
    return loaded;
}

Ship::SlotTransfer Ship::LoadInSlot(int slotIndex, Cargo cargo, int maxAmount) {
    if (!HasIndex(Slots, slotIndex) || !Slots[slotIndex].Accepts(cargo)) return {0, false};
    ShipSlot& slot = Slots[slotIndex];
    SlotsDirty = true;
    const int loaded = slot.LoadFromIsland(cargo, maxAmount, *_Island, false);
    return {loaded, !slot.IsFull()};
}

int Ship::Unload(Cargo cargo, int maxAmount) {
    int unloaded = 0;
    for (int index = 0; HasIndex(Slots, index); ++index)
        unloaded += UnloadInSlot(index, cargo, maxAmount - unloaded).first;
    return unloaded;
}

// Does not ask whether the ship has arrived, unlike `UnloadSlot`; that is up to the caller.
Ship::SlotTransfer Ship::UnloadInSlot(int slotIndex, Cargo cargo, int maxAmount) {
    if (!HasIndex(Slots, slotIndex) || !Slots[slotIndex].Contains(cargo)) return {0, false};
    ShipSlot& slot = Slots[slotIndex];
    SlotsDirty = true;
    const int unloaded = slot.Unload(*_Island, maxAmount);
    return {unloaded, !slot.IsEmpty()};
}

void Ship::UnloadSlot(int index, std::optional<int> maxAmount) {
    if (!HasArrived() || !HasIndex(Slots, index)) return;
    Slots[index].Unload(*_Island, maxAmount.value_or(Data->StorageSize()));
    SlotsDirty = true;
}

void Ship::UnloadAll() {
    for (int index = 0; HasIndex(Slots, index); ++index) UnloadSlot(index);
}

void Ship::UnloadToShip(Ship& ship) {
    // Otherwise the slots would be filled from themselves while they are emptied.
    if (&ship == this) return;
    // A slot keeps what the other ship has no room for.
    for (ShipSlot& slot : Slots) slot.Balance -= ship.Load(slot.Kind(), slot.Balance);
    SlotsDirty = true;
}

void Ship::UnloadToOtherShips() {
    if (!IsIdle()) return;
    std::vector<Ship*> others =
        WhereF(_Island->Ships, [this](const Ship* other) { return other != this && other->IsIdle(); });
    // The sum grows with the number of slots: ratios of 1 and 1 make 2, three of 0.5 make 1.5, and
    // the latter ship comes first. Equal ships keep the island's order.
    std::ranges::stable_sort(others, {},
                             [](const Ship* other) { return SumF(other->Slots, &ShipSlot::FreeSpaceRatio); });
    for (Ship* other : others) UnloadToShip(*other);
}

bool Ship::CanUnloadToOtherShip(const Ship& otherShip) const {
    if (&otherShip == this || !IsIdle() || !otherShip.IsIdle()) return false;
    return AnyF(Slots, [&](const ShipSlot& mine) {
        return !mine.IsEmpty() && AnyF(otherShip.Slots, [&](const ShipSlot& theirs) {
            return theirs.Accepts(mine.Kind()) && !theirs.IsFull();
        });
    });
}

void Ship::ClearCargo() {
    for (ShipSlot& slot : Slots) slot.Clear();
    SlotsDirty = true;
}

}  // namespace rz
