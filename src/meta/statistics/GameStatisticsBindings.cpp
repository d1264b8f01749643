// One playthrough in the statistics dialog and on the shared picture.

#include <algorithm>

#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/content/ResearchData.h"
#include "economy/population/PopulationManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "meta/statistics/GameStatistics.h"
#include "meta/statistics/StatisticsTexts.h"
#include "military/units/UnitData.h"
#include "platform/system/Culture.h"
#include "world/map/RegionManager.h"
#include "world/ships/ShipData.h"

namespace rz {
namespace {

using StatisticsTexts::Duration;

// Stands in where a record has no value: a time not set, a palace not opened, no custodian, no
// challenge, no infinite research.
constexpr const char* NOTHING = "-";
constexpr int ICONS_PER_ROW = 4;
/// The unit lists share one column; the lesser ones are left out from this many rows on.
constexpr int UNIT_ROW_LIMIT = 14;

// A copy of a counter's entries, which can be sorted or changed, as ShowSeafaring does, without
// touching the record.
template <class K>
using Entries = std::vector<std::pair<K, int>>;

/// The entries that pass the filter, by rank; ties keep the counter's order.
template <class K, class Rank = std::identity>
Entries<K> Sorted(const Dictionary<K, int>& counts, Rank rank = {},
                  std::type_identity_t<std::function<bool(K)>> isShown = {}) {
    Entries<K> entries;
    // A filter left out is an empty std::function and lets everything through. Filtering comes
    // before sorting, so a rank may rely on what the filter has ruled out.
    for (const auto& [key, count] : counts) {
        if (!isShown || isShown(key)) entries.emplace_back(key, count);
    }
    // Without a rank the keys themselves are compared; a pair compares by its first part, then by
    // its second.
    std::ranges::stable_sort(entries, {}, [&](const auto& entry) { return rank(entry.first); });
    return entries;
}

// The pairs hold ints, so a Tally is converted at the call and can stand beside plain int fields.
// The name is that of the child node that gets the text.
void ShowNumbers(LiveBindingNode& node, std::initializer_list<std::pair<const char*, int>> numbers) {
    for (const auto& [name, value] : numbers) node.UpdateString(Helper::IntToTextWithSeparators(value), name);
}

/// A total, and below it an icon with a count for each entry.
template <class K, class IconOf>
void ShowCounts(LiveBindingNode& node, int total, const Entries<K>& entries, IconOf iconOf) {
    // The total is passed in because the entries may be filtered: it can be higher than the sum of
    // the icons below it.
    node.UpdateString(Helper::IntToTextWithSeparators(total));
    node.UpdateList(entries, [&](LiveBindingNode& row, const std::pair<K, int>& entry) {
        UIHelper::UpdateMultiIcon(row, iconOf(entry.first))
            .UpdateString(Helper::IntToTextWithUnits(entry.second), "Text");
    });
}

// The result may be null, so a caller that dereferences it needs a filter such as IsTierAvailable
// or hasTier first.
const PopulationTierData* TierRecord(EnumPopulation tier) {
    return PopulationManager::Instance()->GetPopulationTierData(tier);
}

bool IsTierAvailable(EnumPopulation tier) {
    return TierRecord(tier) && TierRecord(tier)->Available();
}

std::string TimeText(const std::optional<DateTime>& time) {
    return time ? Culture::ShortDate(*time) + " " + Culture::ShortTime(*time) : NOTHING;
}

// Sorts the translated names by the culture's rules, so the order follows the displayed text and
// not the enum.
std::string CustodianNames(const HashSet<EnumCustodian>& custodians) {
    std::vector<std::string> names = SelectF(custodians, EnumAscensionPerkMethods::DisplayName);
    std::ranges::stable_sort(names,
                             [](const std::string& a, const std::string& b) { return Culture::Compare(a, b) < 0; });
    return names.empty() ? NOTHING : Join(names, ", ");
}

void ShowIslands(LiveBindingNode& node, const GameStatistics& record) {
    using Kind = std::pair<EnumRegion, int>;
    // The name serves twice: it takes the region's total as text and the sizes as its list.
    // Islands of a region not named here would not be shown.
    for (const auto& [region, name] : {std::pair(EnumRegion::Normal, "NormalIslandsDiscovered"),
                                       std::pair(EnumRegion::Southern, "SouthernIslandsDiscovered"),
                                       std::pair(EnumRegion::Northern, "NorthernIslandsDiscovered")}) {
        const Entries<Kind> sizes =
            Sorted(record.DiscoveredIslands, {}, [wanted = region](Kind kind) { return kind.first == wanted; });
        // With 3 normal islands of width 4 and 2 of width 6, the total reads 5, and the rows show
        // 4 with a count of 3 and 6 with a count of 2. The region is the same throughout, so the
        // default rank orders the sizes by width.
        ShowNumbers(node, {{name, SumF(sizes, &std::pair<Kind, int>::second)}});
        node.T(name).UpdateList(sizes, [](LiveBindingNode& row, const std::pair<Kind, int>& entry) {
            row.UpdateString(entry.first.second, "ModifierText")
                .UpdateString(Helper::IntToTextWithUnits(entry.second), "Text");
        });
    }
    ShowNumbers(node, {{"IslandsHandedOver", record.IslandsHandedOver},
                       {"IslandsHandedOverForFavor", record.IslandsHandedOverForFavor},
                       {"LargestIslandStorage", record.LargestIslandStorage},
                       {"LargestGarrison", record.LargestGarrison}});
}

// The favor and gold totals are summed from their parts at this moment and not stored, so they
// cannot drift apart.
void ShowIncome(LiveBindingNode& node, const GameStatistics& record) {
    ShowNumbers(node, {{"GoodsProduced", record.GoodsByBuildings.TotalCount()},
                       {"CartographyGained", record.CartographyGained},
                       {"FavorTotal", record.FavorTotal()},
                       {"FavorByPopulation", record.FavorByPopulation},
                       {"FavorByIslandHandover", record.FavorByIslandHandover},
                       {"FavorByBuildings", record.FavorByBuildings},
                       {"GoldTotal", record.GoldTotal()},
                       {"GoldByPopulation", record.GoldByPopulation},
                       {"GoldByLoot", record.GoldByLoot},
                       {"GoldByIslandHandover", record.GoldByIslandHandover},
                       {"GoldByBuilding", record.GoldByBuilding},
                       {"GoldByTrade", record.GoldByTrade}});
}

void ShowBattles(LiveBindingNode& node, const GameStatistics& record) {
    ShowNumbers(node, {{"BattleCount", record.BattleCount()},
                       {"BattleLostCount", record.BattleLostCount},
                       {"BattleWinCount", record.BattleWinCount}});

    // Grows over the calls below, so their order decides what gets left out. With 9 defeated and
    // 30 trained kinds the count is 3 + 8 = 11; 6 bribed kinds make it 13, below 14 and shown; 1
    // purchased kind makes it 14, and that list is hidden.
    int rows = 0;
    const auto showUnits = [&](const char* name, const CountDictionary<EnumUnit>& units) {
        const auto unlockOrder = [](EnumUnit unit) { return EnumUnitExtension::Data(unit)->UnlockOrderValue; };
        ShowCounts(node.T(name), units.TotalCount(), Sorted(units, unlockOrder),
                   [](EnumUnit unit) { return MultiIcon{.Unit = unit}; });
        // Rounds up and counts kinds, not units: 9 kinds need (9 + 3) / 4 = 3 rows, however many
        // units they stand for.
        rows += (units.Count() + ICONS_PER_ROW - 1) / ICONS_PER_ROW;
    };
    showUnits("DefeatedOrcs", record.DefeatedOrcs);
    showUnits("TrainedUnits", record.TrainedUnits);
    showUnits("BribedOrcs", record.BribedOrcs);
    // Comes after showUnits so that the list's own rows are included. A hidden list keeps its rows
    // in the count, so once this one is hidden the purchased units are hidden too.
    node.UpdateBool(rows < UNIT_ROW_LIMIT, "BribedOrcs");
    showUnits("PurchasedUnits", record.PurchasedUnits);
    node.UpdateBool(rows < UNIT_ROW_LIMIT, "PurchasedUnits");
    showUnits("LostUnits", record.LostUnits);
}

void ShowResearch(LiveBindingNode& node, const GameStatistics& record) {
    ShowNumbers(node, {{"ResearchsCompleted", record.ResearchsCompleted},
                       {"InfiniteResearchsDone", record.InfiniteResearchsDone},
                       {"UsedCreativityNormal", record.UsedCreativityNormal.TotalCount()},
                       {"UsedCreativityHigher", record.UsedCreativityHigher.TotalCount()},
                       {"UsedCreativityInfinite", record.UsedCreativityInfinite.TotalCount()}});

    const EnumResearch best = record.ResearchWithHighestLevel;
    node.UpdateString(best == EnumResearch::None
                          ? NOTHING
                          : fmt::format("{} ({})", EnumResearchExtensions::Data(best)->DisplayName(),
                                        record.InfiniteResearchHighestLevel),
                      "ResearchWithHighestLevel");
    // The filter hides icons only; the creativity of tiers not available stays in the total. It
    // also makes sure that the icon function finds a tier record.
    ShowCounts(node.T("Creativity"), record.Creativity.TotalCount(), Sorted(record.Creativity, {}, IsTierAvailable),
               [](EnumPopulation tier) {
                   return MultiIcon{.Icon = EnumResourceExtensions::Icon(TierRecord(tier)->ProducedCreativity)};
               });
}

void ShowPopulation(LiveBindingNode& node, const GameStatistics& record) {
    const auto writeTier = [&](LiveBindingNode& row, const std::pair<EnumPopulation, int>& entry) {
        const auto [tier, maximum] = entry;
        // The values are passed as current number, maximum and time reached; the placeholders of
        // the translated text depend on this order.
        const std::string text = Trans::TranslateFormat(
            "Strings", "Statistics/PopulationValue", Helper::IntToTextWithSeparators(record.CurrentPopulation[tier]),
            Helper::IntToTextWithSeparators(maximum), Duration(record.ReachedPopulation.GetValueOrDefault(tier)));
        UIHelper::UpdateMultiIcon(row, {.Icon = TierRecord(tier)->Icon()})
            .UpdateString("", "Caption")
            .UpdateString(text);
    };
    node.UpdateList(Sorted(record.MaximumPopulation, {}, IsTierAvailable), writeTier, "Population");
}

void ShowConstruction(LiveBindingNode& node, const GameStatistics& record) {
    using Kind = std::pair<EnumPopulation, EnumRegion>;
    // Groups the buildings by region and orders them by tier number inside it. The tier record is
    // not tested here because hasTier has already removed keys without one.
    const auto rank = [](Kind kind) { return std::pair(kind.second, TierRecord(kind.first)->Tier); };
    const auto icon = [](Kind kind) {
        const PopulationTierData& tier = *TierRecord(kind.first);
        if (kind.second != EnumRegion::Northern) return MultiIcon{.BuildingIcon = tier.GenericBuildingIcon};
        // All northern buildings look alike, so the tier is told by its portrait.
        return MultiIcon{.BuildingIcon = RegionManager::GetRegionData(EnumRegion::Northern)->GenericBuildingIcon,
                         .ModifierIcon = tier.Available() ? tier.Icon() : nullptr};
    };
    // Asks for a record, not for availability as the other tier lists do, so buildings of a tier
    // not available are still listed; a northern one then has no portrait.
    const auto hasTier = [](Kind kind) { return TierRecord(kind.first) != nullptr; };
    ShowCounts(node.T("ConstructedBuildings"), record.ConstructedBuildingsTotal(),
               Sorted(record.ConstructedBuildings, rank, hasTier), icon);

    ShowNumbers(node, {{"DemolishedBuildings", record.DemolishedBuildings},
                       {"RelocatedBuildings", record.RelocatedBuildings},
                       {"TreesPlanted", record.TreesPlanted},
                       {"TotalTaps", record.TotalTaps}});
    ShowCounts(node.T("GoodsByTaps"), record.GoodsByTaps.TotalCount(), Sorted(record.GoodsByTaps),
               [](EnumResource good) { return MultiIcon{.Icon = EnumResourceExtensions::Icon(good)}; });
}

void ShowSeafaring(LiveBindingNode& node, const GameStatistics& record) {
    // Sales at the cargo post count as ordinary sales.
    Entries<EnumTradeType> trades =
        Sorted(record.AcceptedTrades, {}, [](EnumTradeType type) { return type != EnumTradeType::GoodToCoinCargo; });
    for (auto& [type, count] : trades) {
        // With 5 ordinary sales and 3 at the cargo post the icon shows 8. The entry is a copy, so
        // the record keeps the two apart.
        if (type == EnumTradeType::GoodToCoin)
            count = Tally::Sum(count, record.AcceptedTrades[EnumTradeType::GoodToCoinCargo]);
    }
    ShowCounts(node.T("AcceptedTrades"), record.AcceptedTrades.TotalCount(), trades,
               [](EnumTradeType type) { return MultiIcon{.Icon = EnumTradeTypeExtensions::Icon(type)}; });
    ShowCounts(node.T("Ships"), record.Ships.TotalCount(), Sorted(record.Ships),
               [](EnumShip ship) { return MultiIcon{.Icon = EnumShipExtensions::Data(ship)->Icon}; });

    ShowNumbers(node, {{"ShipsOnRoute", record.ShipsOnRoute},
                       {"RouteCount", record.RouteCount()},
                       {"RouteSimpleCount", record.RouteSimpleCount},
                       {"RouteComplexCount", record.RouteComplexCount},
                       {"ShipsMoved", record.ShipsMoved},
                       {"ShipsMoveReversed", record.ShipsMoveReversed},
                       {"ShipsSinked", record.ShipsSinked}});
}

}  // namespace

// UpdateRunStatistics also calls this, once for each row of its table, so a name added here
// reaches the table as well.
void GameStatistics::UpdateGeneralLiveBindings(LiveBindingNode& node) const {
    const auto palaceOpened = [this](EnumRegion region) {
        // A null pointer means no entry, which keeps a palace not opened apart from one opened at
        // tick 0.
        const int* tick = PalaceOpenedTick.Find(region);
        return tick ? Duration(*tick) : NOTHING;
    };
    node.UpdateString(TimeText(GameStarted), "GameStarted")
        .UpdateString(TimeText(GameFinished), "GameFinished")
        .UpdateString(Duration(TotalTicks()), "TotalTime")
        .UpdateString(Duration(IngameTicks), "IngameTime")
        .UpdateString(Duration(OfflineTicks), "OfflineTime")
        .UpdateString(palaceOpened(EnumRegion::Normal), "PalaceOpenedTimestampNormal")
        .UpdateString(palaceOpened(EnumRegion::Southern), "PalaceOpenedTimestampSouthern")
        .UpdateString(Trans::TranslateFormat("Strings", "Statistics/Custodians", CustodianNames(Custodians)),
                      "Custodians")
        .UpdateString(Challenge == EnumChallenge::None ? NOTHING : EnumChallengeMethods::DisplayName(Challenge),
                      "Challenge");
    StatisticsTexts::ShowDifficulty(node.T("Difficulty"), Difficulty);
}

// The parts share one node, so a name used in one of them must not be used in another with a
// different meaning. Their order does not matter.
void GameStatistics::UpdateLiveBindings(LiveBindingNode& node) {
    UpdateGeneralLiveBindings(node);
    ShowIslands(node, *this);
    ShowIncome(node, *this);
    ShowBattles(node, *this);
    ShowResearch(node, *this);
    ShowPopulation(node, *this);
    ShowConstruction(node, *this);
    ShowSeafaring(node, *this);
}

}  // namespace rz
