#pragma once

#include <utility>
#include <vector>

#include "military/battle/BattleUnit.h"
#include "military/units/EnumAttackStage.h"

namespace rz {

/// Both sides as they stood at the end of one stage, kept for the replay.
class BattlePhase final : public IJsonSerializableObject {
public:
    int Round = 1;
    EnumAttackStage Phase = EnumAttackStage::NormalStrike;
    std::vector<BattleUnit> DefendingUnits;
    std::vector<BattleUnit> AttackingUnits;

    BattlePhase() = default;
    BattlePhase(int round, EnumAttackStage phase, std::vector<BattleUnit> attackingUnits,
                std::vector<BattleUnit> defendingUnits)
        : Round(round),
          Phase(phase),
          DefendingUnits(std::move(defendingUnits)),
          AttackingUnits(std::move(attackingUnits)) {}

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
