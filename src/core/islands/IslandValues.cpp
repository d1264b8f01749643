/*
 * Counts what an island holds and turns the counts into the price of a sale. SellValues lists the
 * coins and ExemplarValues the favor, which rests on the map's width alone. Both lists go through
 * WithBonuses, and Total adds up the lines marked as counting. IsSellable decides separately
 * whether the island may be sold at all.
 */
#include <algorithm>

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/ResourceStorage.h"
#include "economy/population/Population.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/UnitStorage.h"
#include "platform/base/Numbers.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

constexpr int COINS_PER_FIELD = 2;
constexpr int COINS_PER_RIVER_FIELD = 3;
constexpr int COINS_PER_DEPOSIT = 25;
constexpr int COINS_PER_FERTILITY = 50;
// From here on the constants divide, and the division rounds down: one building, nine units or
// nineteen goods bring nothing.
constexpr int BUILDINGS_PER_COIN = 2;
constexpr int UNITS_PER_COIN = 10;
constexpr int GOODS_PER_COIN = 20;
constexpr int BETTER_HANDOVER_FACTOR = 4;

/// Favor doubles with every two cells of width between these sizes, and grows evenly beyond them.
constexpr int LARGEST_SIZE_WITHOUT_FAVOR = 10;
constexpr int LARGEST_DOUBLING_SIZE = 26;
constexpr int FAVOR_PER_FURTHER_CELL = 16;

// Total counts the fields that meet the predicate, Unlocked those among them that are unlocked.
// std::invoke accepts a member function such as &GridField::IsLand as well as a lambda.
template <class Predicate>
FieldTally TallyFields(const std::vector<GridField*>& fields, Predicate counts) {
    FieldTally tally;
    for (const GridField* field : fields) {
        if (!std::invoke(counts, field)) continue;
        ++tally.Total;
        if (field->IsUnlocked) ++tally.Unlocked;
    }
    return tally;
}

std::vector<IslandValueLine> WithBonuses(std::vector<IslandValueLine> lines) {
    // The factor is 64 bits wide so that the product does not overflow an int before Saturate
    // narrows it. Bonuses go on line by line, so the lines add up to exactly the total that is
    // paid.
    const std::int64_t factor = AscensionManager::Has(EnumCustodian::BetterHandover) ? BETTER_HANDOVER_FACTOR : 1;
    for (IslandValueLine& line : lines) {
        line.Value =
            Saturate(factor * ResearchManager::Instance()->ApplyMultiplier(line.Value, EnumResearch::IslandSellBoost));
    }
    return lines;
}

/// A line that counts once it is worth a coin.
IslandValueLine CoinLine(std::string text, int value) {
    // Decided on the value before bonuses, so a line worth nothing stays out whatever the bonuses
    // are.
    return {std::move(text), value, value > 0};
}

int Total(const std::vector<IslandValueLine>& lines) {
    return SumF(lines, &IslandValueLine::Value, &IslandValueLine::Counts);
}

}  // namespace

bool Island::IsConquered() const {
    // A single sector that is not conquered makes this false. An island without sectors counts as
    // conquered, as all_of is true for an empty range.
    return std::all_of(Sectors.begin(), Sectors.end(), [](const auto& entry) { return entry.second->IsConquered; });
}

FieldTally Island::UnlockedFieldCount() const {
    return TallyFields(GridList, &GridField::IsLand);
}

// River fields are land too and also appear in UnlockedFieldCount, so an unlocked one brings 2 + 3
// = 5 coins in all.
FieldTally Island::UnlockedRiverFieldCount() const {
    return TallyFields(GridList, [](const GridField* field) { return field->IsLand() && field->IsRiver; });
}

FieldTally Island::UnlockedDepositCount() const {
    return TallyFields(GridList, &GridField::IsDeposit);
}

// Collected on the first call and kept in _DepositTypes, in the order the deposits appear in the
// grid. An empty result is kept too, so an island without deposits is not searched again. While
// the cache stands, changes to the fields do not show here.
const std::vector<EnumDeposit>& Island::DepositTypes() const {
    if (_DepositTypes) return *_DepositTypes;
    std::vector<EnumDeposit>& types = _DepositTypes.emplace();
    for (const GridField* field : GridList) {
        if (field->IsDeposit() && std::ranges::find(types, field->DepositType) == types.end())
            types.push_back(field->DepositType);
    }
    return types;
}

bool Island::HasDeposit(EnumDeposit deposit) const {
    return std::ranges::count(DepositTypes(), deposit) > 0;
}

bool Island::HasFertility(EnumFertility fertility) const {
    return std::ranges::count(Fertilities, fertility) > 0;
}

int Island::UnitCount() const {
    return SumF(Units->UnitList, &UnitStorageItem::Count);
}

