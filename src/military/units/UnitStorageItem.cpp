/*
 * Does the arithmetic for a single stack of units and saves, loads and shows it. Transact clamps
 * to what fits or is there, LockUnits keeps Busy from rising above Count, and ReleaseUnits keeps
 * it from falling below 0. Sums with a caller's amount are made in 64 bits where they could
 * overflow an int.
 */
#include "military/units/UnitStorageItem.h"

#include <algorithm>

#include "foundation/binding/LiveBindingNode.h"
#include "foundation/json/JsonExtensions.h"
#include "military/units/UnitData.h"
#include "military/units/UnitTexts.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"

namespace rz {

// A cap of 0 gives 0 instead of a division by zero. The result passes 1 when the cap was lowered
// below the count: 12 units with a cap of 10 give 1.2.
float UnitStorageItem::FillState() const {
    return Cap > 0 ? static_cast<float>(Count) / static_cast<float>(Cap) : 0;
}

bool UnitStorageItem::CanTransact(int amount) const {
    const std::int64_t count = std::int64_t{Count} + amount;
    // Removing is allowed above the cap: with 12 units, none busy, and a cap of 10, an amount of
    // -1 passes although 11 is still too many.
    return count >= Busy && (amount < 0 || count <= Cap);
}

void UnitStorageItem::Transact(int amount) {
    // With 8 units and a cap of 10, adding 5 adds 2 and removing 20 removes 8. Above the cap
    // FreeSpace is 0, so an overfull slot is not trimmed. Busy is not consulted and can end up
    // above Count.
    Count += std::clamp(amount, -Count, FreeSpace());
}

void UnitStorageItem::ChangeCap(int changedBy) {
    Cap = Saturate(std::int64_t{Cap} + changedBy);
}

void UnitStorageItem::LockUnits(int amount) {
    // With 5 units and 3 busy, locking 4 more makes all 5 busy.
    Busy = std::min(Count, Saturate(std::int64_t{Busy} + amount));
}

void UnitStorageItem::ReleaseUnits(int amount) {
    Busy = std::max(0, Saturate(std::int64_t{Busy} - amount));
}

void UnitStorageItem::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Type", Type);
    WritePropertyNameAndValue(writer, "Count", Count);
    WritePropertyNameAndValue(writer, "Busy", Busy);
}

void UnitStorageItem::LoadFromJson(const JsonValue& json) {
    // Looking the record up rejects a type that the game does not know.
    Type = EnumUnitExtension::Data(RequiredValue<EnumUnit>(json, "Type"))->Identifier();
    Count = RequiredValue<int>(json, "Count");
    Busy = RequiredValue<int>(json, "Busy");
    if (Count < 0 || Busy < 0) throw Error("A negative number of {} units", EnumName(Type));
}

void UnitStorageItem::UpdateLiveBindings(LiveBindingNode& node, bool showBusy) const {
    const UnitData& data = *Data();
    // A boss shows its health in any case. Otherwise 10 units with 3 busy read "7 (+3)" with
    // showBusy and "10" without.
    const std::string text = data.IsBoss            ? UnitTexts::BossHealth(data.Health)
                             : showBusy && Busy > 0 ? fmt::format("{} (+{})", Idle(), Busy)
                                                    : std::to_string(Count);
    node.UpdateObject(data)
        .UpdateString(text, "Text")
        .UpdateFloat(FillState(), "FillState")
        .UpdateString(fmt::format("{}/{}", Count, Cap), "FillString")
        .UpdateFloat(FillState(), "FillProgress");
}

}  // namespace rz
