// Starting, resolving and abandoning a siege.

#include "core/islands/Island.h"
#include "core/islands/Sector.h"
#include "core/save/GameManager.h"
#include "foundation/translation/Trans.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/notifications/NotificationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/battle/BattleAchievements.h"
#include "military/battle/BattleManager.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitStorage.h"
#include "ui/shell/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace rz {
namespace {

constexpr int REINFORCEMENTS_PER_BATTLE = 3;

/// Returns the identifier of the notification.
std::string AnnounceOutcome(const BattleResult& battle, const Island& island) {
    const bool won = battle.HasWon;
    const char* caption = won ? "Notifications/Battle/Victory/Caption" : "Notifications/Battle/Defeat/Caption";
    const char* text = won ? "Notifications/Battle/Victory/Text" : "Notifications/Battle/Defeat/Text";
    // The outcome is already known when the siege starts, so the message is prepared now and dated
    // to the end of the siege, Duration seconds ahead.
    const PendingNotification notification = NotificationManager::Instance()->PrepareNotification(
        won ? EnumNotificationChannel::BattleVictory : EnumNotificationChannel::BattleDefeat,
        Trans::TranslateFormat("Strings", caption, island.Name), Trans::Translate("Strings", text),
        DateTime::Now().AddSeconds(battle.Duration));
    return notification.UID;
}

// Sectors without a camp are skipped, so the list holds no null pointers. The camps are not owned
// by it.
std::vector<EnemyCamp*> CampsOf(const Island& island) {
    std::vector<EnemyCamp*> camps;
    for (const auto& [id, sector] : island.Sectors) {
        if (EnemyCamp* camp = sector->Camp()) camps.push_back(camp);
    }
    return camps;
}

/// Frees the army for other duties, less its losses.
void BringHome(const std::vector<BattleUnit>& army, UnitStorage& garrison) {
    for (const BattleUnit& stack : army) {
        // The whole stack is released, the fallen included, because StartBattle locked it whole;
        // the losses are then booked separately. Of 10 locked units with 3 lost, 10 are released
        // and 3 deducted.
        garrison.ReleaseUnits(stack.Type, stack.UnitCount);
        garrison.Transact(stack.Type, -stack.UnitLostCount);
    }
}

void CollectVictory(EnemyCamp& camp) {
    GameStatistics& statistics = *StatisticsManager::Current();
    ++statistics.BattleWinCount;
    // The defenders must be counted before Conquer, which does away with the battle record.
    // UnitLostCount holds the settled losses, so revived units are not among the defeated.
    for (const BattleUnit& stack : camp.BattleResult->DefendingUnits) {
        statistics.DefeatedOrcs.Inc(stack.Type, stack.UnitLostCount);
    }
    const Island& island = *camp.Island();
    camp.Conquer();
    // Tested after Conquer, so that the fall of this camp can complete the island.
    if (island.IsConquered()) SteamAchievementsManager::AwardAchievement(EnumAchievement::battle_clear_first_island);
}

void PlayOnInterface(const SoundClip* clip) {
    SoundManager::Instance()->PlayClipAtPoint(clip, {.Channel = "UI"});
}

}  // namespace

void BattleManager::StartBattle() {
    EnemyCamp* camp = SelectedCamp;
    if (!camp || camp->IsUnderSiege()) return;
    // The assignment may ask for more than is idle by now. It is cut down before CanAttack judges
    // it and before the units are locked.
    LimitAssignmentToIdleUnits();
    if (!CanAttack()) return;

    for (const auto& [type, count] : AssignedUnits) {
        // The same entries, those with a count of at least 1, go into the battle through
        // ComputeResult, so BringHome later releases just what is locked here.
        if (count >= 1) IslandUnits()->LockUnits(type, count);
    }
    BattleAchievements::AwardForAssignment(AssignedUnits);

    // The real dice are rolled once, here. The stored result decides the siege, and ResolveBattle
    // merely books it.
    BattleResult battle = ComputeResult(EnumBattleResultCase::Normal);
    battle.NotificationUID = AnnounceOutcome(battle, *camp->Island());
    // Read before the battle is moved into the camp, after which its fields can no longer be
    // relied on.
    const bool isInstant = battle.Duration <= 0;
    camp->StartSiege(std::move(battle));

    if (!isInstant) UIManager::Instance()->CloseDialog(false);
    PlayBattleStart();
    StatisticsManager::Instance()->Inc(EnumStatistic::Attacks);
    // This comes after StartSiege, so the attacked camp is itself under siege and is passed over
    // like any other besieged one.
    if (AscensionManager::Has(EnumChallenge::Reinforcements)) {
        for (EnemyCamp* other : CampsOf(*camp->Island())) {
            if (!other->IsUnderSiege()) other->Reinforce(REINFORCEMENTS_PER_BATTLE);
        }
    }
    if (isInstant) UIManager::Instance()->OpenDialog(EnumDialog::BattleResult);
    GameManager::OnPlayerAction();
}

void BattleManager::ResolveBattle() {
    ResolveBattle(SelectedCamp);
}

void BattleManager::ResolveBattle(EnemyCamp* camp) {
    // RetreatBattle has the opposite test on IsBattleOver, so a besieged camp can be either
    // resolved or abandoned at a given moment, not both.
    if (!camp || !camp->IsUnderSiege() || !camp->IsBattleOver) return;

    // This refers into the camp's own record, so everything that reads it has to run before
    // CollectVictory or EndSiege.
    const BattleResult& battle = *camp->BattleResult;
    BringHome(battle.AttackingUnits, *camp->Island()->Units);
    for (const BattleUnit& stack : battle.AttackingUnits) {
        StatisticsManager::Current()->LostUnits.Inc(stack.Type, stack.UnitLostCount);
    }
    EnemyCamp::GainCartography(battle.CarthographyLoot);
    if (battle.BossWasKilled()) StatisticsManager::Instance()->Inc(EnumStatistic::BattleBossesKilled);

    // Either way the battle record is gone afterwards.
    if (battle.HasWon) {
        CollectVictory(*camp);
    } else {
        ++StatisticsManager::Current()->BattleLostCount;
        camp->EndSiege();
    }
    UIManager::Instance()->CloseDialog(false);
    GameManager::OnPlayerAction();
}

void BattleManager::RetreatBattle(EnemyCamp* camp) {
    if (!camp || !camp->IsUnderSiege() || camp->IsBattleOver) return;
    // The retreat is computed from the running siege, so it must come before CleanSiege. Its
    // losses replace those of the battle, and neither a win nor a defeat is counted.
    BringHome(camp->ComputeRetreat().Units, *camp->Island()->Units);
    camp->CleanSiege();
    UIManager::Instance()->CloseFieldMenu();
    GameManager::OnPlayerAction();
}

void BattleManager::OnPostDeleteIsland(Island* island) {
    // No army is brought home here: its garrison belongs to the island that is being deleted.
    for (EnemyCamp* camp : CampsOf(*island)) {
        if (camp->IsUnderSiege()) camp->CleanSiege();
    }
}

void BattleManager::PlayBattleStart() const {
    PlayOnInterface(BattleStartSound);
}

void BattleManager::PlayBattleVictory() const {
    PlayOnInterface(BattleVictorySound);
}

void BattleManager::PlayBattleLose() const {
    PlayOnInterface(BattleLoseSound);
}

}  // namespace rz
