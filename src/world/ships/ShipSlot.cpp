/*
 * Moves cargo between an island and one hold, and saves and shows the hold. Each transfer is first
 * cut to what source and target allow, and the island is then booked with exactly the amount that
 * the slot took or gave, so the two stay in step.
 */
#include "world/ships/ShipSlot.h"

#include <algorithm>

#include "foundation/binding/LiveBindingNode.h"
#include "foundation/json/JsonExtensions.h"
#include "military/units/UnitData.h"
#include "world/ships/ShipData.h"

namespace rz {

int ShipSlot::Cap() const {
    return ShipData->StorageSize();
}

// Below zero for an overfull slot: a balance of 60 with a cap of 50 gives -0.2.
float ShipSlot::FreeSpaceRatio() const {
    return static_cast<float>(FreeSpace()) / static_cast<float>(Cap());
}

int ShipSlot::Load(Cargo cargo, int amount) {
    if (amount <= 0 || cargo == Cargo() || !Accepts(cargo)) return 0;
    const int loaded = std::min(amount, FreeSpace());
    // Leaving here keeps the old kind when there is no room, which an overfull slot reports as
    // negative free space.
    if (loaded <= 0) return 0;
    Resource = cargo.Resource;
    Unit = cargo.Unit;
    Balance += loaded;
    return loaded;
}

int ShipSlot::LoadFromIsland(Cargo cargo, int maxAmount, Island& island, bool ignoreStockpile) {
    const int loaded = Load(cargo, std::min(maxAmount, cargo.AvailableOn(island, ignoreStockpile)));
    cargo.BookOn(island, -loaded);
    return loaded;
}

int ShipSlot::Unload(Island& island, int maxAmount) {
    if (IsEmpty()) return 0;
    // With 30 on board, room for 20 and a maximum of 50, 20 are moved and 10 stay. A negative
    // limit moves nothing.
    const int moved = std::max(0, std::min({maxAmount, Balance, Kind().RoomOn(island)}));
    Balance -= moved;
    // Kind() still names the cargo when the balance has just reached zero, because Resource and
    // Unit stay set.
    Kind().BookOn(island, moved);
    return moved;
}

void ShipSlot::Clear() {
    Resource = EnumResource::None;
    Unit = EnumUnit::None;
    Balance = 0;
}

void ShipSlot::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateBool(IsEmpty(), "IsEmpty")
        .UpdateBool(ContainsUnit(), "ContainsUnit")
        .UpdateBool(ContainsResource(), "ContainsResource");
    if (!IsEmpty()) node.UpdateSprite(Kind().Icon(), "Icon");
    if (ContainsUnit()) node.UpdateSprite(EnumUnitExtension::Data(Unit)->WeaponIcon(), "WeaponIcon");
    node.UpdateInt(Balance, "Balance")
        .UpdateFloat(static_cast<float>(Balance) / static_cast<float>(Cap()), "FillProgress");
}

void ShipSlot::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Resource", Resource);
    WritePropertyNameAndValue(writer, "Unit", Unit);
    WritePropertyNameAndValue(writer, "Balance", Balance);
}

void ShipSlot::LoadFromJson(const JsonValue& json) {
    const Cargo kind = Cargo::Of(AsValueCast<EnumResource>(json, "Resource"), AsValueCast<EnumUnit>(json, "Unit"));
    Resource = kind.Resource;
    Unit = kind.Unit;
    // A balance of nothing, or one below zero, would count into whatever is loaded next.
    Balance = kind == Cargo() ? 0 : std::max(0, AsValue(json, "Balance", 0));
}

}  // namespace rz
