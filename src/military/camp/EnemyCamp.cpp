/*
 * Takes a camp through a siege, and keeps its picture, indicators and saved state in step with it.
 * `StartSiege` stores a result that is already decided and starts the timer, `OnExecute` marks the
 * battle as over, and `EndSiege` or `CleanSiege` removes the result. Only `EndSiege` carries the
 * defenders' losses over to `Units`. The other methods tell a siege by the presence of
 * `BattleResult`, so it must stay in place until its last reader is done.
 */
#include "military/camp/EnemyCamp.h"

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/islands/Island.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/addons/AddOnManager.h"
#include "meta/notifications/NotificationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/battle/BattleManager.h"
#include "military/units/UnitData.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/SpriteRenderer.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {

EnemyCamp::EnemyCamp() {
    // A siege keeps its length through a load, and does not freeze in the north.
    CooldownIsDynamic = true;
    IsSelfHeated = true;
}

bool EnemyCamp::HasBoss() const {
    return AnyF(Units, [](const UnitStorageItem& stack) { return stack.Data()->IsBoss; });
}

// Null for a camp without a sector ID. The test is for presence, so an ID of 0 still counts as
// one.
Sector* EnemyCamp::GuardedSector() const {
    return GuardedSectorID ? Island()->GetSector(*GuardedSectorID) : nullptr;
}

// The pointers lead into `Units` and go stale once stacks are added or erased. Stacks of equal
// priority keep their order from `Units`, while a boss moves from the end to the place that its
// own priority gives it.
std::vector<const UnitStorageItem*> EnemyCamp::BattleLine() const {
    std::vector<const UnitStorageItem*> line;
    for (const UnitStorageItem& stack : Units) {
        if (!stack.IsEmpty()) line.push_back(&stack);
    }
    std::ranges::stable_sort(line, {}, [](const UnitStorageItem* stack) { return stack->Data()->DefensePriority; });
    return line;
}

int EnemyCamp::HighestUnitTier() const {
    return MaxF(Units, [](const UnitStorageItem& stack) { return stack.Data()->Tier; });
}

void EnemyCamp::RemoveEmptyStacks() {
    // The picture shows the boss, who may have been one of them.
    if (std::erase_if(Units, [](const UnitStorageItem& stack) { return stack.IsEmpty(); }) > 0) UpdateBuildingSprite();
}

// The member `BattleResult` hides the type of the same name, hence the `rz::`. The duration is
// read from the member because the parameter has been moved from by then.
void EnemyCamp::StartSiege(rz::BattleResult battleResult) {
    BattleResult = std::make_unique<rz::BattleResult>(std::move(battleResult));
    IsBattleOver = false;
    Timer.Start(true, BattleResult->Duration);
    UpdateIndicator();
}

// Applies no losses and pays no loot: the result stays until the siege is ended or the camp
// conquered. The indicator is set before the offline check, so a battle that ends offline still
// shows its outcome.
bool EnemyCamp::OnExecute() {
    if (!IsUnderSiege()) return false;
    IsBattleOver = true;
    UpdateIndicator();
    if (GameTimeManager::IsOffline) return false;

    if (BattleResult->HasWon) {
        BattleManager::Instance()->PlayBattleVictory();
    } else {
        BattleManager::Instance()->PlayBattleLose();
    }
    return false;
}

// Losses are matched to stacks by type: a stack of 12 whose defenders lost 5 keeps 7. Empty stacks
// go only after the loops, since erasing would disturb the iteration over `Units`, and
// `CleanSiege` comes last because it frees the result being read.
void EnemyCamp::EndSiege() {
    if (!IsUnderSiege()) return;
    for (const BattleUnit& defenders : BattleResult->DefendingUnits) {
        StatisticsManager::Current()->DefeatedOrcs.Inc(defenders.Type, defenders.UnitLostCount);
        for (UnitStorageItem& stack : Units) {
            if (stack.Type == defenders.Type) stack.Transact(-defenders.UnitLostCount);
        }
    }
    RemoveEmptyStacks();
    CleanSiege();
}

