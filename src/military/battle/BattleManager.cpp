// Choosing a camp and assigning units to the attack.

#include "military/battle/BattleManager.h"

#include <algorithm>

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/math/Arithmetic.h"
#include "meta/ascension/AscensionManager.h"
#include "military/battle/BattleAchievements.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitData.h"
#include "military/units/UnitStorage.h"

namespace rz {
namespace {

constexpr int BASE_ATTACK_GROUP = 50;
constexpr int BIGGER_ATTACK_GROUP = 100;

// A siege lasts longer for each point of strength the larger the battle is.
constexpr float SMALL_BATTLE_SECONDS_PER_POINT = 18;
// The rate reached at LARGE_BATTLE_POINTS; the clamp holds it there for larger battles.
constexpr float LARGE_BATTLE_SECONDS_PER_POINT = 28;
constexpr float LARGE_BATTLE_POINTS = 1000;
constexpr std::int64_t MAX_SIEGE_SECONDS = 12 * 60 * 60;

/// The assigned units whose record has, or lacks, the trait.
int CountAssigned(const Dictionary<EnumUnit, int>& assignment, bool UnitData::*trait, bool wanted = true) {
    return SumF(assignment, [&](const auto& entry) {
        return EnumUnitExtension::Data(entry.first)->*trait == wanted ? entry.second : 0;
    });
}

}  // namespace

// Multiplies the points by a rate that itself grows with them. With 300 own and 200 enemy points,
// the rate is halfway between 18 and 28, so 500 * 23 = 11500 seconds. Without a research bonus, 3
// encouraging units bring that to 11320.
int BattleManager::ComputeDuration(int ownUnitCount, int enemyUnitCount, int encourageCount) {
    if (AscensionManager::Has(EnumCustodian::FasterBattle)) return 0;

    // Widened so that adding two large strengths cannot overflow an int.
    const std::int64_t own = AscensionManager::Has(EnumChallenge::WarWeary) ? 0 : ownUnitCount;
    const auto points = static_cast<float>(own + enemyUnitCount);
    const float secondsPerPoint =
        Helper::LerpClamp(SMALL_BATTLE_SECONDS_PER_POINT, LARGE_BATTLE_SECONDS_PER_POINT, points / LARGE_BATTLE_POINTS);

    std::int64_t seconds = RoundToInt(secondsPerPoint * points);
    // The research bonus comes off before the cap and encouragement after it, so encouraging units
    // shorten even a siege that reached 12 hours.
    seconds = std::min(seconds - ResearchManager::Instance()->BattleDurationBonus(), MAX_SIEGE_SECONDS);
    return std::max(0, Saturate(seconds - std::int64_t{ENCOURAGE_SECONDS} * encourageCount));
}

// Needs a selected camp, whose units give the enemy's share.
int BattleManager::AssignedDuration() const {
    const int own = SumF(
        AssignedUnits, [](const auto& entry) { return EnumUnitExtension::Data(entry.first)->Strength(entry.second); });
    const int enemy =
        SumF(SelectedCamp->Units, [](const UnitStorageItem& stack) { return stack.Data()->Strength(stack.Count); });
    return ComputeDuration(own, enemy, CountAssigned(AssignedUnits, &UnitData::HasEncourage));
}

void BattleManager::SelectCamp(EnemyCamp* camp) {
    // Must come before the assignment, because Clear() also sets SelectedCamp to null. A null camp
    // just leaves everything cleared.
    Clear();
    SelectedCamp = camp;
    if (camp && camp->IsUnderSiege()) BattleAchievements::AwardForOutcome(*camp->BattleResult);
}

void BattleManager::Clear() {
    // Set to null first, so that SyncToUI(), which ResetSelectedUnit() may reach, finds no camp
    // and writes nothing.
    SelectedCamp = nullptr;
    AssignedUnits.Clear();
    ShownPhaseIndex = 0;
    ResetBattlePreview();
    ResetSelectedUnit();
}

UnitStorage* BattleManager::IslandUnits() const {
    const Island* island = SelectedCamp ? SelectedCamp->Island() : IslandManager::CurrentIsland();
    return island ? island->Units.get() : nullptr;
}

void BattleManager::SetSelectedUnit(EnumUnit unit) {
    _SelectedUnit = unit;
    // The slider amount belonged to the previous type, so it starts again from the maximum.
    UnitsToBribe = AS_MANY_AS_POSSIBLE;
    SyncToUI();
}

void BattleManager::ResetSelectedUnit() {
    // An enemy type may be selected for inspection, so this returns to a type of the player before
    // looking at the garrison.
    if (!EnumUnitExtension::Data(_SelectedUnit)->IsAvailableForPlayer) SetSelectedUnit(EnumUnit::Militia);

    const UnitStorage* garrison = IslandUnits();
    // Keeps the present choice while it has idle units. Otherwise the first slot with idle units
    // is taken, or Militia if there is none.
    if (!garrison || garrison->IdleUnits(_SelectedUnit) > 0) return;
    const auto ready = std::ranges::find_if(garrison->UnitList, [](const auto& slot) { return slot.Idle() > 0; });
    SetSelectedUnit(ready != garrison->UnitList.end() ? ready->Type : EnumUnit::Militia);
}

void BattleManager::SetSelectedUnitAssigned(int value) {
    if (!EnumUnitExtension::Data(_SelectedUnit)->IsAvailableForPlayer) return;
    AssignedUnits.Set(_SelectedUnit, value);
    ResetBattlePreview();
}

void BattleManager::LimitAssignmentToIdleUnits() {
    for (auto& [type, assigned] : AssignedUnits) {
        const int idle = std::max(0, IslandUnits()->IdleUnits(type));
        if (assigned <= idle) continue;
        // Writes through the reference into AssignedUnits. The preview is reset only when an entry
        // really shrinks, so a refresh without changes leaves it alone.
        assigned = idle;
        ResetBattlePreview();
    }
}

int BattleManager::AssignedUnitsCount() const {
    return CountAssigned(AssignedUnits, &UnitData::HasSupporter, false);
}

int BattleManager::AssignedSupportersCount() const {
    return CountAssigned(AssignedUnits, &UnitData::HasSupporter);
}

int BattleManager::AssignLimit() const {
    if (AscensionManager::Has(EnumChallenge::Pacifist)) return 0;
    // The research bonus is added before doubling, so a base of 100 with a bonus of 20 gives 240.
    // The sum is kept in 64 bits and saturated at the end.
    std::int64_t limit =
        AscensionManager::Has(EnumCustodian::BiggerAttackGroup) ? BIGGER_ATTACK_GROUP : BASE_ATTACK_GROUP;
    limit += ResearchManager::Instance()->ArmySizeBonus(SelectedCamp && SelectedCamp->HasBoss());
    if (AscensionManager::Has(EnumCustodian::DoubleAttackGroup)) limit *= 2;
    return Saturate(limit);
}

int BattleManager::SupporterLimit() const {
    // Derived from AssignLimit(), so the Pacifist challenge brings this to 0 as well.
    return Saturate(std::int64_t{AssignLimit()} * ResearchManager::Instance()->SupporterLimitFactor());
}

int BattleManager::RoomForSelectedUnit() const {
    const bool isSupporter = EnumUnitExtension::Data(_SelectedUnit)->HasSupporter;
    // Fighters and supporters fill separate limits. The floor of 0 covers an assignment that
    // already exceeds its limit, for instance after the limit dropped.
    return std::max(0,
                    isSupporter ? SupporterLimit() - AssignedSupportersCount() : AssignLimit() - AssignedUnitsCount());
}

}  // namespace rz
