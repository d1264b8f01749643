/*
 * Grants the battle achievements, once for what the player sends and once for how the battle ends.
 * AwardForAssignment() looks only at the assigned units, while AwardForOutcome() reads the stacks
 * of a computed BattleResult. Two tables pair a unit type with its achievement, so a new boss or
 * single-type victory needs only a new row. Each condition goes through AwardIf(), and nothing
 * here remembers what was already awarded.
 */
#include "military/battle/BattleAchievements.h"

#include "foundation/collections/ListQueries.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "military/battle/BattleResult.h"

namespace rz::BattleAchievements {
namespace {

constexpr int LARGE_ARMY = 100;

constexpr std::pair<EnumUnit, EnumAchievement> DEFEATED_BOSSES[] = {
    {EnumUnit::OrcBossBula, EnumAchievement::battle_defeat_bula},
    {EnumUnit::OrcBossAguk, EnumAchievement::battle_defeat_aguk},
    {EnumUnit::OrcBossMazoga, EnumAchievement::battle_defeat_mazoga},
    {EnumUnit::OrcBossDurgash, EnumAchievement::battle_defeat_durgash},
};

constexpr std::pair<EnumUnit, EnumAchievement> LONE_VICTORS[] = {
    {EnumUnit::Archer, EnumAchievement::battle_win_only_archers},
    {EnumUnit::Recruit, EnumAchievement::battle_win_only_footsoldiers},
    {EnumUnit::Cavalry, EnumAchievement::battle_win_only_cavalry},
    {EnumUnit::LongbowArcher, EnumAchievement::battle_win_only_longbow_archers},
    {EnumUnit::Knight, EnumAchievement::battle_win_only_knights},
    {EnumUnit::CrossbowArcher, EnumAchievement::battle_win_only_crossbow_archers},
    {EnumUnit::Cuirassier, EnumAchievement::battle_win_only_cuirassiers},
    {EnumUnit::Cannoneer, EnumAchievement::battle_win_only_cannoneers},
};

void AwardIf(bool earned, EnumAchievement achievement) {
    if (earned) SteamAchievementsManager::AwardAchievement(achievement);
}

}  // namespace

void AwardForAssignment(const Dictionary<EnumUnit, int>& assignedUnits) {
    AwardIf(assignedUnits.Count() == 1 && assignedUnits.GetValueOrDefault(EnumUnit::Militia) >= LARGE_ARMY,
            EnumAchievement::battle_send_max_militia);
}

void AwardForOutcome(const BattleResult& battle) {
    // Runs before the check for victory, so a boss that falls in a lost battle still counts.
    for (const auto& [boss, achievement] : DEFEATED_BOSSES) {
        for (const BattleUnit& stack : battle.DefendingUnits)
            AwardIf(stack.Type == boss && !stack.IsAlive(), achievement);
    }

    const std::vector<BattleUnit>& army = battle.AttackingUnits;
    if (!battle.HasWon) {
        // Sums UnitCount without subtracting UnitLostCount. The return keeps the awards for
        // victory below out of a defeat.
        AwardIf(SumF(army, &BattleUnit::UnitCount) >= LARGE_ARMY, EnumAchievement::battle_lose_max);
        return;
    }
    AwardIf(SumF(army, &BattleUnit::UnitLostCount) <= 0, EnumAchievement::battle_win_no_losses);
    // The size is tested first, so army[0] is not read when the army is empty.
    for (const auto& [type, achievement] : LONE_VICTORS) AwardIf(army.size() == 1 && army[0].Type == type, achievement);
}

}  // namespace rz::BattleAchievements
