/*
 * Saves and restores one stage of the replay under matching property names, so both methods must
 * change together.
 */
#include "military/battle/BattlePhase.h"

#include "foundation/json/JsonExtensions.h"

namespace rz {

void BattlePhase::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Round", Round);
    WritePropertyNameAndValue(writer, "Phase", Phase);
    WriteObjectList(writer, "AttackingUnits", AttackingUnits);
    WriteObjectList(writer, "DefendingUnits", DefendingUnits);
}

void BattlePhase::LoadFromJson(const JsonValue& json) {
    // Without a saved round the phase loads as 0, not as the 1 of a newly built one.
    Round = AsValue(json, "Round", 0);
    Phase = AsValueCast<EnumAttackStage>(json, "Phase");
    DeserializeObjectList(json, "AttackingUnits", AttackingUnits);
    DeserializeObjectList(json, "DefendingUnits", DefendingUnits);
}

}  // namespace rz
