/*
 * Answers what a building costs, where it may stand and whether the player may build it now. The
 * record holds only authored values; challenges, research, population and the active island are
 * read from their managers on each call, so answers can change between calls and nothing is cached
 * here. CanBeBuildOnCurrentIsland joins the checks for island and progress, while
 * CanBeBuildOnField judges a single field, so a placement has to pass both. Neither looks at
 * whether the cost can be paid.
 */
#include "core/content/GameEntityData.h"

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/production/Upgrade.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/ListQueries.h"
#include "meta/ascension/AscensionManager.h"
#include "military/camp/EnemyCamp.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

/// The challenge of massive construction trades coin for materials.
constexpr float MASSIVE_COIN_FACTOR = 0.25f;
constexpr float MASSIVE_MATERIAL_FACTOR = 4;

// A raw cost of 100 coin becomes 25, and 10 of any other resource become 40.
float MassiveFactor(EnumResource resource) {
    return resource == EnumResource::Coin ? MASSIVE_COIN_FACTOR : MASSIVE_MATERIAL_FACTOR;
}

const Island& ActiveIsland() {
    return Required(IslandManager::CurrentIsland(), "active island");
}

}  // namespace

std::vector<ResourceItem> GameEntityData::Cost() const {
    const bool isMassive = AscensionManager::Has(EnumChallenge::MassiveConstruction);
    const CountDictionary<EnumResource> reduction = ResearchManager::Instance()->BuildCostReduction();

    std::vector<ResourceItem> cost;
    for (const auto& [resource, rawAmount] : RawCost) {
        const float factor = isMassive ? MassiveFactor(resource) : 1;
        // The reduction is added, so it has to be negative to make a building cheaper. It comes
        // after the challenge factor and is not scaled by it: raw 10 times 4 with a reduction of
        // -3 gives 37, not 28. The sum is taken in 64 bits so that it cannot overflow before
        // Saturate brings it back to int.
        const int amount =
            Saturate(std::int64_t{RoundToInt(static_cast<float>(rawAmount) * factor)} + reduction[resource]);
        if (amount > 0) cost.push_back({resource, amount});
    }
    return cost;
}

int GameEntityData::TotalCostAmount() const {
    return SumF(Cost(), &ResourceItem::Amount);
}

bool GameEntityData::CanBeBuildOnField(const GridField* field) const {
    if (!field || !field->IsUnlocked) return false;
    // Mountain fields are checked against one flag, all others against the opposite one. A record
    // with both flags set fits no field.
    if (field->Type == EnumTileType::Mountain ? IsNotBuiltOnMountain : IsOnlyBuiltOnMountain) return false;

    const bool needsSpecialSpot =
        IsBuiltOnBeach || IsBuiltOnRiver || IsBuiltOnDeposit || IsOnlyBuildableNearOcean || IsOnlyBuildableNearRiver;
    if (!needsSpecialSpot) return field->IsBuildableGrass();

    const bool isByTheWater =
        (IsOnlyBuildableNearOcean && field->IsNextToOcean()) || (IsOnlyBuildableNearRiver && field->IsNextToRiver());
    // The spots are alternatives, and one match is enough: a building with both IsBuiltOnBeach and
    // IsOnlyBuildableNearOcean may stand on a beach or on buildable grass next to the ocean.
    return (IsBuiltOnBeach && field->IsBeach()) || (IsBuiltOnRiver && field->IsRiverBuildSpot()) ||
           (IsBuiltOnDeposit && field->DepositType == NeededDeposit) || (isByTheWater && field->IsBuildableGrass());
}

bool GameEntityData::CanBeBuildOnCurrentIsland() const {
    return IsAvailable() && FertilityAvailable() && DepositAvailable() && !IsOnLimit() && !IsOnRegionLimit() &&
           IsUnlocked() && IsUnlockedByAddon();
}

bool GameEntityData::IsAvailable() const {
    const bool lacksCustodian = IsUnlockedByCustodian() && !AscensionManager::Has(UnlockCustodian);
    const bool isLockedByChallenge =
        LockedWithChallenge != EnumChallenge::None && AscensionManager::Has(LockedWithChallenge);
    return IsBuildable && !lacksCustodian && !isLockedByChallenge;
}

bool GameEntityData::IsUnlocked() const {
    // The first condition that is set decides alone. With a custodian, the research and the
    // population are not looked at; with a research, UnlockAmount is ignored.
    if (IsUnlockedByCustodian()) return AscensionManager::Has(UnlockCustodian);
    if (IsUnlockedByResearch()) return ResearchManager::Instance()->IsResearched(UnlockResearch);
    return PopulationManager::Instance()->MaxPopulation(UnlockTier) >= UnlockAmount;
}

bool GameEntityData::IsUnlockedByAddon() const {
    return EnumPopulationExtensions::HasContent(UnlockTier);
}

bool GameEntityData::FertilityAvailable() const {
    // The test for a need comes first, so a building without one passes even when no island is
    // active.
    return !NeedFertility() || ActiveIsland().HasFertility(NeededFertility);
}

bool GameEntityData::DepositAvailable() const {
    return NeededDeposit == EnumDeposit::None || ActiveIsland().HasDeposit(NeededDeposit);
}

int GameEntityData::RemainingLimit() const {
    // Falls below zero when more buildings of the group stand than the limit allows: 1 - 2 gives
    // -1. IsOnLimit therefore tests for <= 0.
    return LimitPerIsland - ActiveIsland().BuildingCountOfLimitGroup(LimitGroup);
}

int GameEntityData::RemainingRegionLimit() const {
    // Counts in the region of the active island, not in the record's own Region.
    return LimitPerRegion -
           IslandManager::Instance()->BuildingCountOfRegionLimitGroup(ActiveIsland().Region(), LimitGroup);
}

const GameEntityData* GameEntityData::UpgradesTo() const {
    const Upgrade* upgrade = Prefab ? Prefab.Prototype().Find<Upgrade>() : nullptr;
    return upgrade ? upgrade->UpgradesTo : nullptr;
}

bool GameEntityData::IsEnemyCamp() const {
    return Prefab && Prefab.Prototype().Find<EnemyCamp>() != nullptr;
}

int GameEntityData::PossibleUpgrades() const {
    const GameEntityData* next = UpgradesTo();
    // Counts steps, not buildings: in a chain of three records the first gives 2 and the last 0.
    // The recursion ends only at a record without an upgrade, so a chain must not lead back to
    // itself.
    return next ? 1 + next->PossibleUpgrades() : 0;
}

}  // namespace rz
