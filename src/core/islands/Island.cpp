/*
 * Manages one island's contents: it owns the fields, sectors and stores, places entities and keeps
 * the building counts. `Build` adds statistics and `AfterConstruction` around the plain placement,
 * which runs through `InstantiateGameEntity` and ends in the field's `Place`. `MapSettings` must
 * be set before `OnSettingsReady`, which creates the stores that later calls use. Clearing runs
 * the other way, from the entities down to the grid.
 */
#include "core/islands/Island.h"

#include "core/clock/GameTimeManager.h"
#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/IslandManager.h"
#include "core/resources/ResourceStorage.h"
#include "core/save/SavegameManager.h"
#include "economy/population/Population.h"
#include "economy/research/ResearchManager.h"
#include "foundation/Helper.h"
#include "foundation/translation/Trans.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/UnitStorage.h"
#include "platform/base/Numbers.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

// Keep this at half of `CARGO_COOLDOWN`, as the header promises: 300 of 600 seconds.
constexpr int CARGO_COOLDOWN_WITH_POST = 300;
constexpr int HOME_STORAGE_LIMIT = 100;
constexpr int COLONY_STORAGE_LIMIT = 300;
constexpr int CHEAT_AMOUNT = 100000;

void CountConstruction(const GameEntityData& record) {
    if (record.Identifier == "Forest") SteamAchievementsManager::TrackStat(EnumStat::construction_build_forest, 1);
    if (record.Identifier == "Sheepfarm")
        SteamAchievementsManager::TrackStat(EnumStat::construction_build_sheep_farm, 1);

    // What the island's generation builds (a trading post, portals, a garrison) counts as every other building does;
    // a camp is the enemy's, whoever places it.
    GameStatistics& statistics = *StatisticsManager::Current();
    // Records without an unlock tier are left out of this statistic, though they still count
    // towards `construction_build` below.
    if (record.IsBuilding() && record.UnlockTier != EnumPopulation::None && !record.IsEnemyCamp())
        statistics.ConstructedBuildings.Inc({record.UnlockTier, record.Region});
    if (record.IsTree()) ++statistics.TreesPlanted;
    SteamAchievementsManager::TrackStat(EnumStat::construction_build, 1);
}

bool IsLimited(const GameEntityData& record) {
    return record.HasLimit() || record.HasRegionLimit();
}

}  // namespace

Island::Island() : UID(Helper::RandomUID()) {}

Island::~Island() = default;

void Island::OnCreate() {
    // The handler is set before the start, so the timer cannot fire without one.
    CargoTimer.OnExecute = [this] { OnCargoExecute(); };
    CargoTimer.Start();
}

void Island::OnDestroy() {
    Clear();
    CargoTimer.Stop();
}

EnumRegion Island::Region() const {
    // Before the settings are known the island passes for a normal one. The two checks on the
    // special type below have no such fallback and need `MapSettings`.
    return MapSettings ? MapSettings->Region : EnumRegion::Normal;
}

const rz::RegionData* Island::RegionData() const {
    return EnumRegionExtensions::Data(Region());
}

bool Island::IsStartingIsland() const {
    return MapSettings->SpecialIslandType == EnumSpecialIslandType::RegionStarter;
}

bool Island::IsSpecialIsland() const {
    // This relies on the order of the enum: every kind listed after `RegionStarter` counts as
    // special.
    return MapSettings->SpecialIslandType > EnumSpecialIslandType::RegionStarter;
}

bool Island::IsDiscovered() const {
    return GameTimeManager::CurrentTick >= DiscoveredAt;
}

std::string Island::ShownName() const {
    return IsDiscovered() ? Name : Trans::Translate("Strings", "Ships/UndiscoveredIsland");
}

GridField* Island::GetField(Vec2i coordinate, bool createIfMissing) {
    GridField* field = GetField(coordinate);
    return field || !createIfMissing ? field
                                     : AddField(std::make_unique<GridField>(this, coordinate, EnumTileType::None));
}

GridField* Island::AddField(std::unique_ptr<GridField> field) {
    // `Grid` owns the field and `GridList` holds a plain pointer to it. The growing list size also
    // tells `GridField::GetNeighbours` that its stored lists are out of date.
    return GridList.emplace_back(Grid.Add(std::move(field)));
}

GridField* Island::WorldToGridField(Vec2 worldPosition) const {
    return GetField(MapManager::Instance()->WorldToCoordinate(worldPosition));
}

void Island::ExecuteGridAction(const std::function<void(GridField*)>& callback) const {
    for (int x = 0; x < MapSettings->MapSize.x; ++x) {
        for (int y = 0; y < MapSettings->MapSize.y; ++y) callback(GetField({x, y}));
    }
}

void Island::ExecuteGridActionFast(const std::function<void(GridField*)>& callback) const {
    // The index and the size are read afresh on each step, so the callback may add fields, and
    // those are visited too.
    for (size_t i = 0; i < GridList.size(); ++i) callback(GridList[i]);
}

void Island::ForEachComponent(const std::function<void(GameComponent&)>& action) const {
    // The action must not add fields, since growing `GridList` would break this loop. The inner
    // loop goes by index and copes with components being appended.
    for (const GridField* field : GridList) {
        for (size_t i = 0; i < field->Components.size(); ++i) action(*field->Components[i].Component);
    }
}

Sector* Island::AddSector(std::unique_ptr<Sector> sector) {
    // The ID is read first because the pointer may already have been moved from by the time the
    // arguments are evaluated.
    const int id = sector->ID;
    return Sectors.Add(id, std::move(sector)).get();
}

