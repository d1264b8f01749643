// What can be chosen about an island, and what each choice costs in cartography.

#include <algorithm>
#include <array>

#include "core/content/GameEntityData.h"
#include "core/content/ResearchData.h"
#include "economy/research/ResearchManager.h"
#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "world/discovery/IslandSearchManager.h"

namespace rz {
namespace {

/// The steps up from the sizes 12, 14 and so on.
constexpr std::array SIZE_PRICES{1, 1, 3, 7, 14, 22, 32};
// Multiplies each size step in the Northern region: going from 16 to 18 costs 4 * 3 = 12 there.
constexpr int NORTHERN_SIZE_FACTOR = 4;
constexpr int SIZE_STEP = 2;
/// The largest size without research.
constexpr int BASE_MAX_SIZE = 14;
/// The first, second, third and fourth type.
constexpr std::array FERTILITY_PRICES{1, 6, 18, 32};
// Prices of the single steps, not totals: three deposit types cost 1 + 3 + 9 = 13.
constexpr std::array DEPOSIT_PRICES{1, 3, 9, 16};
// Taken off the price of each chosen fertility once the research is done, but not below 0.
constexpr int FERTILITY_DISCOUNT = 4;
constexpr std::string_view MOUNTAIN_GLYPH = "\uF6FD";

bool IsResearched(EnumResearch research) {
    return ResearchManager::Instance()->IsResearched(research);
}

// Takes the smaller size of the step, for growing and shrinking alike. Size 16 gives index 16 / 2
// - 6 = 2 and so 3. From size 26 on the index is past the table and the formula takes over: 28 / 2
// * 7 - 59 = 39, then 46, rising by 7 a step.
int GrowthPrice(int fromSize, EnumRegion region) {
    const int index = fromSize / 2 - 6;
    const int price = index < std::ssize(SIZE_PRICES) ? ItemOrDefault(SIZE_PRICES, index) : (fromSize + 2) / 2 * 7 - 59;
    return region == EnumRegion::Northern ? NORTHERN_SIZE_FACTOR * price : price;
}

/// The price of the step between a count and the next higher one. Each step away from the base count costs, whichever
/// way it goes, so below the base the step up is the refund.
int CountStepPrice(int count, int base, int reduction) {
    // With base 2 and reduction 1, the steps up from 0, 1, 2 and 3 cost 0, -1, 1 and 2. Going down
    // from 2 to 1 therefore costs 1, and going on to 0 is free.
    return count < base ? reduction - count - 1 : count - reduction;
}

int RiverStepPrice(int count, int base, int reduction) {
    // From the base up, the first river costs as much as the second: with base 0 and no reduction
    // the steps cost 1, 1 and 2. The bare count would make the first one free.
    return count < base ? CountStepPrice(count, base, reduction) : std::max(1, count) - reduction;
}

/// The Southern Kontor starts from a higher price.
int KontorStepPrice(int level, EnumRegion region) {
    // The steps from level 0 on cost 1, 4 and 9, and in the Southern region 9, 16 and 25.
    return Helper::Sqr(level + (region == EnumRegion::Southern ? 3 : 1));
}

}  // namespace

int IslandSearchManager::Map(int i, std::span<const int> values) {
    // Callers pass the number of the item that a step adds, so the step from 0 to 1 reads the
    // first price.
    return ItemOrDefault(values, i - 1);
}

int IslandSearchManager::MountainSizeCostReduction() const {
    return IsResearched(EnumResearch::DiscoveryMountainSize) ? 1 : 0;
}

int IslandSearchManager::RiverCountCostReduction() const {
    return IsResearched(EnumResearch::DiscoveryRiverCount) ? 1 : 0;
}

int IslandSearchManager::HighestKontorLevel() const {
    const EnumRegion region = Shape().Region;
    // Research alone is not enough: the region's Kontor must have that many upgrades as well.
    return std::min(EnumRegionExtensions::Data(region)->Kontor->PossibleUpgrades(),
                    ResearchManager::Instance()->MaxKontorLevel(region));
}

// The callbacks keep copies of the member pointer and the price function but read the settings
// anew on each call, so one definition serves every later search. No upper limit is set here;
// callers that need one add it afterwards.
void IslandSearchManager::DefineCounter(IslandParameter& parameter, int MapGeneratorSettings::*count,
                                        const std::function<int(int)>& stepPrice) {
    parameter.IsOnDecLimit = [=, this] { return Shape().*count <= 0; };
    // The step down refunds what the step up to this count costs: going from two fertilities to
    // one gives -6. IslandParameter asks for the limit before the price, so at 0 this is not
    // called.
    parameter.DecCost = [=, this] { return -stepPrice(Shape().*count - 1); };
    parameter.OnDec = [=, this] { --(Shape().*count); };
    parameter.IncCost = [=, this] { return stepPrice(Shape().*count); };
    parameter.OnInc = [=, this] { ++(Shape().*count); };
    parameter.ValueText = [=, this] { return std::to_string(Shape().*count); };
}

void IslandSearchManager::DefineIslandSize() {
    IslandSize.IsOnDecLimit = [this] { return Width() <= SMALLEST_ISLAND; };
    // Priced from the size below: shrinking from 18 to 16 refunds the 3 that growing from 16
    // costs.
    IslandSize.DecCost = [this] { return -GrowthPrice(Width() - SIZE_STEP, Shape().Region); };
    IslandSize.OnDec = [this] { ResizeIsland(-SIZE_STEP); };
    IslandSize.IsOnIncLimit = [this] {
        // Under this challenge the smallest size is also the largest, whatever the research
        // allows.
        if (AscensionManager::Has(EnumChallenge::Archipelago)) return Width() >= SMALLEST_ISLAND;
        return Width() >= BASE_MAX_SIZE + ResearchManager::Instance()->IslandMaxSizeBonus();
    };
    IslandSize.IncCost = [this] { return GrowthPrice(Width(), Shape().Region); };
    IslandSize.OnInc = [this] { ResizeIsland(SIZE_STEP); };
    IslandSize.ValueText = [this] { return std::to_string(Width()); };
}

void IslandSearchManager::ResizeIsland(int step) {
    // What was priced by the old size is refunded at the old size.
    IslandParameter::Reset(MountainSize);
    IslandParameter::Reset(RiverCount);
    // The price of these two depends on the width. ClearForests costs nothing at any width, and
    // the prices of fertilities, deposits and the Kontor do not use the width, so they need no
    // refund here.
    IslandOption::Reset(UnlockCorners);
    IslandOption::Reset(SquareIslands);

    MapGeneratorSettings& shape = Shape();
    // The base values are read after the size has changed. Counts set to them stand where nothing
    // has been spent, which fits the refunds above.
    shape.MapSize += {step, step};
    shape.MountainCount = shape.MountainBaseValue();
    shape.RiverCount = shape.RiverBaseValue();
    shape.PostProcessSizes();
}

void IslandSearchManager::DefineMountains() {
    DefineCounter(MountainSize, &MapGeneratorSettings::MountainCount, [this](int count) {
        return CountStepPrice(count, Shape().MountainBaseValue(), MountainSizeCostReduction());
    });
    MountainSize.IsOnIncLimit = [this] { return Shape().MountainCount >= Shape().MaxMountainCount(); };
}

void IslandSearchManager::DefineRivers() {
    DefineCounter(RiverCount, &MapGeneratorSettings::RiverCount, [this](int count) {
        return RiverStepPrice(count, Shape().RiverBaseValue(), RiverCountCostReduction());
    });
    // Twice the base, but at least one river: base 3 allows six, and base 0 still allows one.
    RiverCount.IsOnIncLimit = [this] { return Shape().RiverCount >= std::max(1, 2 * Shape().RiverBaseValue()); };
}

void IslandSearchManager::DefineFertilityAndDepositCounts() {
    // A place that holds a chosen type cannot be given up.
    DefineCounter(FertilityCount, &MapGeneratorSettings::FertilityTypeCount,
                  [](int count) { return Map(count + 1, FERTILITY_PRICES); });
    FertilityCount.CanDec = [this] { return Shape().FertilityPool.Count() < Shape().FertilityTypeCount; };
    FertilityCount.IsOnIncLimit = [this] { return Shape().FertilityTypeCount >= std::ssize(FERTILITY_PRICES); };

    DefineCounter(DepositCount, &MapGeneratorSettings::DepositTypeCount,
                  [](int count) { return Map(count + 1, DEPOSIT_PRICES); });
    // The last type also stays while extra spots are booked, since those need a type to belong to.
    // They have to be given back first.
    DepositCount.CanDec = [this] {
        const MapGeneratorSettings& shape = Shape();
        return shape.DepositPool.Count() < shape.DepositTypeCount &&
               (shape.DepositTypeCount >= 2 || shape.DepositExtraCount <= 0);
    };
    DepositCount.IsOnIncLimit = [this] { return Shape().DepositTypeCount >= std::ssize(DEPOSIT_PRICES); };

    // The steps cost 2, 2, 4 and 6: the lower bound of 1 keeps the first from being free.
    DefineCounter(DepositSpotCount, &MapGeneratorSettings::DepositExtraCount,
                  [](int count) { return 2 * std::max(count, 1); });
    // The counterpart of the rule in DepositCount.CanDec: no extra spots without a type.
    DepositSpotCount.CanInc = [this] { return Shape().DepositTypeCount > 0; };
}

void IslandSearchManager::DefineKontorLevel() {
    DefineCounter(KontorLevel, &MapGeneratorSettings::KontorLevel,
                  [this](int level) { return KontorStepPrice(level, Shape().Region); });
    KontorLevel.IsOnIncLimit = [this] { return Shape().KontorLevel >= HighestKontorLevel(); };
    // The stored level counts upgrades from 0 but is shown from I, so level 3 reads IV.
    KontorLevel.ValueText = [this] { return Helper::IntToRomanNumeral(Shape().KontorLevel + 1); };
}

void IslandSearchManager::DefineSpecialOptions() {
    const auto define = [this](IslandOption& option, bool MapGeneratorSettings::*flag, EnumResearch research,
                               const char* textKey, int pricePerSize) {
        option.Text = [=] { return Trans::Translate("Strings", textKey); };
        option.IsSelected = [=, this] { return Shape().*flag; };
        option.Icon = [=] { return EnumResearchExtensions::Data(research)->Icon(); };
        // Free up to size 14, then priced by the excess: at size 20, UnlockCorners costs 2 * 6 =
        // 12 and SquareIslands 4 * 6 = 24.
        option.Cost = [=, this] { return pricePerSize * std::max(0, Width() - BASE_MAX_SIZE); };
        option.OnSelect = [=, this] { Shape().*flag = true; };
        option.OnDeselect = [=, this] { Shape().*flag = false; };
    };
    define(ClearForests, &MapGeneratorSettings::ClearForests, EnumResearch::ClearIsland,
           "IslandSearch/Parameter/ClearForests", 0);
    define(UnlockCorners, &MapGeneratorSettings::UnlockCorners, EnumResearch::DiscoveryUnlockCorners,
           "IslandSearch/Parameter/UnlockCorners", 2);
    define(SquareIslands, &MapGeneratorSettings::SquareIsland, EnumResearch::SquareIslands,
           "IslandSearch/Parameter/SquareIslands", 4);
}

IslandOption& IslandSearchManager::FertilityOption(const RegionFertilityData& entry) {
    // The key includes the region because the same fertility can have another price there.
    IslandOption& option = FertilityOptionCache.GetOrAdd({Shape().Region, entry.Fertility});
    // An empty Text marks an option that was just added; one already defined is returned as it is.
    if (option.Text) return option;
    // Capturing the reference by value copies the entry, so the callbacks do not depend on the
    // caller's object.
    option.Text = [=] { return EnumFertilityMethods::Name(entry.Fertility); };
    // Needs a free place among the booked ones. CanToggle asks this for selecting only, so a full
    // pool can still be reduced.
    option.IsSelectable = [this] { return Shape().FertilityPool.Count() < Shape().FertilityTypeCount; };
    option.IsSelected = [=, this] { return Shape().FertilityPool.Contains(entry.Fertility); };
    option.Icon = [=] { return EnumFertilityMethods::Icon(entry.Fertility); };
    // With the research, a price of 10 becomes 6 and a price of 3 becomes 0.
    option.Cost = [=] {
        return IsResearched(EnumResearch::DiscoveryNormalFertility)
                   ? std::max(0, entry.CartographyCost - FERTILITY_DISCOUNT)
                   : entry.CartographyCost;
    };
    option.OnSelect = [=, this] { Shape().FertilityPool.Add(entry.Fertility); };
    option.OnDeselect = [=, this] { Shape().FertilityPool.Remove(entry.Fertility); };
    return option;
}

IslandOption& IslandSearchManager::DepositOption(const RegionDepositData& entry) {
    // Copied into the callbacks that need it for the name and the mining test, so these keep to
    // the region of the key when the search moves to another.
    const EnumRegion region = Shape().Region;
    IslandOption& option = DepositOptionCache.GetOrAdd({region, entry.Deposit});
    if (option.Text) return option;
    option.Text = [=] { return EnumDepositMethods::Name(entry.Deposit, region); };
    option.IsSelectable = [this] { return Shape().DepositPool.Count() < Shape().DepositTypeCount; };
    option.IsSelected = [=, this] { return Shape().DepositPool.Contains(entry.Deposit); };
    option.Icon = [=] { return EnumDepositMethods::Icon(entry.Deposit); };
    // Deposits that are not mined get an empty text rather than no callback.
    option.TextIcon = [=] {
        return std::string(EnumDepositMethods::IsMiningDeposit(entry.Deposit, region) ? MOUNTAIN_GLYPH : "");
    };
    option.Cost = [=] { return entry.CartographyCost; };
    option.OnSelect = [=, this] { Shape().DepositPool.Add(entry.Deposit); };
    option.OnDeselect = [=, this] { Shape().DepositPool.Remove(entry.Deposit); };
    return option;
}

// The pointers lead into the cache, and later entries may be added while earlier pointers are
// already in the list, so the cache must not move its options.
std::vector<IslandOption*> IslandSearchManager::Fertilities() {
    return SelectF(EnumRegionExtensions::Data(Shape().Region)->AvailableFertilities(),
                   [this](const RegionFertilityData& entry) { return &FertilityOption(entry); });
}

std::vector<IslandOption*> IslandSearchManager::Deposits() {
    return SelectF(EnumRegionExtensions::Data(Shape().Region)->AvailableDeposits(),
                   [this](const RegionDepositData& entry) { return &DepositOption(entry); });
}

}  // namespace rz
