#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/binding/ILiveBindingObject.h"
#include "military/battle/BattlePhase.h"
#include "military/battle/BattleUnit.h"
#include "military/battle/EnumBattleResultCase.h"

namespace rz {

/// The price of abandoning a siege.
struct Retreat {
    /// The player's stacks, each with the losses that it would take.
    std::vector<BattleUnit> Units;
    /// Stacks whose units have no more health than this are lost.
    int Damage = 0;
};

/// A battle, computed whole: fill in both sides, then call `ExecuteBattle`.
class BattleResult final : public IJsonSerializableObject, public ILiveBindingObject {
public:
    /// Sides that cannot hurt each other would fight forever; after this many rounds the attack has failed.
    static constexpr int MAX_ROUNDS = 10000;

    EnumBattleResultCase ResultCase = EnumBattleResultCase::Normal;
    /// The length of the siege in seconds.
    int Duration = 0;
    int Rounds = 0;
    bool HasWon = false;
    int CarthographyLoot = 0;
    /// The camp's stacks.
    std::vector<BattleUnit> DefendingUnits;
    /// The player's stacks.
    std::vector<BattleUnit> AttackingUnits;
    /// Every stage in which something happened, in order.
    std::vector<BattlePhase> Phases;
    /// The pending notification that announces the outcome, or empty.
    std::string NotificationUID;

    [[nodiscard]] bool IsPreview() const { return ResultCase != EnumBattleResultCase::Normal; }
    [[nodiscard]] bool BossWasKilled() const;

    void ExecuteBattle(EnumBattleResultCase resultCase);
    /// One side's turn in a stage; `attackers` strike in the given order. Returns whether any blow found a target.
    bool Attack(std::span<BattleUnit* const> attackers, std::vector<BattleUnit>& originalDefenders,
                bool isEnemyAttack) const;
    /// Lets the rescuers among `units` carry off those who fell in the running stage.
    void Rescue(std::vector<BattleUnit>& units) const;
    [[nodiscard]] Retreat ComputeRetreat(int lastedSeconds) const;

    /// A roll that succeeds with the chance `threshold`, unless the result case forces it. A forced success still
    /// draws from the generator; a forced failure does not.
    [[nodiscard]] bool CheckRandom(float threshold, bool forEnemy) const;
    [[nodiscard]] bool CheckRandomForAlly(float threshold) const { return CheckRandom(threshold, false); }
    [[nodiscard]] bool CheckRandomForEnemy(float threshold) const { return CheckRandom(threshold, true); }
    /// The player's luck in [0, 1].
    [[nodiscard]] float RandomValueForAlly() const;

    /// Writes victory and loot only.
    void UpdateLiveBindings(LiveBindingNode& node) override;
    /// Also writes both sides: index 0 shows the outcome, 1 the last stage, 2 the one before, and so on round about.
    void UpdateLiveBindings(LiveBindingNode& node, int shownPhaseIndex);
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    [[nodiscard]] int SiegeDuration() const;
    void FightRound();
    bool ExchangeBlows(EnumAttackStage stage, bool isConfused);
    void CloseStage();
    void SettleCamp();
    void SettleAttackers();
    /// The successes among that many half-chance rolls for the player.
    [[nodiscard]] int CountLuckyRolls(int rolls) const;

    // Each ability returns whether it acted.
    bool UseAbilities();
    bool Summon();
    bool Revive();
    bool CastChaoticSpells();
    bool CastArmageddon();
    bool CastLightningBolt();
    static BattleUnit* FirstLiving(std::vector<BattleUnit>& side, bool UnitData::*trait);
};

}  // namespace rz
