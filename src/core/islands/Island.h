#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock/GameTimer.h"
#include "core/content/EnumPopulation.h"
#include "core/islands/EnumDeposit.h"
#include "core/islands/EnumFertility.h"
#include "core/islands/FieldGrid.h"
#include "core/islands/Sector.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/CountDictionary.h"
#include "platform/scene/Component.h"

namespace rz {

class GameComponent;
class GameEntity;
class GameEntityData;
class MapGeneratorSettings;
class Population;
class ResourceStorage;
class Ship;
class UnitStorage;

/// A cell of open water on which one ship is drawn.
struct AnchorPoint {
    Vec2i Coordinate;
    bool IsTaken = false;
};

/// How many fields of a kind the player holds, and how many there are.
struct FieldTally {
    int Unlocked = 0;
    int Total = 0;
};

/// A line of the hand-over dialog. One that does not count is shown as not yet earned.
struct IslandValueLine {
    std::string Text;
    int Value = 0;
    bool Counts = false;
};

/// One island: its grid, sectors, stores, people and ships. Its entities are the children of its scene object, which is
/// switched on only while the island is the active one.
class Island final : public Component, public IJsonSerializableObject, public ILiveBindingObject {
public:
    /// Seconds between two cargo runs; a cargo post halves it.
    static constexpr int CARGO_COOLDOWN = 600;

    Island();
    ~Island() override;

    /// What routes, ships and notifications call the island in a save.
    std::string UID;
    std::string Name;
    /// Where the camera starts.
    Vec2i StartCoordinate;
    /// (0, 0) until the island has been shown.
    Vec2 LastCameraPosition;
    Vec2 LastCameraSize;

    std::unique_ptr<MapGeneratorSettings> MapSettings;
    /// The fields in creation order. Only the island adds to it.
    std::vector<GridField*> GridList;
    /// By ID, in the order in which they were added.
    Dictionary<int, std::unique_ptr<Sector>> Sectors;
    std::vector<EnumFertility> Fertilities;

    /// These three exist from `OnSettingsReady` on.
    std::unique_ptr<ResourceStorage> Storage;
    std::unique_ptr<rz::Population> Population;
    std::unique_ptr<UnitStorage> Units;

    /// Ticks. The island exists in full from the moment its voyage starts.
    int DiscoveredAt = 0;
    int DiscoveryStartedAt = 0;
    std::string DiscoveryNotificationUID;
    /// The state of the island card during the voyage.
    bool ShowDiscoveryOptions = false;
    bool DiscoveryAbortUnlocked = false;

    /// Buildings only, without crops and trees; the enemy's camps are buildings too. The card and the hand-over price
    /// show it.
    int BuildingCount = 0;
    CountDictionary<const GameEntityData*> BuildingCounts;

    /// The ships that lie here or are bound here.
    std::vector<Ship*> Ships;
    /// For ships without a route, near the trading post, and for route ships, near the cargo post.
    std::vector<AnchorPoint> ShipAnchorPoints;
    std::vector<AnchorPoint> ShipCargoAnchorPoints;
    /// Where the posts stand or last stood.
    Vec2i KontorCoordinate;
    Vec2i CargoKontorCoordinate;
    /// Not saved: every load starts a fresh period.
    GameTimer CargoTimer{CARGO_COOLDOWN};

    [[nodiscard]] EnumRegion Region() const;
    [[nodiscard]] const rz::RegionData* RegionData() const;
    [[nodiscard]] bool IsStartingIsland() const;
    [[nodiscard]] bool IsSpecialIsland() const;
    [[nodiscard]] bool IsDiscovered() const;
    /// The name, which stays a secret until the island is discovered.
    [[nodiscard]] std::string ShownName() const;

    // The grid.

    /// Null where the island has no field.
    [[nodiscard]] GridField* GetField(Vec2i coordinate) const { return Grid.Find(coordinate); }
    GridField* GetField(Vec2i coordinate, bool createIfMissing);
    [[nodiscard]] bool HasField(Vec2i coordinate) const { return GetField(coordinate) != nullptr; }
    [[nodiscard]] GridField* WorldToGridField(Vec2 worldPosition) const;
    /// Every cell of the map rectangle, column by column, with null where there is no field.
    void ExecuteGridAction(const std::function<void(GridField*)>& callback) const;
    /// Every field, in creation order.
    void ExecuteGridActionFast(const std::function<void(GridField*)>& callback) const;

    /// Throws for an ID that is taken.
    Sector* AddSector(std::unique_ptr<Sector> sector);
    /// Throws for an ID that the island lacks, where `TryGetSector` gives null.
    [[nodiscard]] Sector* GetSector(int id) const;
    [[nodiscard]] Sector* TryGetSector(int id) const;

    // Building.

