/*
 * Keeps the garrison's slots in UnitList and, in Units, a table of pointers to the same slots for
 * lookup by type. The constructor fills both through InitUnit, and they have to stay in step.
 * Single-type queries use Find and answer 0 or false without a slot, while changes go through
 * RequireSlot, which throws. The slot does the arithmetic and its clamping; this class then raises
 * OnStorageChanged and keeps the statistic of the largest garrison up to date.
 */
#include "military/units/UnitStorage.h"

#include <algorithm>

#include "foundation/binding/LiveBindingNode.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/garrison/GarrisonManager.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

// The record only grows: caps of 20, 35 and 30 leave it at 35. MAX_INT is skipped because no later
// cap could ever exceed it.
void RecordCap(int cap) {
    int& largest = StatisticsManager::Current()->LargestGarrison;
    if (cap != MAX_INT) largest = std::max(largest, cap);
}

}  // namespace

UnitStorage::UnitStorage() {
    // The order shows in saves, so it must not depend on the order in which the records were authored.
    std::vector<const UnitData*> types = GarrisonManager::Instance()->PlayerUnits();
    // Types with the same unlock order are sorted by key, so the result is the same on every run.
    std::ranges::sort(types, {}, [](const UnitData* type) { return std::pair(type->UnlockOrderValue, type->Key); });

    // One cap is read for all slots, which makes them start out equal. Each InitUnit call also
    // records it, so the current StatisticsManager has to exist before a storage is made.
    const int cap = GarrisonManager::DefaultGarrisonLimit();
    for (const UnitData* type : types) InitUnit(type->Identifier(), cap);
}

// Without a cap the slot keeps a cap of 0 and accepts no units until ChangeCap raises it.
void UnitStorage::InitUnit(EnumUnit unit, std::optional<int> cap) {
    if (Units.Find(unit)) throw Error("The garrison already has a slot for {}", EnumName(unit));
    // Units stores the address of this element. Appending to a deque leaves references to its
    // older elements valid; a vector could move them and leave the table dangling.
    UnitStorageItem& slot = UnitList.emplace_back(unit);
    Units.Add(unit, slot);
    if (!cap) return;
    slot.Cap = *cap;
    RecordCap(*cap);
}

UnitStorageItem& UnitStorage::RequireSlot(EnumUnit type) {
    UnitStorageItem* slot = Units.Find(type);
    if (!slot) throw Error("The garrison has no slot for {}", EnumName(type));
    return *slot;
}

int UnitStorage::IdleUnits(EnumUnit type) const {
    const UnitStorageItem* slot = Units.Find(type);
    return slot ? slot->Idle() : 0;
}

int UnitStorage::UnitCount(EnumUnit type) const {
    const UnitStorageItem* slot = Units.Find(type);
    return slot ? slot->Count : 0;
}

int UnitStorage::Cap(EnumUnit type) const {
    const UnitStorageItem* slot = Units.Find(type);
    return slot ? slot->Cap : 0;
}

int UnitStorage::FreeSpace(EnumUnit type) const {
    const UnitStorageItem* slot = Units.Find(type);
    return slot ? slot->FreeSpace() : 0;
}

bool UnitStorage::CanTransact(EnumUnit type, int amount) const {
    const UnitStorageItem* slot = Units.Find(type);
    return slot && slot->CanTransact(amount);
}

std::vector<std::pair<EnumUnit, int>> UnitStorage::GetAvailableUnits() const {
    std::vector<std::pair<EnumUnit, int>> units;
    for (const UnitStorageItem& slot : UnitList) units.emplace_back(slot.Type, slot.Idle());
    return units;
}

std::vector<UnitStorageItem*> UnitStorage::AvailableUnitList() {
    std::vector<UnitStorageItem*> slots;
    for (UnitStorageItem& slot : UnitList) {
        if (!slot.IsEmpty() || slot.Data()->IsAvailable()) slots.push_back(&slot);
    }
    return slots;
}

void UnitStorage::Transact(EnumUnit type, int amount) {
    // An amount of 0 returns before the lookup, so it does not throw even for a type without a
    // slot.
    if (amount == 0) return;
    UnitStorageItem& slot = RequireSlot(type);
    const int before = slot.Count;
    slot.Transact(amount);
    // The slot may clamp the amount to nothing, as when adding to a full one; listeners are not
    // called then.
    if (slot.Count != before) StorageChanged();
}

// Listeners are called once per slot that changed, not once for the whole call.
void UnitStorage::TransactAll(int amount) {
    for (const UnitStorageItem& slot : UnitList) Transact(slot.Type, amount);
}

// With 10 units, 7 of them busy, and an amount of 5, 3 are paid and 7 remain. A negative amount
// pays nothing: without the lower bound of 0, the negation below would add units.
bool UnitStorage::PayPossible(EnumUnit type, int amount, int& payedAmount) {
    // With more units busy than present there is nothing to pay, and certainly nothing to receive.
    payedAmount = std::max(0, std::min(amount, RequireSlot(type).Idle()));
    Transact(type, -payedAmount);
    return payedAmount > 0;
}

void UnitStorage::ChangeCap(EnumUnit type, int changedBy) {
    if (type == EnumUnit::None) {
        // None stands for all slots here, so each slot's change raises its own event.
        for (const UnitStorageItem& slot : UnitList) ChangeCap(slot.Type, changedBy);
        return;
    }
    RequireSlot(type).ChangeCap(changedBy);
    StorageChanged();
    // SharedCap reads the first slot. When all caps change, that slot comes first, so the new cap
    // is recorded in the first pass.
    RecordCap(SharedCap());
}

void UnitStorage::LockUnits(EnumUnit type, int amount) {
    RequireSlot(type).LockUnits(amount);
    StorageChanged();
}

void UnitStorage::ReleaseUnits(EnumUnit type, int amount) {
    RequireSlot(type).ReleaseUnits(amount);
    StorageChanged();
}

void UnitStorage::WriteAsJson(JsonWriter& writer) const {
    writer.WritePropertyName("Units");
    writer.WriteStartArray();
    for (const UnitStorageItem& slot : UnitList) {
        writer.WriteStartObject();
        // The type is written here and again inside the slot's own object; loading compares the
        // two.
        WritePropertyNameAndValue(writer, "key", slot.Type);
        WritePropertyNameAndObject(writer, "value", slot);
        writer.WriteEndObject();
    }
    writer.WriteEndArray();
}

// Slots that the save does not mention keep their counts, and caps are left alone because they are
// not saved.
void UnitStorage::LoadFromJson(const JsonValue& json) {
    for (const JsonValue& entry : json["Units"].Items()) {
        const auto type = RequiredValue<EnumUnit>(entry, "key");
        UnitStorageItem* slot = Units.Find(type);
        if (!slot) continue;
        slot->LoadFromJson(AsObject(entry, "value"));
        // Loading overwrites the slot's Type. If it differed from the key, Units would find this
        // slot under the wrong type.
        if (slot->Type != type) throw Error("The slot for {} holds {}", EnumName(type), EnumName(slot->Type));
    }
}

void UnitStorage::UpdateLiveBindings(LiveBindingNode& node) {
    for (UnitStorageItem& slot : UnitList) node.UpdateObject(slot, EnumName(slot.Type));
}

}  // namespace rz
