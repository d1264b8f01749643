#pragma once

#include "foundation/collections/Dictionary.h"
#include "military/units/EnumUnit.h"

namespace rz {

class BattleResult;

namespace BattleAchievements {

void AwardForAssignment(const Dictionary<EnumUnit, int>& assignedUnits);
/// The outcome is known from the start of a siege, and counts as soon as the player looks at it.
void AwardForOutcome(const BattleResult& battle);

}  // namespace BattleAchievements
}  // namespace rz
