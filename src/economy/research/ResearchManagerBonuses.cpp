/*
 * Turns the finished researches into the numbers and display texts that other code asks for.
 * Bonuses are read through ValueIfResearched(), either for a single key or summed over a list from
 * EnumResearchExtensions by ComputeBonus(), so a research takes part in a sum by being in its
 * list. TaxBonus() and CreativityBonus() keep their results in caches, and a hit does not look at
 * the researches again, so an entry has to be dropped when a research that feeds it changes.
 */
#include "economy/research/ResearchManager.h"

#include <fmt/format.h>

#include <cstdint>

#include "core/content/PopulationTierData.h"
#include "economy/population/PopulationManager.h"
#include "foundation/collections/ListQueries.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

namespace Lists = EnumResearchExtensions;

float PercentToFactor(int percent) {
    return 1 + static_cast<float>(percent) / 100;
}

/// What any tier builds with, apart from coin.
std::vector<EnumResource> AllBuildingMaterials() {
    std::vector<EnumResource> materials;
    for (const PopulationTierData* tier : PopulationManager::Instance()->PopulationTierDatas) {
        for (const EnumResource material : tier->UsedMaterials) {
            if (material != EnumResource::Coin && !ContainsF(materials, material)) materials.push_back(material);
        }
    }
    return materials;
}

}  // namespace

// Yields `otherwise` for an unresearched key and also for one without an entry in ResearchData.
// Callers nest this fallback to let one research take the place of another.
int ResearchManager::ValueIfResearched(EnumResearch key, int otherwise) const {
    const rz::ResearchData* research = IsResearched(key) ? ResearchData.Find(key) : nullptr;
    return research ? research->Value() : otherwise;
}

int ResearchManager::ComputeBonus(std::span<const EnumResearch> researches) const {
    // Summed in 64 bits and clamped once at the end, so large values stop at the int limit instead
    // of wrapping.
    std::int64_t bonus = 0;
    for (const EnumResearch key : researches) bonus += ValueIfResearched(key);
    return Saturate(bonus);
}

int ResearchManager::StorageExpansion() const {
    return ComputeBonus(Lists::ExpandsStorage());
}

int ResearchManager::GarrisonExpansion() const {
    return ComputeBonus(Lists::ExpandsGarrison());
}

int ResearchManager::BribeLimitBonus() const {
    return ComputeBonus(Lists::IncreasesBribeLimit());
}

int ResearchManager::ArmySizeBonus(bool isBossCamp) const {
    const int againstBosses = isBossCamp ? ValueIfResearched(EnumResearch::ArmySizeBoss) : 0;
    return Saturate(std::int64_t{ComputeBonus(Lists::IncreasesArmySize())} + againstBosses);
}

// The x3 research replaces x2 and does not multiply with it: with both done the value of x3
// counts, with neither the neutral factor 1.
int ResearchManager::SupporterLimitFactor() const {
    return ValueIfResearched(EnumResearch::SupportLimitx3, ValueIfResearched(EnumResearch::SupportLimitx2, 1));
}

int ResearchManager::IslandSlotBonus(bool applyRegionBonus) const {
    std::int64_t slots = ComputeBonus(Lists::IncreasesIslandSlots());
    if (applyRegionBonus && IsResearched(EnumResearch::RegionSouthern)) ++slots;
    if (applyRegionBonus && IsResearched(EnumResearch::RegionNorthern)) ++slots;
    return Saturate(slots);
}

int ResearchManager::IslandMaxSizeBonus() const {
    return ComputeBonus(Lists::IncreasesMaxIslandSize());
}

int ResearchManager::BattleDurationBonus() const {
    // The researches are worth minutes, the result is in seconds: a sum of 5 gives 300.
    return Saturate(std::int64_t{ComputeBonus(Lists::ReducesBattleDuration())} * 60);
}

float ResearchManager::DiscoverySpeedBonus() const {
    return PercentToFactor(ComputeBonus(Lists::IncreasesDiscoverySpeed()));
}

float ResearchManager::ShipSpeedBonus() const {
    return PercentToFactor(ComputeBonus(Lists::IncreasesShipSpeed()));
}

int ResearchManager::CoinTaxBonus() const {
    return ComputeBonus(Lists::IncreasesTax());
}

Rational ResearchManager::TaxBonus(const PopulationTierData* tier) const {
    CachedTaxBonus& cached = TaxBonusCache[tier->Population];
    // The entry is looked up by population but holds good only for the tier object it was computed
    // for; another object for the same population replaces it.
    if (cached.Tier == tier) return cached.Bonus;
    // Coin tax counts only for a tier that produces coin. With 10 from it and 20 from the tier's
    // own research the bonus becomes 130/100, kept as a fraction.
    const std::int64_t onCoin = tier->ProducedResource == EnumResource::Coin ? CoinTaxBonus() : 0;
    cached.Bonus = {100 + onCoin + ValueIfResearched(Lists::IncreasesPopulationProduction(tier->Population)), 100};
    cached.Tier = tier;
    return cached.Bonus;
}

int ResearchManager::GenericCreativityBonus() const {
    return ValueIfResearched(EnumResearch::CreativityInfinite);
}

