/*
 * Keeps the losses and wounds of a stack while a battle runs, and saves and restores them. Blows
 * and outright kills change the running stage's counters, while `UnitsAliveCount` goes on
 * reporting the strength at its start. `FoldStage` then moves those counters into the totals, so
 * the next stage starts from the reduced stack. The front unit's health is not reset there: a
 * wound lasts from stage to stage.
 */
#include "military/battle/BattleUnit.h"

#include <algorithm>
#include <utility>

#include "foundation/json/JsonExtensions.h"
#include "military/units/UnitData.h"
#include "platform/base/Error.h"
#include "platform/base/Numbers.h"

namespace rz {

// Nothing limits the result here, so it can reach zero or below once `CurrentGlobalHealthLost`
// catches up with the unit's health.
int BattleUnit::CurrentMaxHealth() const {
    return Data()->Health - CurrentGlobalHealthLost;
}

// Counts every living unit as full, then takes off what the front one is missing: 3 units of 10
// with 4 left in front give 30 - 6 = 24. The lower bound of 0 keeps a front unit with more than
// the current maximum from adding to the sum.
std::int64_t BattleUnit::CurrentTotalHealth() const {
    const std::int64_t perUnit = CurrentMaxHealth();
    return perUnit * CurrentUnitsAliveCount() - std::max<std::int64_t>(0, perUnit - CurrentHealth);
}

int BattleUnit::TargetPriority() const {
    return Data()->DefensePriority;
}

// With splash, 25 damage on four units of 10, the front one at 4, is absorbed as 4, 10, 10 and 1:
// four hits, three kills, and a front unit left at 9. Without splash only the first 4 are
// absorbed, and 21 stay in `damage`.
BattleUnit::Casualties BattleUnit::ReceiveDamage(int& damage, bool hasSplash) {
    Casualties casualties;
    while (damage > 0 && CurrentIsAlive()) {
        // Units revived after Armageddon has used up their health absorb nothing.
        const int absorbed = std::clamp(CurrentHealth, 0, damage);
        damage -= absorbed;
        CurrentHealth -= absorbed;
        CurrentHealthLost = Saturate(std::int64_t{CurrentHealthLost} + absorbed);
        WasAttacked = true;
        ++casualties.Hit;
        // The next unit steps forward with the current maximum. If that is zero or less, each
        // further pass absorbs nothing but still removes a unit, so the loop ends.
        if (CurrentHealth <= 0) {
            ++CurrentUnitLost;
            ++casualties.Killed;
            CurrentHealth = CurrentMaxHealth();
        }
        if (!hasSplash) break;
    }
    return casualties;
}

// With 3 units alive and a count of 5, all 3 die and 2 stay in `count`. The front unit's health
// and the lost-health counter do not change, and a stack that loses nobody is not marked as
// attacked.
void BattleUnit::Kill(int& count) {
    const int killed = std::min(count, CurrentUnitsAliveCount());
    if (killed <= 0) return;
    CurrentUnitLost += killed;
    count -= killed;
    WasAttacked = true;
}

// Each exchange reads a counter and zeroes it in one step, so a second call in a row adds nothing
// to the totals.
void BattleUnit::FoldStage() {
    UnitLostCount += std::exchange(CurrentUnitLost, 0);
    TotalHealthLost = Saturate(std::int64_t{TotalHealthLost} + std::exchange(CurrentHealthLost, 0));
    CurrentUnitRescuedCount = 0;
    WasAttacking = false;
    WasAttacked = false;
}

void BattleUnit::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Type", Type);
    WritePropertyNameAndValue(writer, "UnitCount", UnitCount);
    WritePropertyNameAndValue(writer, "UnitLostCount", UnitLostCount);
    WritePropertyNameAndValue(writer, "UnitRescuedCount", UnitRescuedCount);
    WritePropertyNameAndValue(writer, "WasAttacking", WasAttacking);
    WritePropertyNameAndValue(writer, "WasAttacked", WasAttacked);
    WritePropertyNameAndValue(writer, "CurrentUnitRescuedCount", CurrentUnitRescuedCount);
    WritePropertyNameAndValue(writer, "CurrentUnitLost", CurrentUnitLost);
    WritePropertyNameAndValue(writer, "CurrentHealth", CurrentHealth);
    WritePropertyNameAndValue(writer, "CurrentHealthLost", CurrentHealthLost);
    WritePropertyNameAndValue(writer, "CurrentGlobalHealthLost", CurrentGlobalHealthLost);
    WritePropertyNameAndValue(writer, "TotalHealthLost", TotalHealthLost);
}

void BattleUnit::LoadFromJson(const JsonValue& json) {
    // Looking the record up rejects a type that the game does not know.
    Type = EnumUnitExtension::Data(RequiredValue<EnumUnit>(json, "Type"))->Identifier();
    UnitCount = RequiredValue<int>(json, "UnitCount");
    UnitLostCount = RequiredValue<int>(json, "UnitLostCount");
    UnitRescuedCount = AsValue(json, "UnitRescuedCount", 0);
    WasAttacking = AsValue(json, "WasAttacking", false);
    WasAttacked = AsValue(json, "WasAttacked", false);
    CurrentUnitRescuedCount = AsValue(json, "CurrentUnitRescuedCount", 0);
    CurrentUnitLost = AsValue(json, "CurrentUnitLost", 0);
    CurrentHealth = AsValue(json, "CurrentHealth", 0);
    CurrentHealthLost = AsValue(json, "CurrentHealthLost", 0);
    CurrentGlobalHealthLost = AsValue(json, "CurrentGlobalHealthLost", 0);
    TotalHealthLost = AsValue(json, "TotalHealthLost", 0);

    // As the losses may not be negative, the last comparison also rejects a negative `UnitCount`.
    if (UnitLostCount < 0 || CurrentUnitLost < 0 || UnitLostCount > UnitCount) {
        throw Error("Impossible losses of a stack of {}", EnumName(Type));
    }
}

}  // namespace rz