Sector* Island::GetSector(int id) const {
    if (Sector* sector = TryGetSector(id)) return sector;
    throw Error("The island {} has no sector {}", Name, id);
}

Sector* Island::TryGetSector(int id) const {
    const std::unique_ptr<Sector>* sector = Sectors.Find(id);
    return sector ? sector->get() : nullptr;
}

GameEntity* Island::Build(GridField* field, const GameEntityData* entity) {
    if (!field) return nullptr;
    // Counting comes before placing, so `AfterConstruction` already finds the new building in the
    // statistics.
    CountConstruction(Required(entity, "record to build"));
    GameEntity* built = InstantiateToGrid(entity, field->Coordinate);
    for (GameComponent* component : built->Components()) component->AfterConstruction();
    // Before `OnSettingsReady` there is no storage, and the cap is reported as 0.
    SteamAchievementsManager::TrackStat(EnumStat::construction_storage, Storage ? Storage->Cap(EnumResource::Wood) : 0);
    return built;
}

GameEntity* Island::InstantiateToGrid(const GameEntityData* entity, Vec2i coordinate) {
    return InstantiateGameEntity(std::make_unique<GameEntity>(entity, coordinate));
}

GameEntity* Island::InstantiateGameEntity(std::unique_ptr<GameEntity> gameEntity) {
    GameEntity* entity = gameEntity.get();
    // A coordinate without a field gets a new one of type `None`, so there is always a field to
    // place on.
    GridField* field = GetField(entity->Coordinate, true);
    entity->Instance = &Required(entity->Data, "record to place").Prefab.InstantiateDormant(Object());
    // Ownership passes to the instance here, which is why the plain pointer was taken first.
    // `Create` runs after the entity is attached, and the field receives it last.
    entity->Instance->Adopt(std::move(gameEntity));
    entity->Instance->Create();
    field->Place(entity);
    return entity;
}

void Island::OnBuildingAdded(const GameEntityData* record, const GridField* field) {
    if (record->IsBuilding()) ++BuildingCount;
    if (record->IsKontor) KontorCoordinate = field->Coordinate;
    if (record->IsCargoKontor) {
        ++CargoKontorCount;
        CargoTimer.SetCooldown(CARGO_COOLDOWN_WITH_POST);
        CargoKontorCoordinate = field->Coordinate;
    }
    // This comes after both coordinates are stored, so the anchor points are laid out around the
    // new post. During loading the step is skipped.
    if ((record->IsKontor || record->IsCargoKontor) && !SavegameManager::IsLoadingGame) ComputeShipPositions();

    if (IsLimited(*record)) LimitCounts.Inc(record->LimitGroup);
    BuildingCounts.Inc(record);
    IslandManager::Instance()->BuildingCounts.Inc(record);
}

void Island::OnBuildingRemoved(const GameEntityData* record) {
    // Only the last cargo post to go restores the long period: with two posts, removing one leaves
    // it at 300.
    if (record->IsCargoKontor && --CargoKontorCount == 0) CargoTimer.SetCooldown(CARGO_COOLDOWN);
    if (record->IsBuilding()) --BuildingCount;

    if (IsLimited(*record)) LimitCounts.DecDelete(record->LimitGroup);
    // `HasBuilding` asks whether the key exists, so an entry must vanish with its last building,
    // not stay at zero. Each decrement here must mirror an increment in `OnBuildingAdded`.
    BuildingCounts.DecDelete(record);
    IslandManager::Instance()->BuildingCounts.DecDelete(record);
}

int Island::DefaultIslandStorageLimit(EnumRegion region) {
    // The 64-bit base keeps the sum and the doubling from overflowing before `Saturate` narrows
    // the result. A colony with an expansion of 50 and the custodian gets 2 * (300 + 50) = 700.
    const std::int64_t base = region == EnumRegion::Normal ? HOME_STORAGE_LIMIT : COLONY_STORAGE_LIMIT;
    const int factor = AscensionManager::Has(EnumCustodian::BiggerIslandStorage) ? 2 : 1;
    return Saturate(factor * (base + ResearchManager::Instance()->StorageExpansion()));
}

void Island::OnSettingsReady() {
    using namespace EnumResourceExtensions;
    const int cap = DefaultIslandStorageLimit(Region());
    Storage = std::make_unique<ResourceStorage>(true);
    for (EnumResource resource : EnumValues<EnumResource>()) {
        // Global resources and unit proxies get no slot on the island, so looking them up in this
        // storage must allow for a missing slot.
        if (resource != EnumResource::None && !IsGlobal(resource) && !IsUnitProxy(resource))
            Storage->InitResource(resource, cap);
    }
    Units = std::make_unique<UnitStorage>();
    Population = std::make_unique<rz::Population>(this);
    _DepositTypes.reset();
}

// Children are destroyed from the last to the first, with the count read again each time because
// one may take others with it. The loop relies on `Destroy` removing the child at once. `GridList`
// is emptied before `Grid` frees the fields, so it never holds dangling pointers.
void Island::Clear() {
    // The entities go first: as they leave they still use the fields, the sectors and the stores.
    while (const int count = Object().ChildCount()) Object().Child(count - 1).Destroy();
    Sectors.Clear();
    GridList.clear();
    Grid.Clear();
    _DepositTypes.reset();
}

void Island::CheatResources() {
    Storage->TransactAll(CHEAT_AMOUNT);
}

void Island::ResetResources() {
    // Each slot pays out exactly its own balance, so a slot holding 40 pays 40.
    for (const ResourceStorageItem& slot : Storage->ResourceList()) Storage->Pay(slot.Type, slot.Balance);
}

}  // namespace rz
