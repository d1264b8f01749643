// Filling a camp. An island is made again from its stored generator state, so the draws must keep their order.

#include <algorithm>

#include "foundation/collections/ListQueries.h"
#include "foundation/collections/RandomChoice.h"
#include "military/camp/EnemyCamp.h"
#include "military/garrison/GarrisonManager.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

constexpr int MAX_TYPES_PER_CAMP = 3;
/// Camps with a budget above this have no token stacks.
constexpr int LARGE_CAMP_BUDGET = 80;
constexpr int LARGE_CAMP_MIN_STACK = 10;
constexpr int MAX_DRAWN_FIRST_STRIKERS = 200;
/// Islands above this size are previewed with a second boss, one that a somewhat smaller island could have.
constexpr int SECOND_BOSS_ISLAND_SIZE = 17;
constexpr int SECOND_BOSS_SIZE_DROP = 4;
constexpr int SECOND_BOSS_MAX_SIZE = 32;

const std::vector<const UnitData*>& EnemyTypes() {
    return GarrisonManager::Instance()->EnemyUnits();
}

const UnitData* StrongestBoss(EnumRegion region, int islandSize) {
    return LargestF(EnemyTypes(), &UnitData::CampCost,
                    [&](const UnitData* type) { return type->CanBeBossForIsland(region, islandSize); });
}

/// From 1 to `most`, both included, and 1 when there is nothing to choose from.
int DrawUpTo(int most) {
    return 1 + RandomGenerator::Range(0, std::max(1, most));
}

int Affordable(int budget, const UnitData& type) {
    return type.CampCost == 0 ? 0 : budget / type.CampCost;
}

std::vector<const UnitData*> DrawTypes(EnumRegion region, int islandSize, int budget, bool withBoss) {
    std::vector<const UnitData*> types = WhereF(
        EnemyTypes(), [&](const UnitData* type) { return type->CanBeInCamp(region, islandSize, budget, withBoss); });
    Shuffle(types);
    const int candidates = static_cast<int>(types.size());
    const int taken = std::min(candidates, DrawUpTo(std::min(candidates, MAX_TYPES_PER_CAMP)));
    types.resize(static_cast<std::size_t>(taken));
    return types;
}

std::vector<UnitStorageItem> DrawStacks(const std::vector<const UnitData*>& types, int budget) {
    const int minimum = budget > LARGE_CAMP_BUDGET ? LARGE_CAMP_MIN_STACK : 0;
    std::vector<UnitStorageItem> stacks;
    for (const UnitData* type : types) {
        int count = std::max(minimum, DrawUpTo(Affordable(budget, *type)));
        if (type->FirstStrike) count = std::min(count, MAX_DRAWN_FIRST_STRIKERS);
        stacks.emplace_back(type->Identifier(), count);
        budget -= type->Strength(count);
    }
    if (budget < 1) return stacks;

    // Each of these stacks gets the whole leftover, so a camp is usually stronger than its budget.
    for (UnitStorageItem& stack : stacks) {
        if (stack.Data()->FirstStrike && &stack != &stacks.back()) continue;
        stack.Count = Saturate(std::int64_t{stack.Count} + std::max(1, Affordable(budget, *stack.Data())));
    }
    return stacks;
}

}  // namespace

void EnemyCamp::GenerateUnits(EnumRegion region, int islandSize, int totalCount, bool withBoss) {
    Units = DrawStacks(DrawTypes(region, islandSize, totalCount, withBoss), totalCount);
    std::ranges::stable_sort(Units, {}, [](const UnitStorageItem& stack) { return stack.Data()->DefensePriority; });
    if (withBoss) AddBoss(region, islandSize);
    UpdateLootValue();
    Tier = HighestUnitTier();
    UpdateBuildingSprite();
}

void EnemyCamp::AddBoss(EnumRegion region, int islandSize) {
    if (const UnitData* boss = StrongestBoss(region, islandSize)) {
        Units.emplace_back(boss->Identifier(), 1);
        UpdateLootValue();
    }
    UpdateBuildingSprite();
}

void EnemyCamp::Reinforce(int increaseBy) {
    for (UnitStorageItem& stack : Units) {
        if (!stack.Data()->IsBoss) stack.Count = Saturate(std::int64_t{stack.Count} + increaseBy);
    }
    UpdateLootValue();
}

std::vector<const UnitData*> EnemyCamp::UnitsOnIsland(EnumRegion region, int islandSize) {
    std::vector<const UnitData*> types =
        WhereF(EnemyTypes(), [&](const UnitData* type) { return type->CanBeOnIsland(region, islandSize); });
    std::ranges::stable_sort(types, {},
                             [](const UnitData* type) { return std::pair(type->CampCost, type->DefensePriority); });

    const auto addBoss = [&](int size) {
        if (const UnitData* boss = StrongestBoss(region, size)) types.push_back(boss);
    };
    if (islandSize > SECOND_BOSS_ISLAND_SIZE)
        addBoss(std::min(islandSize - SECOND_BOSS_SIZE_DROP, SECOND_BOSS_MAX_SIZE));
    addBoss(islandSize);
    return types;
}

}  // namespace rz
