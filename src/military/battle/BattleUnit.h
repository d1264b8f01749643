#pragma once

#include <cstdint>

#include "foundation/json/IJsonSerializableObject.h"
#include "military/units/EnumUnit.h"

namespace rz {

class LiveBindingNode;

/// One stack of one side in a battle.
///
/// Damage always goes to the front unit. What happens in the running stage is counted apart, in the `Current...`
/// fields, and joins the totals when the stage ends: that is how both sides get to strike at the same time.
class BattleUnit final : public IJsonSerializableObject {
public:
    struct Casualties {
        int Hit = 0;
        int Killed = 0;
    };

    EnumUnit Type = EnumUnit::None;
    int UnitCount = 0;
    /// Lost in completed stages; after the battle, lost for good.
    int UnitLostCount = 0;
    /// Fallen, but brought back after the battle.
    int UnitRescuedCount = 0;
    int TotalHealthLost = 0;
    int CurrentUnitRescuedCount = 0;
    int CurrentUnitLost = 0;
    /// What is left of the front unit.
    int CurrentHealth = 0;
    int CurrentHealthLost = 0;
    /// How far Armageddon has lowered the health of every unit of the stack, over the whole battle.
    int CurrentGlobalHealthLost = 0;
    bool WasAttacking = false;
    bool WasAttacked = false;

    BattleUnit() = default;
    BattleUnit(EnumUnit type, int unitCount) : Type(type), UnitCount(unitCount) {}

    [[nodiscard]] const UnitData* Data() const { return EnumUnitExtension::Data(Type); }
    /// Alive at the start of the running stage.
    [[nodiscard]] int UnitsAliveCount() const { return UnitCount - UnitLostCount; }
    [[nodiscard]] bool IsAlive() const { return UnitLostCount < UnitCount; }
    /// Alive right now.
    [[nodiscard]] int CurrentUnitsAliveCount() const { return UnitsAliveCount() - CurrentUnitLost; }
    [[nodiscard]] bool CurrentIsAlive() const { return CurrentUnitsAliveCount() > 0; }
    [[nodiscard]] int CurrentMaxHealth() const;
    [[nodiscard]] std::int64_t CurrentTotalHealth() const;
    [[nodiscard]] int TargetPriority() const;
    [[nodiscard]] BattleUnit Clone() const { return *this; }

    /// Damages the front unit, and with splash those behind it. What they do not absorb stays in `damage`.
    Casualties ReceiveDamage(int& damage, bool hasSplash);
    /// Kills up to `count` units outright, and takes them off `count`.
    void Kill(int& count);
    /// Adds the running stage to the totals.
    void FoldStage();

    /// Shows the outcome of the whole battle with `showResult`, else that of the stage.
    void UpdateLiveBindings(LiveBindingNode& node, bool showResult) const;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