float ResearchManager::CreativityBonus(EnumPopulation p) const {
    std::optional<float>& cached = CreativityBonusCache[p];
    if (cached) return *cached;
    // The two percentages are added, not multiplied: 50 and 20 give 1.7. The 64-bit operand widens
    // the whole sum.
    const std::int64_t own = ValueIfResearched(Lists::IncreasesCreativity(p));
    cached = static_cast<float>(100 + own + GenericCreativityBonus()) / 100;
    return *cached;
}

int ResearchManager::MaxKontorLevel(EnumRegion region) const {
    int level = 0;
    // An unresearched entry passes the level on unchanged, so the last researched one in list
    // order wins, even over a higher one before it. The list therefore has to run from the lowest
    // level to the highest.
    for (const EnumResearch key : Lists::MaxKontorLevel(region)) level = ValueIfResearched(key, level);
    return level;
}

int ResearchManager::TapDamageMultiplier() const {
    return ValueIfResearched(EnumResearch::TapDamagex3, ValueIfResearched(EnumResearch::TapDamagex2, 1));
}

float ResearchManager::MakeMultiplier(EnumResearch key) {
    return PercentToFactor(GetResearchData(key)->Value());
}

int ResearchManager::ApplyMultiplier(int value, EnumResearch key) const {
    // Rounds up: 10 with 25 percent gives 12.5 and thus 13.
    return IsResearched(key) ? CeilToInt(MakeMultiplier(key) * static_cast<float>(value)) : value;
}

EnumResource ResearchManager::ResourceReductionResource(EnumResearch key) {
    switch (key) {
        case EnumResearch::ReducedBuildCostHomesteaders:
        case EnumResearch::ReducedMaterialCostApprentices: return EnumResource::Wood;
        case EnumResearch::ReducedMaterialCostHomesteaders: return EnumResource::Plank;
        case EnumResearch::ReducedMaterialCostColonists: return EnumResource::Limestone;
        case EnumResearch::ReducedMaterialCostTownsmen: return EnumResource::Mortar;
        case EnumResearch::ReducedMaterialCostMerchants:
        case EnumResearch::ReducedMaterialCostWorkers: return EnumResource::Brick;
        case EnumResearch::ReducedMaterialCostRovodazer:
        case EnumResearch::ReducedMaterialCostArchmages: return EnumResource::Marble;
        case EnumResearch::ReducedMaterialCostFarmers: return EnumResource::Fiber;
        case EnumResearch::ReducedMaterialCostAdepts: return EnumResource::Basalt;
        // Each key not listed above counts as a coin reduction, and BuildCoinCostReduction()
        // selects by that. A new research that cheapens a material needs its own case, or it would
        // lower the coin cost instead.
        default: return EnumResource::Coin;
    }
}

int ResearchManager::BuildCoinCostReduction() const {
    return -ComputeBonus(WhereF(Lists::ReducesBuildCost(),
                                [](EnumResearch key) { return ResourceReductionResource(key) == EnumResource::Coin; }));
}

CountDictionary<EnumResource> ResearchManager::BuildCostReduction() const {
    CountDictionary<EnumResource> changes;
    for (const EnumResearch key : Lists::ReducesBuildCost()) {
        // Reductions are negative and add up per resource: 5 from ReducedBuildCostHomesteaders and
        // 10 from ReducedMaterialCostApprentices make -15 for Wood.
        changes.Inc(ResourceReductionResource(key), -ValueIfResearched(key));
    }
    for (const EnumResearch key : Lists::ReducesMaterialCost()) {
        const int reduction = ValueIfResearched(key);
        if (key != EnumResearch::ReducedMaterialCostInfinite) {
            changes.Inc(ResourceReductionResource(key), -reduction);
        } else if (reduction != 0) {
            // This research has no single material, and ResourceReductionResource() would put it
            // under Coin, so it is spread over all materials here.
            for (const EnumResource material : AllBuildingMaterials()) changes.Inc(material, -reduction);
        }
    }
    return changes;
}

// Gives the total of the category the key belongs to, not the share of this one research. The
// first match decides, and a key that matches nothing gives an empty text, which the dialog takes
// as no bonus.
std::string ResearchManager::BonusFromResearchCategory(EnumResearch key) const {
    const auto isIn = [key](const std::vector<EnumResearch>& kind) { return ContainsF(kind, key); };
    for (const auto* kind : {&Lists::ExpandsStorage(), &Lists::ExpandsGarrison(), &Lists::IncreasesBribeLimit(),
                             &Lists::IncreasesArmySize(), &Lists::IncreasesMaxIslandSize()}) {
        if (isIn(*kind)) return fmt::format("+{}", ComputeBonus(*kind));
    }
    for (const auto* kind : {&Lists::IncreasesDiscoverySpeed(), &Lists::IncreasesShipSpeed(), &Lists::IncreasesTax()}) {
        if (isIn(*kind)) return fmt::format("+{}%", ComputeBonus(*kind));
    }
    if (isIn(Lists::ReducesBattleDuration())) return fmt::format("-{}m", BattleDurationBonus() / 60);
    if (isIn(Lists::IncreasesIslandSlots())) return fmt::format("+{}", IslandSlotBonus());
    if (key == EnumResearch::CreativityInfinite) return fmt::format("+{}%", GenericCreativityBonus());
    if (key == EnumResearch::ReducedMaterialCostInfinite) return std::to_string(ValueIfResearched(key));
    if (isIn(Lists::ReducesBuildCost()) && ResourceReductionResource(key) == EnumResource::Coin) {
        return std::to_string(BuildCoinCostReduction());
    }
    return {};
}

}  // namespace rz
