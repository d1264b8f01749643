/*
 * Answers the rule questions about one unit record: when it strikes, whether the player may train
 * or hire it, what a bribe costs and where it may be placed. The unlock checks are nested, from
 * IsAvailable() through BarracksUnlocked() to MercenariesUnlocked(), so a condition added to an
 * inner one also binds the outer ones. The placement checks all rest on the single entry that
 * RequirementsForIsland() picks.
 */
#include "military/units/UnitData.h"

#include <algorithm>

#include "core/content/PopulationTierData.h"
#include "core/islands/IslandManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "meta/ascension/AscensionManager.h"

namespace rz {

bool UnitData::AttacksAt(EnumAttackStage stage) const {
    switch (stage) {
        case EnumAttackStage::FirstStrike: return FirstStrike;
        case EnumAttackStage::NormalStrike: return NormalStrike;
        case EnumAttackStage::LastStrike: return LastStrike;
        default: return false;
    }
}

bool UnitData::IsAvailable() const {
    return IsAvailableForPlayer && UnlockPopulation != EnumPopulation::None &&
           EnumPopulationExtensions::Data(UnlockPopulation)->Available() &&
           (UnlockCustodian == EnumCustodian::None || AscensionManager::Has(UnlockCustodian));
}

bool UnitData::BarracksUnlocked() const {
    if (!IsAvailable()) return false;
    if (UnlockBuilding && IslandManager::Instance()->BuildingCounts[UnlockBuilding] < 1) return false;
    // Ranged militia alone has a further condition, the Farmers tier.
    return Key != EnumUnit::RangedMilitia || PopulationManager::Instance()->PopulationUnlocked(EnumPopulation::Farmers);
}

bool UnitData::MercenariesUnlocked() const {
    return HasMercenaries && ResearchManager::Instance()->IsResearched(EnumResearch::Mercenaries) && BarracksUnlocked();
}

std::vector<ResourceItem> UnitData::BribeCost() const {
    std::vector<ResourceItem> cost = Cost;
    if (AscensionManager::Has(EnumCustodian::BetterBribery)) {
        // Halving rounds down but never makes an item free: 5 becomes 2, and 1 stays 1.
        for (ResourceItem& item : cost) item.Amount = std::max(1, item.Amount / 2);
    }
    return cost;
}

CampRequirement UnitData::RequirementsForIsland(EnumRegion region) const {
    // The region's own entry replaces the general one entirely; their limits are not combined.
    // Searching from the back lets the last of several entries for a region win.
    for (const EnumRegion wanted : {region, EnumRegion::None}) {
        const auto found = std::find_if(CampRequirements.rbegin(), CampRequirements.rend(),
                                        [&](const CampRequirement& entry) { return entry.Region == wanted; });
        if (found != CampRequirements.rend()) return *found;
    }
    // The flag is needed because the other defaults would allow everything: minimums of 0, and
    // maximums of 0 that mean no limit.
    return {.IsNotAvailableInThisRegion = true};
}

bool UnitData::CanBeInCamp(EnumRegion region, int islandSize, int totalCount, bool hasBoss) const {
    // Bosses are turned away here whatever their entry says; they are placed through
    // CanBeBossForIsland().
    return !IsBoss && RequirementsForIsland(region).CanBeInCamp(islandSize, totalCount, hasBoss);
}

bool UnitData::CanBeOnIsland(EnumRegion region, int islandSize) const {
    return !IsBoss && RequirementsForIsland(region).CanBeOnIsland(islandSize);
}

bool UnitData::CanBeBossForIsland(EnumRegion region, int islandSize) const {
    return IsBoss && RequirementsForIsland(region).CanBeBossForIsland(islandSize);
}

}  // namespace rz
