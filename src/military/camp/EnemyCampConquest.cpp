// What a camp yields, and the two ways of taking it: by force and by bribes.

#include <algorithm>

#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/Sector.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/collections/RandomChoice.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitData.h"
#include "military/units/UnitPrices.h"
#include "military/units/UnitStorage.h"
#include "platform/base/Numbers.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

// Before the bonus; a part of a coin is rounded up in `LootedAmount`.
constexpr float LOOT_VALUE_PER_COIN = 10;
/// This many pillagers double the loot.
constexpr float PILLAGERS_PER_LOOT = 100;
constexpr int SCRAP_PER_COIN = 2;
// Takes effect for a looted amount of 7 or less, where two per coin give at most 14.
constexpr int MIN_SCRAP = 15;
constexpr float BRIBE_SAVE_DELAY = 0.2f;

/// What the people of the region build with.
std::vector<EnumResource> ScrapGoods(const RegionData& region) {
    // A set, so that a material used by several population tiers is listed once and gets no extra
    // weight in the shuffle.
    HashSet<EnumResource> goods;
    for (const EnumPopulation tier : region.AvailablePopulations) {
        goods.UnionWith(EnumPopulationExtensions::Data(tier)->UsedMaterials);
    }
    if (goods.IsEmpty()) goods.Add(EnumResource::Wood);
    return goods.ToList();
}

}  // namespace

int EnemyCamp::CarthographyLoot() const {
    return SumF(Units, [](const UnitStorageItem& stack) { return stack.Data()->CarthographyLoot; });
}

bool EnemyCamp::HasLoot() const {
    return ResearchManager::Instance()->IsResearched(EnumResearch::LootCoin);
}

// 50 pillagers give (100 + 50) / 100 = 1.5. The sum takes `UnitCount`, so pillagers who fell in
// the battle count too. Without a siege, as after plain bribery, the factor is 1.
float EnemyCamp::LootBonus() const {
    if (!IsUnderSiege()) return 1;
    const int pillagers = SumF(BattleResult->AttackingUnits, &BattleUnit::UnitCount,
                               [](const BattleUnit& stack) { return stack.Data()->HasPillage; });
    return (PILLAGERS_PER_LOOT + static_cast<float>(pillagers)) / PILLAGERS_PER_LOOT;
}

// A loot value of 95 with 50 pillagers gives 1.5 * 9.5 = 14.25, rounded up to 15. The research is
// not checked here but in `LootedCoins`, so scrap can be collected even while coins cannot.
int EnemyCamp::LootedAmount() const {
    return CeilToInt(LootBonus() * (static_cast<float>(LootValue) / LOOT_VALUE_PER_COIN));
}

int EnemyCamp::LootedCoins() const {
    return HasLoot() ? LootedAmount() : 0;
}

std::vector<ResourceItem> EnemyCamp::Loot() const {
    if (!HasLoot()) return {};
    return {{EnumResource::Coin, LootedCoins()}};
}

// Called where a camp is filled or grows: `GenerateUnits`, `AddBoss` and `Reinforce`. A new way of
// adding units must call it too, or the loot stays at the old strength.
void EnemyCamp::UpdateLootValue() {
    LootValue = SumF(Units, [](const UnitStorageItem& stack) { return stack.Data()->Strength(stack.Idle()); });
}

// The factor is 64 bits wide so that doubling a large amount cannot overflow before `Saturate`
// brings it back into range.
void EnemyCamp::GainCartography(int amount) {
    const std::int64_t factor = AscensionManager::Has(EnumCustodian::BetterHandover) ? 2 : 1;
    ResourceStorage& treasury = GlobalResourceManager::GlobalStorage;
    treasury.Transact(EnumResource::Cartography, Saturate(factor * amount));
    StatisticsManager::Current()->CartographyGained = treasury.Balance(EnumResource::Cartography);
}

