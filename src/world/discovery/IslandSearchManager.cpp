/*
 * Carries a search from its reset to the departure of the ships. Reset fills Settings, the
 * destination and ships are chosen, and the parameters and options then edit Settings and
 * SpentCartography together, so that the sum stays equal to the price of the choices made. Submit
 * checks everything once more, generates the island, starts the voyage and empties Settings, after
 * which the dialog has nothing to show until the next reset. AbortDiscovery takes back an island
 * that is still under way.
 */
#include "world/discovery/IslandSearchManager.h"

#include "core/clock/GameTimeManager.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/TypeExtensions.h"
#include "foundation/translation/Trans.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/notifications/NotificationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "ui/shell/UIManager.h"
#include "ui/sound/SoundManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipData.h"

namespace rz {
namespace {

// Stands in for a real time where there is no ship or no search, so that callers need no special
// case.
constexpr int TRAVEL_TIME_WITHOUT_SHIP = 9999999;
constexpr float SPECIAL_ISLAND_TIME_MULTIPLIER = 9;
constexpr float RATING_PROMPT_DELAY = 1.2f;
constexpr float ABORT_SAVE_DELAY = 0.2f;

/// Under which the statistics count the island.
std::pair<EnumRegion, int> KindOf(const Island& island) {
    return {island.Region(), island.MapSettings->MapSize.x};
}

// The new island is counted before the total is read, so the rating prompt comes with the second
// discovery and each later one.
void CountDiscovery(const Island& island) {
    StatisticsManager& statistics = *StatisticsManager::Instance();
    StatisticsManager::Current()->DiscoveredIslands.Inc(KindOf(island));
    statistics.Inc(EnumStatistic::IslandsDiscovered);
    if (!island.IsSpecialIsland()) statistics.Max(EnumStatistic::IslandsMaxSize, island.MapSettings->MapSize.x);
    if (statistics.Value(EnumStatistic::IslandsDiscovered) >= 2)
        GameManager::Instance()->ShowRatingPrompt(RATING_PROMPT_DELAY);
}

}  // namespace

// The definitions store callbacks that read Settings when they are called, so they can run here,
// before the first Reset has filled it.
IslandSearchManager::IslandSearchManager() {
    DefineIslandSize();
    DefineMountains();
    DefineRivers();
    DefineFertilityAndDepositCounts();
    DefineKontorLevel();
    DefineSpecialOptions();
}

void IslandSearchManager::OnStart() {
    Reset();
}

// The choices are read from Settings, so new settings deselect them all. SpentCartography has to
// go back to 0 along with them, or the new search would pay for the old one.
void IslandSearchManager::Reset() {
    Stage = EnumIslandSearchStage::Region;
    SelectedShips.clear();
    SpentCartography = 0;
    Settings.emplace(SMALLEST_ISLAND);
}

bool IslandSearchManager::HasSelectedShip(const Ship* ship) const {
    return ContainsF(SelectedShips, ship);
}

bool IslandSearchManager::CanSentFleet() const {
    return ResearchManager::Instance()->IsResearched(EnumResearch::DiscoveryFleet);
}

bool IslandSearchManager::CanDiscoverRegion(EnumRegion region) const {
    const RegionData& record = *EnumRegionExtensions::Data(region);
    return IslandManager::Instance()->HasFreeIslandSlot() && record.Unlocked() && record.Discoverable;
}

bool IslandSearchManager::IsStartingIsland(EnumRegion region) const {
    return IslandManager::Instance()->IslandCount(region) == 0;
}

int IslandSearchManager::TotalCartography() const {
    return GlobalResourceManager::GlobalStorage.Balance(EnumResource::Cartography);
}

// The fleet travels at the pace of this ship: StartVoyage gives each ship the same arrival.
Ship* IslandSearchManager::SlowestShip() const {
    return LargestF(SelectedShips, [this](const Ship* ship) { return ship->TimeToRegion(Shape().Region, true); });
}

int IslandSearchManager::TravelTime() const {
    if (!Settings || !HasShip()) return TRAVEL_TIME_WITHOUT_SHIP;
    // Both parts are added as fractions before the cut to whole seconds.
    return TruncateToInt(SlowestShip()->TimeToRegion(Settings->Region, true) + DiscoveryTime());
}

float IslandSearchManager::DiscoveryTime() const {
    // The custodian halves the base duration, and the research bonus divides the result: a bonus
    // of 2 halves the time again.
    const float seconds = ShipData::BaseMoveDuration * (AscensionManager::Has(EnumCustodian::FasterShips) ? 0.5f : 1);
    return seconds * DiscoveryTimeMultiplier() / ResearchManager::Instance()->DiscoverySpeedBonus();
}

float IslandSearchManager::DiscoveryTimeMultiplier() const {
    // A type ordered after RegionStarter takes nine times the base whatever was spent, so the
    // order of the enum matters here. Otherwise 6 points of cartography give 1 + 60 / 120 = 1.5.
    if (Shape().SpecialIslandType > EnumSpecialIslandType::RegionStarter) return SPECIAL_ISLAND_TIME_MULTIPLIER;
    // Each point of cartography adds ten minutes to the base of two hours.
    return 1 + static_cast<float>(SpentCartography) * 10 / 120;
}

void IslandSearchManager::OpenDialog(EnumRegion region, Ship* ship) {
    UIManager::Instance()->OpenDialog(EnumDialog::IslandSearch);
    // Reset comes before the selections, as it would wipe them, and as SelectDestination does
    // nothing without Settings. The two selections then move the stage on from Region to Ship to
    // Island.
    Reset();
    SelectDestination(region, EnumSpecialIslandType::None);
    SelectShip(ship);
}

bool IslandSearchManager::OnCloseDialog() {
    if (!HasShip() || Stage != EnumIslandSearchStage::Ship) return true;
    Stage = EnumIslandSearchStage::Island;
    return false;
}

void IslandSearchManager::SelectDestination(EnumRegion region, EnumSpecialIslandType special) {
    if (!Settings) return;
    // An ordinary search in a region without islands becomes its starting island; an explicitly
    // chosen special island stays what it is.
    const bool isStarter = special == EnumSpecialIslandType::None && IsStartingIsland(region);
    Settings->Region = region;
    Settings->SpecialIslandType = isStarter ? EnumSpecialIslandType::RegionStarter : special;
    Settings->PostProcessSizes();
    Stage = EnumIslandSearchStage::Ship;
}

void IslandSearchManager::SelectShip(Ship* ship) {
    // A ship that is already chosen, or one too many for the fleet, is not added, yet the dialog
    // moves on to the island page all the same.
    if (!HasSelectedShip(ship) && std::ssize(SelectedShips) < MaxShipCount()) SelectedShips.push_back(ship);
    Stage = EnumIslandSearchStage::Island;
}

// The balance and the state of the ships are read live and may have changed since the choices were
// made, so each condition is tested again at the submit.
bool IslandSearchManager::CanSubmit() const {
    return Settings && RemainingCartography() >= 0 && IslandManager::Instance()->HasFreeIslandSlot() && HasShip() &&
           AllF(SelectedShips, [](const Ship* ship) { return ship->IsIdle(); });
}

void IslandSearchManager::Submit() {
    if (!CanSubmit()) return;
    // The settings must be complete before the island is generated from them, and must outlast
    // StartVoyage, whose travel time is computed from them.
    CompleteSettings();
    Island& island = *IslandManager::Instance()->GenerateIsland(*Settings, false);
    StartVoyage(island);

    // With a ship chosen, OnCloseDialog refuses to close at the ship page, so the stage is set to
    // Island first.
    Stage = EnumIslandSearchStage::Island;
    UIManager::Instance()->CloseDialog(false);
    // From here on Settings is empty: IncAllowed, DecAllowed, CanToggle and CanSubmit all answer
    // false, and UpdateLiveBindings returns at once.
    Settings.reset();
    PlayDiscoveryStart();
    CountDiscovery(island);
    GameManager::OnPlayerAction();
}

// Starting and special islands replace the settings with ones built from the region or the type
// alone. The type is copied out first, since the assignment overwrites the object it came from.
void IslandSearchManager::CompleteSettings() {
    const EnumSpecialIslandType special = Shape().SpecialIslandType;
    if (special == EnumSpecialIslandType::RegionStarter) {
        Settings = MapGeneratorSettings(Shape().Region);
    } else if (special != EnumSpecialIslandType::None) {
        Settings = MapGeneratorSettings(special);
    } else {
        Shape().PostProcess();
        SteamAchievementsManager::AwardAchievement(EnumAchievement::discovery_first_island);
        SteamAchievementsManager::TrackStat(EnumStat::discovery_with_cartography, SpentCartography);
    }
}

void IslandSearchManager::StartVoyage(Island& island) {
    // Taken once, so that the ships, the island and the notification agree on one arrival.
    const int seconds = TravelTime();
    island.DiscoveredAt = GameTimeManager::TickAfterSeconds(static_cast<float>(seconds));
    island.DiscoveryStartedAt = GameTimeManager::CurrentTick;
    // The island's own notification speaks for the ships.
    for (Ship* ship : SelectedShips) ship->Move(&island, island.DiscoveredAt, false, true);

    const std::string title = Trans::Translate("Strings", "Notifications/Island/New/Caption");
    const std::string text = Trans::TranslateFormat("Strings", "Notifications/Island/New/Text", island.Name);
    const DateTime arrival = DateTime::Now().AddSeconds(seconds);
    island.DiscoveryNotificationUID =
        NotificationManager::Instance()->PrepareNotification(EnumNotificationChannel::Island, title, text, arrival).UID;
}

void IslandSearchManager::PlayDiscoveryStart() const {
    SoundManager::Instance()->PlayClipAtPoint(DiscoveryStart, {.Channel = "UI"});
}

// It undoes what `Submit` did, and so lives beside it.
void IslandManager::AbortDiscovery(Island* island) {
    // An island that has been discovered stays, and null is ignored.
    if (!island || island->IsDiscovered()) return;
    StatisticsManager::Current()->DiscoveredIslands.DecDelete(KindOf(*island));
    StatisticsManager::Instance()->Dec(EnumStatistic::IslandsDiscovered);
    NotificationManager::Instance()->CancelPendingNotification(island->DiscoveryNotificationUID);
    // Removed last, since the statistics and the notification are still looked up through the
    // island.
    RemoveIsland(island);
    GameManager::OnPlayerAction(ABORT_SAVE_DELAY);
}

}  // namespace rz
