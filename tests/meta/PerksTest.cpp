// What each custodian and challenge changes in a new playthrough. Those that act only in a battle or a bribe (Scrapper,
// Resurrect, BribeConversion, Reinforcements, WarWeary) are tested with the military.

#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/ListQueries.h"
#include "meta/ProgressionGame.h"
#include "military/battle/BattleManager.h"
#include "military/garrison/GarrisonManager.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipData.h"
#include "world/ships/ShipManager.h"
#include "world/trade/Trade.h"

namespace rz {
namespace {

using enum EnumCustodian;
using Challenge = EnumChallenge;

// One row of the table: Measure must give Without in a plain first run and With after ascending
// with the custodians and the handicap. Measures that return bool work too, as false and true
// become 0 and 1.
struct Effect {
    const char* Name;
    std::vector<EnumCustodian> Custodians;
    EnumChallenge Handicap;
    std::function<int()> Measure;
    int Without;
    int With;
};

// The second argument picks the overload: a braced list means custodians without a challenge, an
// EnumChallenge the reverse.
Effect Of(const char* name, std::vector<EnumCustodian> custodians, std::function<int()> measure, int without,
          int with) {
    return {name, std::move(custodians), Challenge::None, std::move(measure), without, with};
}

Effect Of(const char* name, Challenge challenge, std::function<int()> measure, int without, int with) {
    return {name, {}, challenge, std::move(measure), without, with};
}

IslandManager& Islands() {
    return *IslandManager::Instance();
}
// Fetched anew on each call, because ascending replaces the islands and a reference kept across it
// would belong to the run before.
Island& Home() {
    return *Islands().FirstIsland();
}
// This is the data of the ship type, so ship perks can be measured without owning a ship.
const ShipData& Cog() {
    return *EnumShipExtensions::Data(EnumShip::Merchant0);
}
const GameEntityData& Entity(const char* name) {
    return *GameEntityPrefabManager::Instance()->GetGameEntityData(name);
}

// Captures the resource and reads the balance when called. Reading it here directly would happen
// while EFFECTS is built, before a test has started a game. The next three functions follow the
// same pattern.
auto Global(EnumResource resource) {
    return [=] { return GlobalResourceManager::GlobalStorage.Balance(resource); };
}
// Gives how often the research was done, so 1 means the perk granted it once.
auto Knows(EnumResearch research) {
    return [=] { return ResearchManager::Instance()->ResearchedTimes(research); };
}
// Knights go from 0 to 180 with StarterGarrison while Pillagers stay at 0, since that unit is
// still locked; the Pillager perk brings 60 of them.
auto Soldiers(EnumUnit unit) {
    return [=] { return Home().Units->UnitCount(unit); };
}
auto IslandsIn(EnumRegion region) {
    return [=] { return Islands().IslandCount(region); };
}
int ShipCount() {
    return ShipManager::Instance()->TotalCount();
}
// 22 without perks, 28 with BetterStartingIsland, 44 with HugeStartingIslands and 12 under
// UnluckyFellow.
int HomeWidth() {
    return Home().MapSettings->MapSize.x;
}
// 3 slots at first; ExtraIslands adds 2, Independence 10 and Archipelago 200.
int IslandSlots() {
    return Islands().MaxIslandCount();
}
// 50 at first, doubled to 100 by BiggerAttackGroup and again to 200 by DoubleAttackGroup, which is
// tested on top of it. Pacifist brings it to 0.
int AttackLimit() {
    return BattleManager::Instance()->AssignLimit();
}
// 25 at first, 50 with BetterBribery, and MAX_INT under Pacifist.
int BribeLimit() {
    return BattleManager::Instance()->BribeLimit();
}
// BiggerGarrison and Mobilization each raise it from 60 to 120.
int GarrisonCap() {
    return GarrisonManager::DefaultGarrisonLimit();
}

/// As a percentage of what it is without the perks.
auto Percent(std::function<float()> measure) {
    // Measures twice in the same game, once as it is and once with custodians and challenge
    // emptied, and puts both back on return. Before ascending the two agree and give 100; a
    // duration halved by FasterShips gives 50.
    return [=] {
        AscensionManager& perks = *AscensionManager::Instance();
        // Must come before the two ScopedValues, or both measurements would lack the perks.
        const float with = measure();
        const ScopedValue custodians(perks.ActiveCustodians, {});
        const ScopedValue challenge(perks.ActiveChallenge, Challenge::None);
        return RoundToInt(100 * with / measure());
    };
}
// Asks for a fixed 100 inhabitants, so the result does not hang on how many live in the run being
// measured.
float Creativity() {
    return ResearchManager::Instance()->CreativityFromInhabitants(EnumPopulation::Homesteaders, 100);
}

int NorthernTrees() {
    const Island& north = *Islands().GenerateIsland(MapGeneratorSettings(EnumRegion::Northern), false);
    // The table needs to know whether there are forests, not how many, so the count is cut to 1;
    // NorthernWasteland leaves 0.
    return std::min(1, north.BuildingCounts[&Entity("Forest")]);
}

int SellableIslands() {
    // Done on each call, since the measure runs again in the next playthrough, whose statistics
    // start anew.
    StatisticsManager::Instance()->Max(EnumStatistic::IslandsMaxSize, 100);
    return Islands().GenerateIsland(MapGeneratorSettings(EnumRegion::Normal), false)->IsSellable() ? 1 : 0;
}

// clang-format off
const Effect EFFECTS[] = {
    Of("Flagship", {Flagship}, ShipCount, 0, 1),
    Of("ExtraIslands", {ExtraIslands}, IslandSlots, 3, 5),
    Of("BetterStartingIsland", {BetterStartingIsland}, HomeWidth, 22, 28),
    Of("HugeStartingIslands", {HugeStartingIslands}, HomeWidth, 22, 44),
    Of("FasterShips", {FasterShips}, Percent([] { return Cog().MoveDuration(); }), 100, 50),
    Of("FasterCrossing", {FasterCrossing}, Percent([] { return Cog().RegionChangeDuration(); }), 100, 50),
    Of("FasterBattle", {FasterBattle}, Knows(EnumResearch::BattleDurationWorkers), 0, 1),
    Of("BiggerAttackGroup", {BiggerAttackGroup}, AttackLimit, 50, 100),
    Of("DoubleAttackGroup", {BiggerAttackGroup, DoubleAttackGroup}, AttackLimit, 50, 200),
    Of("BiggerShipSlots", {BiggerShipSlots}, [] { return Cog().StorageSize(); }, 60, 120),
    Of("ShipsExtraSlot", {ShipsExtraSlot}, [] { return Cog().StorageSlots(); }, 2, 3),
    Of("BiggerIslandStorage", {BiggerIslandStorage}, [] { return Home().Storage->Cap(EnumResource::Wood); }, 100, 200),
    Of("StartResourcesCoin", {StartResources}, Global(EnumResource::Coin), 0, 10000),
    Of("StartResourcesOnEveryIsland", {StartResources, StarterSouthernRegion},
       [] { return Islands().Islands.back()->Storage->IsFull(EnumResource::Bread); }, false, true),
    Of("BiggerGarrison", {BiggerGarrison}, GarrisonCap, 60, 120),
    Of("StarterGarrison", {StarterGarrison}, Soldiers(EnumUnit::Knight), 0, 180),
    Of("StarterGarrisonSkipsLockedUnits", {StarterGarrison}, Soldiers(EnumUnit::Pillager), 0, 0),
    Of("StarterCartography", {StarterCartography}, Global(EnumResource::Cartography), 0, 30),
    Of("BetterHandoverCartography", {StarterCartography, BetterHandover}, Global(EnumResource::Cartography), 0, 60),
    Of("BetterHandover", {BetterHandover}, Percent([] { return static_cast<float>(Home().TotalSellValue()); }), 100, 400),
    Of("StarterSouthernRegion", {StarterSouthernRegion}, IslandsIn(EnumRegion::Southern), 0, 1),
    Of("StarterIsleOfMagicians", {StarterIsleOfMagicians}, IslandsIn(EnumRegion::HighSeas), 0, 1),
    Of("Tap", {Tap}, Knows(EnumResearch::TapIngot), 0, 1),
    Of("BetterBriberyLimit", {BetterBribery}, BribeLimit, 25, 50),
    Of("BetterBriberyResearch", {BetterBribery}, Knows(EnumResearch::BribeBoss), 0, 1),
    Of("Pillager", {Pillager}, Soldiers(EnumUnit::Pillager), 0, 60),
    Of("StarterCreativity", {StarterCreativity}, Global(EnumResource::CreativityWorkers), 0, 50),
    Of("BetterStarterCreativity", {StarterCreativity, BetterCreativity}, Global(EnumResource::CreativityWorkers), 0, 100),
    Of("BetterCreativity", {BetterCreativity}, Percent(Creativity), 100, 200),
    Of("BetterTrading", {BetterTrading}, [] { return TradeOffer::BoostedLimit(10); }, 10, 20),
    Of("InfinitePortal", {InfinitePortal}, [] { return Entity("PortalInfinite").IsAvailable(); }, false, true),

    Of("Mobilization", Challenge::Mobilization, GarrisonCap, 60, 120),
    Of("UnluckyFellowIsland", Challenge::UnluckyFellow, HomeWidth, 22, 12),
    Of("UnluckyFellowGarrison", Challenge::UnluckyFellow, Soldiers(EnumUnit::Archer), 0, 60),
    {"UnluckyFellowFleet", {StarterSouthernRegion}, Challenge::UnluckyFellow,
     [] { return CountF(ShipManager::Instance()->Ships, &Ship::HasCargo); }, 0, 6},
    Of("NorthernWasteland", Challenge::NorthernWasteland, NorthernTrees, 1, 0),
    Of("ShipCertificates", Challenge::ShipCertificates, [] { return Cog().Cost().at(0).Amount; }, 1000, 0),
    Of("BulkCargo", Challenge::BulkCargo, [] { return Cog().StorageSize() / Cog().StorageSlots(); }, 30, 120),
    Of("TinyHouses", Challenge::TinyHouses,
       [] { return EnumPopulationExtensions::Data(EnumPopulation::Colonists)->MaxPopulationPerHouse(); }, 10, 5),
    Of("TinyHousesCreativity", Challenge::TinyHouses, Percent(Creativity), 100, 200),
    Of("MassiveConstruction", Challenge::MassiveConstruction, [] { return Entity("Well").Cost().at(0).Amount; }, 10, 40),
    Of("PacifistArmy", Challenge::Pacifist, AttackLimit, 50, 0),
    Of("PacifistBribes", Challenge::Pacifist, BribeLimit, 25, MAX_INT),
    Of("PacifistCoin", Challenge::Pacifist, Global(EnumResource::Coin), 0, 2000),
    Of("Archipelago", Challenge::Archipelago, IslandSlots, 3, 203),
    Of("IndependenceSlots", Challenge::Independence, IslandSlots, 3, 13),
    Of("IndependenceHandover", Challenge::Independence, SellableIslands, 1, 0),
    Of("Uncreative", Challenge::Uncreative, Percent(Creativity), 100, 0),
    Of("UncreativeResearch", Challenge::Uncreative, Knows(EnumResearch::RegionNorthern), 0, 1),
};
// clang-format on

class Perks : public ProgressionGame, public testing::WithParamInterface<std::size_t> {};

TEST_P(Perks, TakeEffectInTheNextPlaythrough) {
    const Effect& effect = EFFECTS[GetParam()];
    StartWithoutTutorial();
    // Checked before ascending, so a row whose baseline has shifted fails here and is not mistaken
    // for an effect of the perk.
    EXPECT_EQ(effect.Measure(), effect.Without);
    Ascend(HashSet(effect.Custodians), effect.Handicap);
    EXPECT_EQ(effect.Measure(), effect.With);
}

// Each row becomes a test of its own under its Name, which must therefore be unique and made of
// letters, digits or underscores, as GoogleTest demands. New rows are picked up through std::size.
INSTANTIATE_TEST_SUITE_P(Each, Perks, testing::Range(std::size_t{0}, std::size(EFFECTS)),
                         [](const auto& test) { return EFFECTS[test.param].Name; });

using AllPerks = ProgressionGame;

TEST_F(AllPerks, AreGrantedOnceAndSurviveARestart) {
    StartWithoutTutorial();
    // Takes all custodians in the manager's list at once, so the perks must also work side by
    // side.
    Ascend(HashSet(SelectF(Ascension().Custodians.List, &CustodianData::Custodian)), Challenge::UnluckyFellow);
    EXPECT_EQ(Device().Achievements["custodian_all_unlock"], 1);
    // A lambda, so that the same numbers can be read again from the reloaded game.
    const auto holdings = [] {
        return std::tuple(ShipCount(), Islands().CurrentIslandCount(), Home().UnitCount(), Home().ResourceCount(),
                          Home().Units->SharedCap(), Home().Storage->Cap(EnumResource::Wood),
                          Balance(EnumResource::Coin));
    };
    const auto before = holdings();
    // Loading must not hand out the starting ships, islands, soldiers and resources a second time,
    // nor lose a raised cap.
    Restart();
    EXPECT_EQ(holdings(), before);
}

}  // namespace
}  // namespace rz
