// Statistics for a game that was not counted from its start: what it holds now stands in for what it has earned.

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/content/ResearchData.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/UnitStorage.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/routes/RouteManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipData.h"
#include "world/ships/ShipManager.h"
#include "world/trade/TradeManager.h"

namespace rz {
namespace {

// Must run before CountPopulation, which reads the ticks set here through TotalTicks().
void CountRun(GameStatistics& record) {
    const int tick = GameTimeManager::CurrentTick;
    // Drops the part of a second: at 10 ticks per second, tick 605 would put the start 60 seconds
    // back from now.
    const int secondsPlayed = tick / GameTimeManager::TICKS_PER_SECOND;
    record.GameStarted = DateTime::Now().AddSeconds(-secondsPlayed);
    // All elapsed time goes into the offline share and the in-game share keeps its initial value,
    // so TotalTicks() comes to the current tick.
    record.OfflineTicks = tick;
    record.Playthrough = StatisticsManager::Instance()->Playthrough();
    record.Difficulty = DifficultyManager::Settings()->Difficulty;
    record.Custodians.UnionWith(AscensionManager::Instance()->ActiveCustodians);
    record.Challenge = AscensionManager::Instance()->ActiveChallenge;
}

void CountIsland(GameStatistics& record, const Island& island) {
    record.DiscoveredIslands.Inc({island.Region(), island.MapSettings->MapSize.x});
    // An empty storage has no slot 0 to read. The cap of the first slot stands for the whole
    // storage.
    if (island.Storage->Count() > 0) {
        record.LargestIslandStorage = std::max(record.LargestIslandStorage, (*island.Storage)[0].Cap);
    }
    // LargestGarrison was carried over from the former record, so the result can rise but not fall
    // below it.
    record.LargestGarrison = std::max(record.LargestGarrison, island.Units->SharedCap());
    // Units now on the island count as trained; losses leave no trace here, and LostUnits is not
    // filled.
    for (const UnitStorageItem& slot : island.Units->UnitList) record.TrainedUnits.Inc(slot.Type, slot.Count);
    // The camps are the enemy's. What the island's generation built counts, as `Build` counted it.
    for (const auto& [entity, count] : island.BuildingCounts) {
        if (entity->IsTree() || entity->UnlockTier == EnumPopulation::None || entity->IsEnemyCamp()) continue;
        record.ConstructedBuildings.Inc({entity->UnlockTier, entity->Region}, count);
    }
}

void CountWealthAndBattles(GameStatistics& record) {
    const ResourceStorage& treasury = GlobalResourceManager::GlobalStorage;
    record.CartographyGained = treasury.Balance(EnumResource::Cartography);
    // A balance does not tell its sources, so it is booked whole under one of them, and
    // FavorTotal() equals it. The coins below are treated alike.
    record.FavorByIslandHandover = treasury.Balance(EnumResource::Favor);
    record.GoldByPopulation = treasury.Balance(EnumResource::Coin);

    const StatisticsManager& counters = *StatisticsManager::Instance();
    record.BattleWinCount = counters.Value(EnumStatistic::SectorsConquered);
    // Attacks that conquered no sector count as lost: 12 attacks and 9 sectors give 3. The
    // subtraction is done in 64 bits, so it cannot overflow an int.
    record.BattleLostCount = std::int64_t{counters.Value(EnumStatistic::Attacks)} - record.BattleWinCount;
}

void CountResearch(GameStatistics& record) {
    const ResearchManager& research = *ResearchManager::Instance();
    for (const ResearchData* data : research.ResearchData) {
        if (research.IsCompleted(data->Key)) ++record.ResearchsCompleted;
        if (!data->IsInfinite()) continue;
        const int level = research.ResearchedTimes(data->Key);
        record.InfiniteResearchsDone += level;
        // The strict comparison keeps the first of equals: levels 3, 5, 5 leave the second
        // research as the best. Level 0 never passes, so with no infinite research done the
        // carried-over key stays.
        if (level <= record.InfiniteResearchHighestLevel) continue;
        record.InfiniteResearchHighestLevel = level;
        record.ResearchWithHighestLevel = data->Key;
    }
}

void CountPopulation(GameStatistics& record) {
    const PopulationManager& people = *PopulationManager::Instance();
    for (const PopulationTierData* data : people.PopulationTierDatas) {
        const EnumPopulation tier = data->Population;
        record.Creativity.Inc(tier, ResearchManager::Instance()->CreativityBalance(data));
        record.CurrentPopulation.Inc(tier, people.TotalPopulation(tier));
        record.MaximumPopulation.Inc(tier, people.MaxPopulation(tier));
        // The tick at which the tier was reached is unknown, so the current tick is written for
        // tiers with a maximum on record.
        if (record.MaximumPopulation.ContainsKey(tier)) record.ReachedPopulation.Set(tier, record.TotalTicks());
    }
}

void CountSeafaring(GameStatistics& record) {
    for (const EnumTradeType type : TradeManager::Instance()->AcceptedTrades()) record.AcceptedTrades.Inc(type);
    for (const Ship* ship : ShipManager::Instance()->Ships) {
        record.Ships.Inc(ship->Data->Key);
        if (ship->HasRoute()) {
            ++record.ShipsOnRoute;
        } else if (!ship->IsIdle()) {
            ++record.ShipsMoved;
        }
    }
    record.RouteSimpleCount = RouteManager::Instance()->SimpleRouteCount();
    record.RouteComplexCount = RouteManager::Instance()->ComplexRouteCount();
}

}  // namespace

// Builds the new record beside the old one and replaces the old one last, so an exception on the
// way leaves the statistics as they were. Fields that no step fills, such as PalaceOpenedTick, go
// back to their defaults.
void GameStatistics::LoadFromCurrentGame() {
    // These four are added to; everything else is counted afresh.
    GameStatistics record;
    record.Custodians = Custodians;
    record.LargestGarrison = LargestGarrison;
    record.InfiniteResearchsDone = InfiniteResearchsDone;
    record.ResearchWithHighestLevel = ResearchWithHighestLevel;

    CountRun(record);
    for (const Island* island : IslandManager::Instance()->Islands) CountIsland(record, *island);
    CountWealthAndBattles(record);
    CountResearch(record);
    CountPopulation(record);
    CountSeafaring(record);
    *this = std::move(record);
}

}  // namespace rz