int Island::UnitIdleCount() const {
    return SumF(Units->UnitList, &UnitStorageItem::Idle);
}

int Island::UnitBusyCount() const {
    return SumF(Units->UnitList, &UnitStorageItem::Busy);
}

int Island::ResourceCount() const {
    return SumF(Storage->ResourceList(), &ResourceStorageItem::Balance);
}

int Island::PopulationCount() const {
    return Population->TotalPopulation;
}

EnumPopulation Island::MaxPopulationTier() const {
    // With no current tier the answer falls back to the first one, so callers always get a tier.
    return Population->CurrentTier().value_or(Population->FirstTier());
}

bool Island::IsSellable() const {
    const IslandManager& manager = *IslandManager::Instance();
    if (!manager.HasMultipleIslands(Region()) || IsSpecialIsland()) return false;
    // A voyage can still be called off, and the player needs an island to stand on meanwhile.
    if (std::ranges::none_of(manager.Islands,
                             [this](const Island* other) { return other != this && other->IsDiscovered(); }))
        return false;
    // The starting island stays unsellable until the IslandsMaxSize statistic reaches its own
    // width: at width 20 a value of 18 is too little and 20 is enough.
    if (IsStartingIsland() &&
        StatisticsManager::Instance()->Value(EnumStatistic::IslandsMaxSize) < MapSettings->MapSize.x)
        return false;
    return !AscensionManager::Has(EnumChallenge::Independence);
}

// Take 100 unlocked land fields, 10 of them river, with 1 unlocked deposit, 2 fertilities, 15
// buildings, 25 units and 130 goods: 200 + 30 + 25 + 100 + 7 + 2 + 6 = 370 coins before bonuses.
// The line for fields counts even at zero, the others only above it.
std::vector<IslandValueLine> Island::SellValues() const {
    using namespace Trans;
    const FieldTally land = UnlockedFieldCount();
    const FieldTally rivers = UnlockedRiverFieldCount();
    const FieldTally deposits = UnlockedDepositCount();
    return WithBonuses({
        {TranslateFormat("Strings", "IslandSell/Bonus/ConqueredFields", land.Unlocked, land.Total),
         COINS_PER_FIELD * land.Unlocked, true},
        CoinLine(TranslateFormat("Strings", "IslandSell/Bonus/Rivers", rivers.Unlocked, rivers.Total),
                 COINS_PER_RIVER_FIELD * rivers.Unlocked),
        CoinLine(
            TranslatePluralizeWithIndex("Strings", "IslandSell/Bonus/Deposits", 1, deposits.Unlocked, deposits.Total),
            COINS_PER_DEPOSIT * deposits.Unlocked),
        CoinLine(TranslatePluralize("Strings", "IslandSell/Bonus/Fertilities", FertilityCount()),
                 COINS_PER_FERTILITY * FertilityCount()),
        CoinLine(TranslatePluralize("Strings", "IslandSell/Bonus/Buildings", BuildingCount),
                 BuildingCount / BUILDINGS_PER_COIN),
        CoinLine(TranslatePluralize("Strings", "IslandSell/Bonus/Units", UnitCount()), UnitCount() / UNITS_PER_COIN),
        CoinLine(TranslatePluralize("Strings", "IslandSell/Bonus/Ressources", ResourceCount()),
                 ResourceCount() / GOODS_PER_COIN),
    });
}

int Island::TotalSellValue() const {
    return Total(SellValues());
}

std::vector<IslandValueLine> Island::ExemplarValues() const {
    const int size = MapSettings->MapSize.x;
    // The line counts from width 11, although the first favor comes at width 12.
    return WithBonuses({{Trans::TranslateFormat("Strings", "IslandSell/Bonus/IslandSize", size), ExemplarSizeValue(),
                         size > LARGEST_SIZE_WITHOUT_FAVOR}});
}

int Island::TotalExemplarValue() const {
    return Total(ExemplarValues());
}

// Width 12 gives 1, 14 gives 2, 20 gives 16 and 26 gives 128; width 40 gives 128 + 14 * 16 = 352.
// Odd widths round down, so 13 is worth as much as 12.
int Island::ExemplarSizeValue() const {
    const int size = MapSettings->MapSize.x;
    const int steps = (std::min(size, LARGEST_DOUBLING_SIZE) - LARGEST_SIZE_WITHOUT_FAVOR) / 2;
    // Widths below 12 have no full step and give 0, which also keeps the shift from going
    // negative. The cap on the size limits the shift to 7.
    const int doubled = steps > 0 ? 1 << (steps - 1) : 0;
    return doubled + std::max(0, size - LARGEST_DOUBLING_SIZE) * FAVOR_PER_FURTHER_CELL;
}

}  // namespace rz
