#pragma once

#include <optional>
#include <utility>

#include "core/content/EnumPopulation.h"
#include "core/content/EnumRegion.h"
#include "core/content/EnumResearch.h"
#include "core/resources/EnumResource.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/CountDictionary.h"
#include "foundation/collections/HashSet.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "meta/ascension/EnumChallenge.h"
#include "meta/ascension/EnumCustodian.h"
#include "meta/difficulty/EnumDifficulty.h"
#include "meta/statistics/Tally.h"
#include "military/units/EnumUnit.h"
#include "platform/system/DateTime.h"
#include "world/ships/EnumShip.h"
#include "world/trade/EnumTradeType.h"

namespace rz {

/// The statistics of one playthrough. Whatever causes an event counts it here, through `StatisticsManager::Current()`.
class GameStatistics final : public ILiveBindingObject, public IJsonSerializableObject {
public:
    std::optional<DateTime> GameStarted = DateTime::Now();
    std::optional<DateTime> GameFinished;
    Tally IngameTicks;
    Tally OfflineTicks;
    Dictionary<EnumRegion, int> PalaceOpenedTick;
    int Playthrough = 1;
    /// The lowest difficulty played.
    EnumDifficulty Difficulty = EnumDifficulty::VeryHard;
    HashSet<EnumCustodian> Custodians;
    EnumChallenge Challenge = EnumChallenge::None;

    /// By region and map width.
    CountDictionary<std::pair<EnumRegion, int>> DiscoveredIslands;
    Tally IslandsHandedOver;
    Tally IslandsHandedOverForFavor;
    int LargestIslandStorage = 0;
    int LargestGarrison = 0;

    CountDictionary<EnumResource> GoodsByBuildings;
    Tally FavorByPopulation;
    Tally FavorByIslandHandover;
    Tally FavorByBuildings;
    Tally GoldByPopulation;
    Tally GoldByLoot;
    Tally GoldByIslandHandover;
    Tally GoldByBuilding;
    Tally GoldByTrade;

    Tally BattleLostCount;
    Tally BattleWinCount;
    /// The cartography balance: it is a budget that is never spent.
    int CartographyGained = 0;
    CountDictionary<EnumUnit> DefeatedOrcs;
    CountDictionary<EnumUnit> BribedOrcs;
    CountDictionary<EnumUnit> TrainedUnits;
    CountDictionary<EnumUnit> PurchasedUnits;
    CountDictionary<EnumUnit> LostUnits;

    Tally ResearchsCompleted;
    int InfiniteResearchHighestLevel = 0;
    Tally InfiniteResearchsDone;
    EnumResearch ResearchWithHighestLevel = EnumResearch::None;
    /// Produced, by tier.
    CountDictionary<EnumPopulation> Creativity;
    /// Spent on the paying tier's own researches.
    CountDictionary<EnumPopulation> UsedCreativityNormal;
    /// Spent on the researches of an earlier tier.
    CountDictionary<EnumPopulation> UsedCreativityHigher;
    CountDictionary<EnumPopulation> UsedCreativityInfinite;

    /// The tick at which each tier first had inhabitants.
    Dictionary<EnumPopulation, int> ReachedPopulation;
    CountDictionary<EnumPopulation> CurrentPopulation;
    CountDictionary<EnumPopulation> MaximumPopulation;

    /// By the unlock tier and the region of the building's record.
    CountDictionary<std::pair<EnumPopulation, EnumRegion>> ConstructedBuildings;
    Tally DemolishedBuildings;
    Tally RelocatedBuildings;
    Tally TreesPlanted;
    Tally TotalTaps;
    CountDictionary<EnumResource> GoodsByTaps;

    CountDictionary<EnumTradeType> AcceptedTrades;
    CountDictionary<EnumShip> Ships;
    Tally ShipsOnRoute;
    int RouteSimpleCount = 0;
    int RouteComplexCount = 0;
    Tally ShipsMoved;
    Tally ShipsMoveReversed;
    Tally ShipsSinked;

    [[nodiscard]] int TotalTicks() const { return Tally::Sum(IngameTicks, OfflineTicks); }
    [[nodiscard]] int FavorTotal() const {
        return Tally::Sum(FavorByPopulation, FavorByIslandHandover, FavorByBuildings);
    }
    [[nodiscard]] int GoldTotal() const {
        return Tally::Sum(GoldByPopulation, GoldByLoot, GoldByIslandHandover, GoldByBuilding, GoldByTrade);
    }
    [[nodiscard]] int BattleCount() const { return Tally::Sum(BattleLostCount, BattleWinCount); }
    [[nodiscard]] int ConstructedBuildingsTotal() const { return ConstructedBuildings.TotalCount(); }
    [[nodiscard]] int RouteCount() const { return Tally::Sum(RouteSimpleCount, RouteComplexCount); }

    /// The easier of the two. A new Custom always wins, and a former Custom always gives way.
    [[nodiscard]] static EnumDifficulty MinDifficulty(EnumDifficulty formerDifficulty, EnumDifficulty newDifficulty);
    /// The harder of the two; any preset beats Custom.
    [[nodiscard]] static EnumDifficulty MaxDifficulty(EnumDifficulty formerDifficulty, EnumDifficulty newDifficulty);
    [[nodiscard]] EnumDifficulty DifficultyAfterChange(EnumDifficulty newDifficulty) const;
    [[nodiscard]] bool DifficultyWouldChange(EnumDifficulty newDifficulty) const;

    /// Reconstructs what it can from the running game, for a record that has not followed it from the start.
    void LoadFromCurrentGame();

    /// Writes times, difficulty, custodians and challenge.
    void UpdateGeneralLiveBindings(LiveBindingNode& node) const;
    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
