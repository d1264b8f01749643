/*
 * Looks up unit records, works out the base garrison cap and carries out what the recruit dialog
 * asks for. The dialog's state is the selected type and the slider amount, which selecting,
 * refreshing and recruiting all share. Units are added to and taken from the garrison of whichever
 * island is active at the time of the call.
 */
#include "military/garrison/GarrisonManager.h"

#include <algorithm>

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/ListQueries.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/UnitPrices.h"
#include "military/units/UnitStorage.h"
#include "platform/base/Numbers.h"
#include "platform/system/Log.h"

namespace rz {
namespace {

constexpr int BASE_GARRISON = 60;
constexpr int MOBILIZED_GARRISON = 120;
constexpr int STARTER_GARRISON_FACTOR = 3;
constexpr int CHEATED_UNITS = 1000000;

}  // namespace

const UnitData* GarrisonManager::GetUnitData(EnumUnit unit) {
    GarrisonManager& manager = *Instance();
    // A type is searched for in Units only until it is first found; after that this table answers.
    // A failed search throws before anything is added.
    if (const UnitData* known = manager._RecordsByType.Find(unit)) return known;

    const UnitData* record = manager.Units.Find(unit);
    if (!record) throw Error("The unit type {} has no record", EnumName(unit));
    manager._RecordsByType.Add(unit, *record);
    return record;
}

const std::vector<const UnitData*>& GarrisonManager::EnemyUnits() {
    // Built on the first call and kept, so records added to Units later would not show up here.
    if (!_EnemyUnits)
        _EnemyUnits = WhereF(Units.List, [](const UnitData* unit) { return !unit->IsAvailableForPlayer; });
    return *_EnemyUnits;
}

const std::vector<const UnitData*>& GarrisonManager::PlayerUnits() {
    if (!_PlayerUnits) {
        _PlayerUnits = WhereF(Units.List, &UnitData::IsAvailableForPlayer);
        // The sort is stable, so types with the same unlock value, such as the default 10000, keep
        // their authored order.
        std::ranges::stable_sort(*_PlayerUnits, {}, &UnitData::UnlockOrderValue);
    }
    return *_PlayerUnits;
}

int GarrisonManager::DefaultGarrisonLimit() {
    // The order of the steps matters: the starter factor leaves the research bonus alone, while
    // the doubling includes it. With both custodians and a bonus of 20, 60 becomes 180, then 200,
    // then 400.
    std::int64_t limit = AscensionManager::Has(EnumChallenge::Mobilization) ? MOBILIZED_GARRISON : BASE_GARRISON;
    if (AscensionManager::Has(EnumCustodian::StarterGarrison)) limit *= STARTER_GARRISON_FACTOR;
    limit += ResearchManager::Instance()->GarrisonExpansion();
    if (AscensionManager::Has(EnumCustodian::BiggerGarrison)) limit *= 2;
    return Saturate(limit);
}

UnitStorage* GarrisonManager::IslandUnits() const {
    return IslandManager::CurrentIsland()->Units.get();
}

void GarrisonManager::SetSelectedUnit(EnumUnit unit) {
    _SelectedUnit = unit;
    UnitsToRecruit = AS_MANY_AS_POSSIBLE;
}

bool GarrisonManager::UnitVisible(EnumUnit unit) const {
    return IslandUnits()->UnitCount(unit) > 0 || unit == EnumUnit::Militia || GetUnitData(unit)->MercenariesUnlocked();
}

void GarrisonManager::OnRecruitDialogOpen() {
    // The last choice may have dropped out of the list, for instance when the active island has
    // none of it. Militia is always visible, so the fallback is always a listed type.
    SetSelectedUnit(UnitVisible(_SelectedUnit) ? _SelectedUnit : EnumUnit::Militia);
}

void GarrisonManager::Recruit() {
    const UnitData& unit = *GetUnitData(_SelectedUnit);
    if (!unit.MercenariesUnlocked() || UnitsToRecruit <= 0) return;

    // The free space may have shrunk since the slider was last refreshed: with 10 chosen and room
    // for 4, only 4 are paid for and added.
    const int count = std::min(UnitsToRecruit, IslandUnits()->FreeSpace(_SelectedUnit));
    if (GlobalResourceManager::TryPay(UnitPrices::Times(unit.Cost, count))) {
        IslandUnits()->Transact(_SelectedUnit, count);
        StatisticsManager::Current()->PurchasedUnits.Inc(_SelectedUnit, count);
    }
    GameManager::OnPlayerAction();
}

void GarrisonManager::Reset() {
    UnitStorage& garrison = *IslandUnits();
    for (UnitStorageItem& slot : garrison.UnitList) {
        // Busy units are released first, so that none is still marked busy when the whole count is
        // taken away.
        slot.ReleaseUnits(slot.Busy);
        garrison.Transact(slot.Type, -slot.Count);
    }
}

void GarrisonManager::Cheat() {
    Log::Info("Cheat Garrison activated!");
    IslandUnits()->TransactAll(CHEATED_UNITS);
}

}  // namespace rz
