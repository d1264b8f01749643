/*
 * Gathers what the content makes, uses, emits, wants and offers into the sets of one Usage, then
 * walks the enums and reports the values that the sets lack. UsageOf must have gone through the
 * whole catalog before anything is judged, because the maker of a good and its user are usually
 * different records. The sets only grow, so the order of the records does not matter. Component
 * kinds are checked apart from this, straight on the entities' prototypes.
 */
#include <set>

#include "content-check/Rules.h"
#include "content-check/Work.h"
#include "economy/production/FishingPlacementHelper.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/IslandGatherer.h"
#include "economy/production/Monument.h"
#include "economy/production/Planter.h"
#include "economy/production/Portal.h"
#include "economy/production/Seeder.h"
#include "economy/production/Trading.h"
#include "economy/production/Upgrade.h"
#include "military/garrison/GarrisonExtension.h"
#include "ui/animation/BeeAnimation.h"
#include "ui/animation/WaterMillAnimator.h"
#include "world/trade/EnumTradeType.h"

namespace rz {
namespace {

/// Who makes and who wants what, over all records.
struct Usage {
    std::set<EnumResource> Made;
    std::set<EnumResource> Used;
    std::set<EnumFieldFlag> Emitted;
    // Heated is wanted from the start because neither Add records a building's need for heat; it
    // still has to be emitted by something.
    std::set<EnumFieldFlag> Wanted = {EnumFieldFlag::Heated};
    /// The flags that are markers of the game's own, laid by no emitter.
    std::set<EnumFieldFlag> Markers = {EnumFieldFlag::None, EnumFieldFlag::UsedByHarvester,
                                       EnumFieldFlag::BlockedByOversized};
    // None is put in beforehand here and in the next two sets, so that CheckAllIn does not ask for
    // content that offers None.
    std::set<EnumDeposit> Deposits = {EnumDeposit::None};
    std::set<EnumFertility> Fertilities = {EnumFertility::None};
    std::set<EnumTradeType> Trades = {EnumTradeType::None};

    // Only the kind of good counts, not the amount.
    void Use(const std::vector<ResourceItem>& items) {
        for (const ResourceItem item : items) Used.insert(item.Resource);
    }
    void Add(const GameEntityData& entity);
    void Add(const PopulationWantsData& needs);
};

void Usage::Add(const GameEntityData& entity) {
    const Work work = Work::Of(entity);
    Use(entity.RawCost);
    Use(work.Takes);
    for (const ResourceItem item : work.Yields) Made.insert(item.Resource);
    Emitted.insert(work.Emits.begin(), work.Emits.end());
    if (const auto* palace = ComponentOf<Monument>(entity)) Use(palace->RawUpgradeCost);
    if (const auto* post = ComponentOf<Trading>(entity)) Trades.insert(post->TradeType);
    // A flag of None does no harm in Wanted, since Markers holds None and CheckCoverage passes
    // over it.
    if (const auto* harvester = ComponentOf<Harvester>(entity)) Wanted.insert(harvester->DoubleProductionFlag);
    if (const auto* gatherer = ComponentOf<Gatherer>(entity)) {
        Wanted.insert({gatherer->DoubleProductionFlag, gatherer->DoubleGatherValueFlag});
        // A gatherer's BlockFlag joins the markers, which frees it from both flag checks, even if
        // something else wants or emits it.
        Markers.insert(gatherer->BlockFlag);
    }
}

void Usage::Add(const PopulationWantsData& needs) {
    for (const PopulationConsumptionData& need : needs.ConsumedResources) Used.insert(need.ConsumedResource);
    for (const PopulationEffectData& need : needs.Effects) Wanted.insert(need.Flag);
}

Usage UsageOf(const Catalog& catalog) {
    Usage usage;
    for (const GameEntityData* entity : catalog.Entities) usage.Add(*entity);
    for (const PopulationTierData* tier : catalog.Tiers) {
        usage.Add(tier->BasicNeeds);
        usage.Add(tier->LuxuryNeeds);
    }
    // Ships count as users only: a good that appears in nothing but a ship's cost is used, yet
    // still needs a maker.
    for (const ShipData* ship : catalog.Ships) {
        usage.Use(ship->BaseCost);
        usage.Use(ship->BuildCost);
    }
    for (const RegionData* region : catalog.Regions) {
        for (const RegionDepositData& offer : region->Deposits) usage.Deposits.insert(offer.Deposit);
        for (const RegionFertilityData& offer : region->Fertilities) usage.Fertilities.insert(offer.Fertility);
    }
    return usage;
}

template <NamedEnum E>
void CheckAllIn(const std::set<E>& found, std::string_view section, std::string_view problem, Problems& problems) {
    for (const E value : EnumValues<E>())
        Verdict(problems, section, value).Unless(found.contains(value), "{}", problem);
}

template <class... Components>
void CheckComponents(const Catalog& catalog, Problems& problems) {
    // The lambda takes its type as a template argument and has no parameter to deduce it from,
    // hence the explicit operator() in the fold below. The fold goes from left to right, so
    // problems appear in the order in which the caller lists the kinds.
    const auto check = [&]<class T>() {
        const auto hasIt = [](const GameEntityData* entity) {
            return entity->Prefab.Prototype().FindInTree<T>() != nullptr;
        };
        Verdict(problems, "Component", TypeName(typeid(T)))
            .Unless(std::ranges::any_of(catalog.Entities, hasIt), "no entity has it");
    };
    (check.template operator()<Components>(), ...);
}

}  // namespace

void CheckCoverage(const Catalog& catalog, Problems& problems) {
    const Usage usage = UsageOf(catalog);
    for (const EnumResource good : EnumValues<EnumResource>()) {
        // Global goods and unit proxies are left out, so they need neither a maker nor a user
        // here.
        if (!IsIslandGood(good)) continue;
        // One verdict serves both questions: a good that is neither made nor used gives two
        // problems, one that is made but not used gives one.
        const Verdict verdict(problems, "Good", good);
        verdict.Unless(usage.Made.contains(good), "nothing makes it");
        verdict.Unless(usage.Used.contains(good), "nothing uses it");
    }
    for (const EnumFieldFlag flag : EnumValues<EnumFieldFlag>()) {
        // This relies on the finished Usage, since gatherers add their BlockFlag to Markers while
        // the entities are read.
        if (usage.Markers.contains(flag)) continue;
        const Verdict verdict(problems, "Flag", flag);
        verdict.Unless(usage.Emitted.contains(flag), "nothing emits it");
        verdict.Unless(usage.Wanted.contains(flag), "nothing wants it");
    }
    CheckAllIn(usage.Deposits, "Deposit", "no region has it", problems);
    CheckAllIn(usage.Fertilities, "Fertility", "no region has it", problems);
    CheckAllIn(usage.Trades, "Trade", "no building offers it", problems);
    // The kinds whose absence no other rule would notice.
    CheckComponents<Planter, Seeder, IslandGatherer, Portal, Upgrade, GarrisonExtension, FishingPlacementHelper,
                    WaterMillAnimator, BeeAnimation>(catalog, problems);
}

}  // namespace rz
