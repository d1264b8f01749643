#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "military/units/UnitStorageItem.h"
#include "military/units/UnitTable.h"
#include "platform/base/Event.h"

namespace rz {

/// The garrison of one island: a slot for each of the player's unit types, all with the same cap.
///
/// Queries read a type without a slot as 0; changing such a type throws.
class UnitStorage final : public IJsonSerializableObject, public ILiveBindingObject {
public:
    /// The slots in unlock order. They never move and are never removed.
    std::deque<UnitStorageItem> UnitList;
    /// Raised after counts, busy counts or caps have changed, but not by loading.
    Event<> OnStorageChanged;

    /// Makes the slots with the cap that research and custodians give a new island right now.
    UnitStorage();
    UnitStorage(const UnitStorage&) = delete;
    UnitStorage& operator=(const UnitStorage&) = delete;

    /// The number of slots.
    [[nodiscard]] int Count() const { return static_cast<int>(UnitList.size()); }
    [[nodiscard]] UnitStorageItem& Item(int index) { return UnitList.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const UnitStorageItem& Item(int index) const { return UnitList.at(static_cast<std::size_t>(index)); }
    /// The slot of the type, or null.
    [[nodiscard]] UnitStorageItem* GetUnitStorage(EnumUnit unit) const { return Units.Find(unit); }

    [[nodiscard]] int IdleUnits(EnumUnit type) const;
    [[nodiscard]] int UnitCount(EnumUnit type) const;
    [[nodiscard]] int Cap(EnumUnit type) const;
    /// The cap that all slots have in common.
    [[nodiscard]] int SharedCap() const { return UnitList.empty() ? 0 : UnitList.front().Cap; }
    [[nodiscard]] int FreeSpace(EnumUnit type) const;
    [[nodiscard]] bool CanTransact(EnumUnit type, int amount) const;
    /// Every slot's type with its idle units.
    [[nodiscard]] std::vector<std::pair<EnumUnit, int>> GetAvailableUnits() const;
    /// The slots worth listing: their type is available to the player, or they hold units.
    [[nodiscard]] std::vector<UnitStorageItem*> AvailableUnitList();

    /// Adds as many as fit, or removes as many as there are. To leave busy units alone, use `PayPossible`.
    void Transact(EnumUnit type, int amount);
    void TransactAll(int amount);
    /// Takes up to `amount` idle units and returns whether there were any.
    bool PayPossible(EnumUnit type, int amount, int& payedAmount);
    /// None changes every cap.
    void ChangeCap(EnumUnit type, int changedBy);
    void ChangeAllCaps(int changedBy) { ChangeCap(EnumUnit::None, changedBy); }
    void LockUnits(EnumUnit type, int amount);
    void ReleaseUnits(EnumUnit type, int amount);
    void InitUnit(EnumUnit unit, std::optional<int> cap = std::nullopt);
    void StorageChanged() { OnStorageChanged.Raise(); }

    void WriteAsJson(JsonWriter& writer) const override;
    /// Fills the existing slots and ignores every other saved type.
    void LoadFromJson(const JsonValue& json) override;
    void UpdateLiveBindings(LiveBindingNode& node) override;

private:
    UnitStorageItem& RequireSlot(EnumUnit type);

    UnitTable<UnitStorageItem> Units;
};

}  // namespace rz