    /// Builds over whatever stands on the field, counts it in the statistics and runs `AfterConstruction`. Paying is
    /// the caller's business. The island's generation builds its trading post, portals and garrison here, and they
    /// count as built; a camp never does.
    GameEntity* Build(GridField* field, const GameEntityData* entity);
    /// Places an entity without the statistics and `AfterConstruction`.
    GameEntity* InstantiateToGrid(const GameEntityData* entity, Vec2i coordinate);
    GameEntity* InstantiateGameEntity(std::unique_ptr<GameEntity> gameEntity);
    /// The bookkeeping behind `GridField::Place` and `Clear`.
    void OnBuildingAdded(const GameEntityData* record, const GridField* field);
    void OnBuildingRemoved(const GameEntityData* record);
    [[nodiscard]] bool HasBuilding(const GameEntityData* record) const { return BuildingCounts.ContainsKey(record); }
    [[nodiscard]] int BuildingCountOfLimitGroup(std::string_view limitGroup) const { return LimitCounts[limitGroup]; }
    /// Calls the action for every placed behaviour.
    void ForEachComponent(const std::function<void(GameComponent&)>& action) const;

    // Totals.

    [[nodiscard]] bool IsConquered() const;
    /// Of the land fields.
    [[nodiscard]] FieldTally UnlockedFieldCount() const;
    [[nodiscard]] FieldTally UnlockedRiverFieldCount() const;
    [[nodiscard]] FieldTally UnlockedDepositCount() const;
    [[nodiscard]] int DepositCount() const { return UnlockedDepositCount().Total; }
    /// In the order of their first fields.
    [[nodiscard]] const std::vector<EnumDeposit>& DepositTypes() const;
    [[nodiscard]] bool HasDeposit(EnumDeposit deposit) const;
    [[nodiscard]] int FertilityCount() const { return static_cast<int>(Fertilities.size()); }
    [[nodiscard]] bool HasFertility(EnumFertility fertility) const;
    [[nodiscard]] int UnitCount() const;
    [[nodiscard]] int UnitIdleCount() const;
    [[nodiscard]] int UnitBusyCount() const;
    /// All goods in the storage.
    [[nodiscard]] int ResourceCount() const;
    [[nodiscard]] int PopulationCount() const;
    /// The highest tier that has inhabitants, or else the region's first; `None` where nobody can live.
    [[nodiscard]] EnumPopulation MaxPopulationTier() const;
    /// The cap of each slot before warehouses.
    static int DefaultIslandStorageLimit(EnumRegion region);

    // The hand-over pays coins for what was built up and, for a conquered island, favor for its size.

    [[nodiscard]] bool IsSellable() const;
    [[nodiscard]] std::vector<IslandValueLine> SellValues() const;
    [[nodiscard]] int TotalSellValue() const;
    [[nodiscard]] std::vector<IslandValueLine> ExemplarValues() const;
    [[nodiscard]] int TotalExemplarValue() const;
    [[nodiscard]] int ExemplarSizeValue() const;

    // Ships.

    void ComputeShipPositions();
    /// Returns the ship's anchor index, or -1 when every point is taken.
    int RegisterShip(Ship* ship, int preferAnchorIndex = -1);
    /// Call this before the ship's route changes: the route decides which list its index belongs to.
    void DeregisterShip(Ship* ship);
    [[nodiscard]] std::optional<Vec2i> TryGetAnchorPoint(bool hasRoute, int anchorIndex) const;
    /// Loads and unloads the route ships that have arrived, the earliest first.
    void OnCargoExecute();

    // Set-up and saving.

    /// Makes the storage, the units and the population, once `MapSettings` is known.
    void OnSettingsReady();
    /// Empties an island that is about to be generated or loaded.
    void Clear();
    void CheatResources();
    void ResetResources();

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

    // The interface.

    /// The badge in the island list: 2 for a battle won, 1 for one lost, 0 for a ship that has arrived, else -1.
    [[nodiscard]] int NotificationType() const;
    /// The island card.
    void UpdateLiveBindings(LiveBindingNode& node) override;
    void UpdateLiveBindingsForIslandSelectionList(LiveBindingNode& node) const;
    void UpdateLiveBindingsWithSellValues(LiveBindingNode& node);
    /// The list of icons of all that the island offers.
    void UpdateFertilitiesAndDeposits(LiveBindingNode& node) const;
    void SyncStorageToUI(LiveBindingNode& node);
    void SyncPopulationToUI(LiveBindingNode& node);
    /// Shows the island's idle ships, or one ship with its panel.
    void JumpToShips(Ship* ship = nullptr);
    void JumpToFields(std::span<GridField* const> fields);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    GridField* AddField(std::unique_ptr<GridField> field);
    void CheckSectorReferences() const;

    FieldGrid Grid;
    CountDictionary<std::string> LimitCounts;
    int CargoKontorCount = 0;
    mutable std::optional<std::vector<EnumDeposit>> _DepositTypes;
};

}  // namespace rz