// Scrap and coins must be worked out before `CleanSiege`, because the pillagers' bonus is read
// from the battle result and would fall back to 1. Clearing the field comes last, as it does away
// with this camp: callers must not touch its members afterwards.
void EnemyCamp::Conquer() {
    Required(GuardedSector(), "sector of an enemy camp").Conquer();
    StatisticsManager::Instance()->Inc(EnumStatistic::SectorsConquered);
    CollectScrap();

    const int coins = LootedCoins();
    StatisticsManager::Current()->GoldByLoot += coins;
    GlobalResourceManager::Transact(EnumResource::Coin, coins);

    CleanSiege();
    Field->Clear(true);
}

// The budget is shared out in random order, each good taking as much as fits. With a looted amount
// of 15 it is 30: if the first good has room for 20, the second gets up to 10. What finds no room
// on the island is lost.
void EnemyCamp::CollectScrap() {
    if (!AscensionManager::Has(EnumCustodian::Scrapper)) return;
    std::vector<EnumResource> goods = ScrapGoods(*Island()->RegionData());
    Shuffle(goods);

    ResourceStorage& storage = *Island()->Storage;
    int budget = std::max(Saturate(std::int64_t{SCRAP_PER_COIN} * LootedAmount()), MIN_SCRAP);
    for (const EnumResource good : goods) {
        // Coin counts as a building material, but an island has no slot for it.
        const int amount = std::min(budget, storage.FreeSpace(good));
        if (amount <= 0) continue;
        storage.Transact(good, amount);
        budget -= amount;
    }
}

// Asking for 10 out of 6 idle units pays for 6 and removes 6. Payment comes before any change, so
// a price that cannot be paid leaves the camp as it was.
bool EnemyCamp::Bribe(EnumUnit bribedUnit, int bribedCount) {
    const auto stack = std::ranges::find(Units, bribedUnit, &UnitStorageItem::Type);
    if (stack == Units.end() || bribedCount <= 0) return false;

    const UnitData& unit = *stack->Data();
    const int count = std::min(bribedCount, stack->Idle());
    if (!GlobalResourceManager::TryPay(UnitPrices::Times(unit.BribeCost(), count))) return false;

    stack->Transact(-count);
    // Remembered now because `RemoveEmptyStacks` may erase the stack and make the iterator
    // invalid, and `Conquer` may then remove the whole camp.
    const bool isStackGone = stack->IsEmpty();
    BribedCount = Saturate(std::int64_t{BribedCount} + count);
    CollectBribed(unit, count);
    RemoveEmptyStacks();

    if (Units.empty()) {
        Conquer();
        UIManager::Instance()->CloseAll();
    }
    GameManager::OnPlayerAction(BRIBE_SAVE_DELAY);
    return isStackGone;
}

// Unlike `Bribe`, it leaves the counts in `Units` alone, since `Conquer` removes the camp anyway.
// The coins do not depend on them either: they come from `LootValue`.
void EnemyCamp::BribeCamp() {
    for (const UnitStorageItem& stack : Units) {
        GlobalResourceManager::Pay(UnitPrices::Times(stack.Data()->BribeCost(), stack.Count));
        CollectBribed(*stack.Data(), stack.Count);
    }
    Conquer();
    UIManager::Instance()->CloseAll();
    GameManager::OnPlayerAction(BRIBE_SAVE_DELAY);
}

// Both ways of bribing run this before `Conquer`, while the camp still has its island. With the
// custodian, each bribed unit that has a related unit adds one of that kind to the island's own
// units.
void EnemyCamp::CollectBribed(const UnitData& unit, int count) {
    StatisticsManager::Current()->BribedOrcs.Inc(unit.Identifier(), count);
    if (unit.RelatedUnit != EnumUnit::None && AscensionManager::Has(EnumCustodian::BribeConversion)) {
        Island()->Units->Transact(unit.RelatedUnit, count);
    }
    // Multiplied in 64 bits, so a huge stack ends at the integer limit instead of overflowing.
    if (unit.CarthographyLoot > 0) GainCartography(Saturate(std::int64_t{count} * unit.CarthographyLoot));
}

}  // namespace rz