// Also called without a siege, as when a camp is bribed away, and then only refreshes the
// indicator. The notification is cancelled first because its ID is lost with the result.
void EnemyCamp::CleanSiege() {
    if (IsUnderSiege()) NotificationManager::Instance()->CancelPendingNotification(BattleResult->NotificationUID);
    BattleResult.reset();
    UpdateIndicator();
}

// Counts whole seconds only: 59.9 seconds into the siege are passed on as 59.
Retreat EnemyCamp::ComputeRetreat() const {
    return IsUnderSiege() ? BattleResult->ComputeRetreat(TruncateToInt(Timer.SecondsSinceLastExecution())) : Retreat{};
}

// Under siege exactly one of the three indicators is on, otherwise none. `isDecided` is tested
// first so that a missing result is not read.
void EnemyCamp::UpdateIndicator() {
    if (!IndicatorHandler) return;
    const bool isDecided = IsUnderSiege() && IsBattleOver;
    IndicatorHandler->Indicate(EnumIndicator::UnderSiege, IsUnderSiege() && !IsBattleOver);
    IndicatorHandler->Indicate(EnumIndicator::BattleVictory, isDecided && BattleResult->HasWon);
    IndicatorHandler->Indicate(EnumIndicator::BattleDefeat, isDecided && !BattleResult->HasWon);
}

void EnemyCamp::UpdateBuildingSprite() {
    if (BuildingRenderer) BuildingRenderer->Sprite = SpriteMappingManager::Instance()->CampTierToIcon(Tier, HasBoss());
}

// The subscription reports only later changes, so the picture is also set once here. It holds a
// pointer to this camp, which is why `RemoveFromGrid` must undo it.
void EnemyCamp::ReadyInGrid(GridField* field) {
    GameTimeComponent::ReadyInGrid(field);
    AddOnManager::OnAddOnChange.Subscribe<&EnemyCamp::UpdateBuildingSprite>(EnumAddOn::OrcReskin, this);
    UpdateBuildingSprite();
}

void EnemyCamp::RemoveFromGrid(GridField* field) {
    AddOnManager::OnAddOnChange.Unsubscribe<&EnemyCamp::UpdateBuildingSprite>(EnumAddOn::OrcReskin, this);
    GameTimeComponent::RemoveFromGrid(field);
}

void EnemyCamp::WriteAsJson(JsonWriter& writer) const {
    GameTimeComponent::WriteAsJson(writer);
    if (GuardedSectorID) WritePropertyNameAndValue(writer, "GuardedSectorID", *GuardedSectorID);
    WriteObjectList(writer, "Units", Units);
    WritePropertyNameAndValue(writer, "Tier", Tier);
    WritePropertyNameAndValue(writer, "LootValue", LootValue);
    WritePropertyNameAndValue(writer, "BribedCount", BribedCount);
    if (!IsUnderSiege()) return;
    WritePropertyNameAndObject(writer, "BattleResult", *BattleResult);
    WritePropertyNameAndValue(writer, "IsBattleOver", IsBattleOver);
}

void EnemyCamp::LoadFromJson(const JsonValue& json) {
    GameTimeComponent::LoadFromJson(json);
    GuardedSectorID = AsValue(json, "GuardedSectorID", GuardedSectorID);
    LootValue = AsValue(json, "LootValue", 0);
    BribedCount = AsValue(json, "BribedCount", 0);
    DeserializeObjectList(json, "Units", Units);
    // Must follow the loading of `Units`, from which a save without a tier derives it.
    Tier = AsValue(json, "Tier", HighestUnitTier());
    if (json.Has("BattleResult")) {
        BattleResult = std::make_unique<rz::BattleResult>();
        BattleResult->LoadFromJson(AsObject(json, "BattleResult"));
        // `WriteAsJson` writes this flag whenever it writes a result, so one without the other is
        // an error.
        IsBattleOver = RequiredValue<bool>(json, "IsBattleOver");
    }
    UpdateIndicator();
    UpdateBuildingSprite();
}

}  // namespace rz
