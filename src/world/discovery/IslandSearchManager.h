#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/content/RegionData.h"
#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/Dictionary.h"
#include "world/discovery/EnumIslandSearchStage.h"
#include "world/discovery/IslandOption.h"
#include "world/discovery/IslandParameter.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {

class Island;
class Ship;
struct SoundClip;

/// The search for a new island: the player shapes the island within the cartography budget, picks ships and sends them
/// off. Cartography limits one search and is never used up. Nothing here is saved.
class IslandSearchManager final : public Singleton<IslandSearchManager>, public ILiveBindingObject {
public:
    /// The island being shaped; none from a submit until the next reset.
    std::optional<MapGeneratorSettings> Settings;
    /// The fleet resets the search before one of them goes.
    std::vector<Ship*> SelectedShips;
    int SpentCartography = 0;
    const SoundClip* DiscoveryStart = nullptr;
    EnumIslandSearchStage Stage = EnumIslandSearchStage::Region;

    /// Steps the number of mountains.
    IslandParameter MountainSize;
    IslandParameter RiverCount;
    IslandParameter IslandSize;
    IslandParameter FertilityCount;
    IslandParameter DepositCount;
    IslandParameter DepositSpotCount;
    IslandOption ClearForests;
    IslandOption UnlockCorners;
    IslandOption SquareIslands;
    IslandParameter KontorLevel;

    IslandSearchManager();

    [[nodiscard]] bool HasShip() const { return !SelectedShips.empty(); }
    [[nodiscard]] bool HasSelectedShip(const Ship* ship) const;
    [[nodiscard]] bool CanSentFleet() const;
    [[nodiscard]] int MaxShipCount() const { return CanSentFleet() ? FLEET_SIZE : 1; }
    [[nodiscard]] bool CanDiscoverRegion(EnumRegion region) const;
    /// The next island of the region would be its first.
    [[nodiscard]] bool IsStartingIsland(EnumRegion region) const;

    [[nodiscard]] int TotalCartography() const;
    [[nodiscard]] int RemainingCartography() const { return TotalCartography() - SpentCartography; }
    [[nodiscard]] bool CanSpent(int cartography) const { return RemainingCartography() >= cartography; }

    /// Null without a ship.
    [[nodiscard]] Ship* SlowestShip() const;
    /// Whole seconds from the submit to the discovery.
    [[nodiscard]] int TravelTime() const;
    /// The seconds of searching that come on top of the voyage.
    [[nodiscard]] float DiscoveryTime() const;
    [[nodiscard]] float DiscoveryTimeMultiplier() const;

    [[nodiscard]] int MountainSizeCostReduction() const;
    [[nodiscard]] int RiverCountCostReduction() const;
    /// The i-th value, counted from 1; 0 outside the list.
    [[nodiscard]] static int Map(int i, std::span<const int> values);

    IslandOption& FertilityOption(const RegionFertilityData& entry);
    IslandOption& DepositOption(const RegionDepositData& entry);
    /// The options that the region of the search offers.
    std::vector<IslandOption*> Fertilities();
    std::vector<IslandOption*> Deposits();

    void Reset();
    void OnIslandSearchDialogOpen() { Reset(); }
    /// Whether the dialog may close. While a second ship is being chosen it goes back a page instead.
    bool OnCloseDialog();
    /// Opens the dialog at its last page, with the region and the ship chosen.
    void OpenDialog(EnumRegion region, Ship* ship);
    /// Generates the island and sends the ships, if budget, island slots and ships allow it.
    void Submit();
    void PlayDiscoveryStart() const;

    void UpdateLiveBindings(LiveBindingNode& node) override;
    void OnStart() override;

private:
    static constexpr int FLEET_SIZE = 2;
    static constexpr int SMALLEST_ISLAND = 12;

    /// The settings, where their absence is an error.
    [[nodiscard]] MapGeneratorSettings& Shape() { return Settings.value(); }
    [[nodiscard]] const MapGeneratorSettings& Shape() const { return Settings.value(); }
    [[nodiscard]] int Width() const { return Shape().MapSize.x; }
    [[nodiscard]] int HighestKontorLevel() const;

    /// A count from 0 on. `stepPrice(n)` is the cost of going from n to n + 1, and the refund of coming back.
    void DefineCounter(IslandParameter& parameter, int MapGeneratorSettings::*count,
                       const std::function<int(int)>& stepPrice);
    void DefineIslandSize();
    void DefineMountains();
    void DefineRivers();
    void DefineFertilityAndDepositCounts();
    void DefineKontorLevel();
    void DefineSpecialOptions();
    void ResizeIsland(int step);

    /// With a special type of None, an ordinary island, or the starting island of a region that has none yet.
    void SelectDestination(EnumRegion region, EnumSpecialIslandType special);
    void SelectShip(Ship* ship);
    [[nodiscard]] bool CanSubmit() const;
    void CompleteSettings();
    void StartVoyage(Island& island);

    void UpdateRegionPage(LiveBindingNode& node);
    void UpdateShipPage(LiveBindingNode& node);
    void UpdateVoyage(LiveBindingNode& node);
    void UpdateIslandShape(LiveBindingNode& node);
    void UpdateFertilities(LiveBindingNode& node);
    void UpdateDeposits(LiveBindingNode& node);
    void UpdateSpecialOptions(LiveBindingNode& node);

    /// Keyed by region and kind, which name an entry of a region's record.
    Dictionary<std::pair<EnumRegion, EnumFertility>, IslandOption> FertilityOptionCache;
    Dictionary<std::pair<EnumRegion, EnumDeposit>, IslandOption> DepositOptionCache;
};

}  // namespace rz
