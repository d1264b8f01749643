#pragma once

#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "military/units/EnumUnit.h"

namespace rz {

/// The units of one type: a slot of an island's garrison, or a stack of an enemy camp.
class UnitStorageItem final : public IJsonSerializableObject, public ILiveBindingObject {
public:
    EnumUnit Type = EnumUnit::None;
    /// Busy units included. It exceeds the cap when that was lowered afterwards.
    int Count = 0;
    /// Units away at a siege.
    int Busy = 0;
    /// Never saved: it follows from research, custodians and buildings.
    int Cap = 0;

    UnitStorageItem() = default;
    explicit UnitStorageItem(EnumUnit type, int count = 0) : Type(type), Count(count) {}

    [[nodiscard]] int Idle() const { return Count - Busy; }
    [[nodiscard]] bool IsFull() const { return Count >= Cap; }
    [[nodiscard]] bool IsEmpty() const { return Count <= 0; }
    [[nodiscard]] float FillState() const;
    [[nodiscard]] int FreeSpace() const { return IsFull() ? 0 : Cap - Count; }
    [[nodiscard]] const UnitData* Data() const { return EnumUnitExtension::Data(Type); }

    /// Whether the whole amount fits, or can be taken from the idle units.
    [[nodiscard]] bool CanTransact(int amount) const;
    /// Adds as many as fit, or removes as many as there are, busy or not.
    void Transact(int amount);
    void ChangeCap(int changedBy);
    void LockUnits(int amount);
    void ReleaseUnits(int amount);

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    void UpdateLiveBindings(LiveBindingNode& node) override { UpdateLiveBindings(node, false); }
    /// With `showBusy` the text tells idle and busy units apart.
    void UpdateLiveBindings(LiveBindingNode& node, bool showBusy) const;
};

}  // namespace rz
