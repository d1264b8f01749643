#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/EnumSpecialIslandType.h"
#include "core/islands/EnumShipCategory.h"
#include "core/resources/EnumResource.h"
#include "foundation/Singleton.h"
#include "foundation/collections/CountDictionary.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "foundation/translation/LocalizedNameGenerator.h"
#include "platform/base/Event.h"

namespace rz {

class GameEntityData;
class Island;
class LiveBindingNode;
class MapGeneratorSettings;
class Ship;

/// Owns the islands and decides which one is active: the only one shown, and the one that the player's actions apply
/// to.
class IslandManager final : public Singleton<IslandManager>, public IJsonSerializableObject {
public:
    using IslandUpdater = std::function<void(LiveBindingNode&, Island*)>;
    using ShipUpdater = std::function<void(LiveBindingNode&, Ship*)>;

    /// Raised whenever the active island's storage changes.
    static inline Event<> OnStorageChanged;
    static inline bool IsGeneratingIsland = false;

    /// Authored.
    LocalizedNameGenerator IslandNameGenerator;

    /// In region order; within a region, in the player's order.
    std::vector<Island*> Islands;
    /// Has a list for every region.
    Dictionary<EnumRegion, std::vector<Island*>> IslandsByRegion;
    /// Null only between a reset and the first island. Change it with `SetIslandActive`.
    Island* ActiveIsland = nullptr;
    /// Placed entities per record, over all islands.
    CountDictionary<const GameEntityData*> BuildingCounts;
    /// Kept for the saves that carry it; no rule reads it.
    int BoughtIslandSlots = 0;

    /// What the dialogs show; not saved.
    EnumResourceCategory ShownIslandStorageCategory = EnumResourceCategory::Available;
    EnumResource ShownResourceDetails = EnumResource::Wood;
    EnumRegion SelectedRegionTab = EnumRegion::Normal;
    EnumShipCategory ShownShipCategory = EnumShipCategory::PerIsland;

    static Island* CurrentIsland() { return Instance()->ActiveIsland; }
    static EnumRegion CurrentRegion();
    static void StorageChanged() { OnStorageChanged.Raise(); }

    [[nodiscard]] Island* FirstIsland() const { return Islands.empty() ? nullptr : Islands.front(); }
    [[nodiscard]] int CurrentIslandCount() const { return static_cast<int>(Islands.size()); }
    [[nodiscard]] int IslandCount(EnumRegion region) const { return static_cast<int>(IslandsByRegion[region].size()); }
    [[nodiscard]] bool HasMultipleIslands(EnumRegion region) const { return IslandCount(region) > 1; }
    /// Null for an empty or unknown identifier.
    [[nodiscard]] Island* GetIslandByUID(std::string_view uid) const;
    /// A home for whatever lost its island: in the region if possible, and the active island before others.
    [[nodiscard]] Island* FallbackIsland(EnumRegion region) const;
    /// The same without favouring the active island.
    [[nodiscard]] Island* FallbackInactiveIsland(EnumRegion region) const;
    [[nodiscard]] int BuildingCountOfRegionLimitGroup(EnumRegion region, std::string_view limitGroup) const;

    [[nodiscard]] int MaxIslandCount() const;
    [[nodiscard]] bool HasFreeIslandSlot() const { return CurrentIslandCount() < MaxIslandCount(); }
    /// Favor grants a slot at 1, 3, 7, 15... points.
    [[nodiscard]] int IslandSlotsFromExemplarPoints() const;
    /// The favor at which the next slot comes.
    [[nodiscard]] int NextIslandSlotsFromExemplarPoints() const;

    /// An empty island that is not listed yet.
    Island* CreateNewIsland();
    void AddIsland(Island* island);
    Island* GenerateIsland(const MapGeneratorSettings& settings, bool setActive);
    void ClearAndGenerateStartingIsland();
    void SetIslandActive(Island* island);

    /// The hand-over: pays for the island and removes it. Nothing happens unless it is sellable.
    void SellIsland(Island* island);
    /// Calls a voyage off. Nothing happens once its island is discovered.
    void AbortDiscovery(Island* island);
    void RemoveIsland(Island* island);
    /// Only within one region.
    void SwapIslands(Island* a, Island* b);

    static std::string SpecialIslandName(EnumRegion region, EnumSpecialIslandType type);
    [[nodiscard]] std::string GenerateIslandName();
    void RenameAllIslands();

    void Reset();
    void WriteAsJson(JsonWriter& writer) const override;
    /// Always throws: the islands load through `LoadFromJsonStaged`.
    void LoadFromJson(const JsonValue& json) override;
    /// Restores one island a frame, after `Reset`, and calls `beforeStep` with each step's number from 1 on. The
    /// document must outlive the routine; each island's entry is set to null once it is loaded, so that the document
    /// does not stand beside all the islands made from it.
    Routine LoadFromJsonStaged(JsonValue& json, std::function<void(int)> beforeStep);

    // The interface.

    void SyncToUI(bool syncIslandList);
    void SyncIslandStorageToUI(LiveBindingNode& node);
    void SyncShipsToUI();
    /// Lists ships under their islands: under those that have any, or under all of the selected region.
    void UpdateShipsByIslands(LiveBindingNode& node, std::span<Ship* const> ships, bool orderByArrival,
                              bool hideEmptyIslands, const IslandUpdater& islandUpdater = {},
                              const ShipUpdater& shipUpdater = {});
    void UpdateShipsByIsland(LiveBindingNode& node, Island* island, std::span<Ship* const> ships,
                             const IslandUpdater& islandUpdater = {}, const ShipUpdater& shipUpdater = {});
    /// A picker of the discovered islands, region by region.
    void UpdateIslandSelector(LiveBindingNode& node, EnumRegion selectedRegion,
                              const std::function<void(EnumRegion)>& onSelectRegion,
                              const std::function<void(Island*)>& onSelectIsland,
                              const std::function<bool(Island*)>& isSelectable = {});
    void OnIslandDialogOpen();
    void OnShipsDialogOpen();
    void SetShownResourceDetails(EnumResource resource) { ShownResourceDetails = resource; }
    [[nodiscard]] bool ShowIslandReordering() const { return _ShowIslandReordering; }
    void SetShowIslandReordering(bool show);
    void ToggleShowIslandReordering() { SetShowIslandReordering(!_ShowIslandReordering); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void RememberCamera();
    void RestoreCamera();
    void PayForHandover(const Island& island);

    /// These two stand in for the thousands of placed behaviours, which would otherwise each subscribe.
    void NotifyOfflineFinished();
    void NotifyReskin();

    bool _ShowIslandReordering = false;
};

}  // namespace rz
