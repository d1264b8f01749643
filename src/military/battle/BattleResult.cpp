/*
 * Tells whether a boss fell and carries a computed battle through a save, so that a siege need not
 * be fought again after loading. ResultCase and Rounds are not written; a newly built result that
 * is loaded keeps their defaults, Normal and 0.
 */
#include "military/battle/BattleResult.h"

#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonExtensions.h"
#include "military/units/UnitData.h"
#include "platform/base/Error.h"

namespace rz {

bool BattleResult::BossWasKilled() const {
    return AnyF(DefendingUnits, [](const BattleUnit& stack) { return stack.Data()->IsBoss && !stack.IsAlive(); });
}

void BattleResult::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Duration", Duration);
    WritePropertyNameAndValue(writer, "HasWon", HasWon);
    WritePropertyNameAndValue(writer, "CarthographyLoot", CarthographyLoot);
    WritePropertyNameAndValue(writer, "NotificationUID", NotificationUID);
    WriteObjectList(writer, "DefendingUnits", DefendingUnits);
    WriteObjectList(writer, "AttackingUnits", AttackingUnits);
    WriteObjectList(writer, "Phases", Phases);
}

void BattleResult::LoadFromJson(const JsonValue& json) {
    // Duration and HasWon have no fallback, since a siege without them could not be timed or
    // settled. Loot and notification default to 0 and empty.
    Duration = RequiredValue<int>(json, "Duration");
    HasWon = RequiredValue<bool>(json, "HasWon");
    CarthographyLoot = AsValue(json, "CarthographyLoot", 0);
    NotificationUID = AsValue(json, "NotificationUID", "");
    DeserializeObjectList(json, "DefendingUnits", DefendingUnits);
    DeserializeObjectList(json, "AttackingUnits", AttackingUnits);
    // Phases may be absent; the view then shows the outcome alone.
    if (json.Has("Phases")) DeserializeObjectList(json, "Phases", Phases);

    // Such a stack would have no garrison slot to come home to.
    for (const BattleUnit& stack : AttackingUnits) {
        if (!stack.Data()->IsAvailableForPlayer) throw Error("{} cannot fight for the player", EnumName(stack.Type));
    }
}

}  // namespace rz
