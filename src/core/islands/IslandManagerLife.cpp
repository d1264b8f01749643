/*
 * Creates, names, sells and removes islands. Generation builds and lists an island while
 * IsGeneratingIsland is raised, then either activates it or puts it away inactive. A sale pays for
 * the island while its fields, units and stock can still be counted, and only then takes it out of
 * the shared lists and building counts, tells the route, ship, inhabitant and battle managers, and
 * destroys its object.
 */
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "economy/walkers/InhabitantManager.h"
#include "foundation/translation/Trans.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/battle/BattleManager.h"
#include "platform/scene/SceneObject.h"
#include "world/generation/MapGenerator.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/routes/RouteManager.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

constexpr int LARGEST_ISLAND_SIZE = 40;

}  // namespace

Island* IslandManager::CreateNewIsland() {
    // The new island is not listed until GenerateIsland calls AddIsland, hence the + 1. The
    // object's name takes the bare count: at a count of 2 the stat gets 3 and the object is called
    // "Island 2".
    SteamAchievementsManager::TrackStat(EnumStat::island_count, CurrentIslandCount() + 1);
    return &Object().AddChild(fmt::format("Island {}", CurrentIslandCount())).AddComponent<Island>();
}

Island* IslandManager::GenerateIsland(const MapGeneratorSettings& settings, bool setActive) {
    Island* island = nullptr;
    {
        // While this is set, sectors that are conquered or revealed skip the map's borders and
        // clouds. The block ends before SetIslandActive, so activation runs with the flag back
        // down.
        const ScopedValue generating(IsGeneratingIsland, true);
        island = CreateNewIsland();
        // The island owns a copy of the settings. It must be in place before GenerateMap, which is
        // handed nothing but the island.
        island->MapSettings = std::make_unique<MapGeneratorSettings>(settings);
        MapGenerator::Instance()->GenerateMap(island);
        const bool isOrdinary = settings.SpecialIslandType == EnumSpecialIslandType::None;
        island->Name =
            isOrdinary ? GenerateIslandName() : SpecialIslandName(settings.Region, settings.SpecialIslandType);
        // Needs the generated fields, because the anchor search tells water from land by them.
        island->ComputeShipPositions();
        AddIsland(island);
    }

    if (setActive) {
        SetIslandActive(island);
    } else {
        island->Object().SetActive(false);
        SelectedRegionTab = island->Region();
    }
    return island;
}

void IslandManager::ClearAndGenerateStartingIsland() {
    Reset();
    GenerateIsland(MapGeneratorSettings(EnumRegion::Normal), true);
}

std::string IslandManager::SpecialIslandName(EnumRegion region, EnumSpecialIslandType type) {
    if (type == EnumSpecialIslandType::RegionStarter)
        return Trans::Translate("Strings", "Islands/StartingIslandName/" + EnumName(region));
    return Trans::Translate("Strings",
                            fmt::format("Islands/SpecialIslandName/{}/{}", EnumName(region), EnumName(type)));
}

std::string IslandManager::GenerateIslandName() {
    return IslandNameGenerator.GenerateName();
}

// Special names are looked up anew from the island's settings, whereas ordinary islands draw a
// fresh name and lose the one they had.
void IslandManager::RenameAllIslands() {
    for (Island* island : Islands) {
        island->Name = island->IsSpecialIsland()
                           ? SpecialIslandName(island->Region(), island->MapSettings->SpecialIslandType)
                           : GenerateIslandName();
    }
}

void IslandManager::SellIsland(Island* island) {
    // A null, dead or unsellable island ends the call with no payment and no player action
    // reported.
    if (!island || !island->IsAlive() || !island->IsSellable()) return;
    PayForHandover(*island);
    RemoveIsland(island);
    GameManager::OnPlayerAction();
}

void IslandManager::PayForHandover(const Island& island) {
    GameStatistics& statistics = *StatisticsManager::Current();
    const int coins = island.TotalSellValue();
    GlobalResourceManager::Transact(EnumResource::Coin, coins);
    statistics.GoldByIslandHandover += coins;
    ++statistics.IslandsHandedOver;

    // Coins are paid for any sold island, favor only for one whose sectors are all conquered.
    if (island.IsConquered()) {
        const int favor = island.TotalExemplarValue();
        statistics.FavorByIslandHandover += favor;
        ++statistics.IslandsHandedOverForFavor;
        GlobalResourceManager::Transact(EnumResource::Favor, favor);
        StatisticsManager::Instance()->Inc(EnumStatistic::IslandsSelledConquered);
        SteamAchievementsManager::AwardAchievement(EnumAchievement::island_handover_first);
        if (island.MapSettings->MapSize.x >= LARGEST_ISLAND_SIZE)
            SteamAchievementsManager::AwardAchievement(EnumAchievement::island_handover_size_max);
    } else {
        SteamAchievementsManager::AwardAchievement(EnumAchievement::island_handover_for_money);
    }
    StatisticsManager::Instance()->Inc(EnumStatistic::IslandsSelled);
}

void IslandManager::RemoveIsland(Island* island) {
    for (const auto& [record, count] : island->BuildingCounts) BuildingCounts.DecDelete(record, count);
    std::erase(Islands, island);
    std::erase(IslandsByRegion.At(island->Region()), island);
    // The island has already left both lists when a fallback is chosen, and ActiveIsland moves on
    // before the object it points to is destroyed.
    if (island == ActiveIsland) SetIslandActive(FallbackInactiveIsland(island->Region()));

    // They all still read the island, so it goes last.
    RouteManager::Instance()->OnPostDeleteIsland(island);
    ShipManager::Instance()->OnPostDeleteIsland(island);
    InhabitantManager::Instance()->OnPostDeleteIsland(island);
    BattleManager::Instance()->OnPostDeleteIsland(island);
    island->Object().Destroy();
}

}  // namespace rz
