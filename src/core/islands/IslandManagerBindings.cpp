/*
 * Publishes the islands and ships to the dialogs and installs the commands that change what they
 * show. The Sync methods fill whole dialogs, while the Update methods fill a node handed in by the
 * caller, with optional callbacks for extra values. Tab and region commands only store a choice in
 * the manager, and the next sync reads it. Ship lists pass through three stages: SyncShipsToUI
 * filters the ships, UpdateShipsByIslands groups and sorts them, and UpdateShipsByIsland fills one
 * row per island.
 */
#include <algorithm>

#include "core/content/RegionData.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/Trans.h"
#include "platform/system/Culture.h"
#include "ui/shell/UIManager.h"
#include "world/map/RegionManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

// Equals what Island::NotificationType returns for nothing, and lies below its other values, so it
// is a fitting start for a maximum.
constexpr int NO_BADGE = -1;

bool NameComparer(const Ship* a, const Ship* b) {
    return Culture::Compare(a->Name, b->Name) < 0;
}

// Ships that arrive at the same time fall back to the order of their names, so the list does not
// depend on the order in which they were stored.
bool ArrivalComparer(const Ship* a, const Ship* b) {
    return a->ArrivesIn() != b->ArrivesIn() ? a->ArrivesIn() < b->ArrivesIn() : NameComparer(a, b);
}

// Ships with a route are left out of Travelling and of the default case, which serves PerIsland. A
// ship without a route that is still on its way is listed under both of these.
bool IsListedUnder(EnumShipCategory category, const Ship& ship) {
    switch (category) {
        case EnumShipCategory::Route: return ship.HasRoute();
        case EnumShipCategory::Idle: return ship.IsIdle();
        case EnumShipCategory::Travelling: return !ship.HasRoute() && !ship.HasArrived();
        default: return !ship.HasRoute();
    }
}

/// One flag per value, named after it, with the command that selects it.
template <class Tab>
void ShowTabs(LiveBindingNode& tabs, Tab& selected) {
    // The command holds a reference to the selected value, so that value must outlive the binding;
    // the callers pass fields of the manager. The tab itself is copied, as the loop variable is
    // gone by the time of a click.
    for (Tab tab : EnumValues<Tab>())
        tabs.T(EnumName(tab)).UpdateBool(tab == selected).UpdateEvent([&selected, tab] { selected = tab; }, "OnSelect");
}

}  // namespace

// Publishes the initial flag, so the dialog has a value before the first toggle.
void IslandManager::OnStart() {
    SetShowIslandReordering(_ShowIslandReordering);
    LiveBindingManager::T("Islands").UpdateEvent([this] { ToggleShowIslandReordering(); },
                                                 "OnToggleShowIslandReordering");
}

void IslandManager::SetShowIslandReordering(bool show) {
    _ShowIslandReordering = show;
    LiveBindingManager::T("Islands").UpdateBool(show, "ShowIslandReordering");
}

// Starts the dialog afresh: on the active island's region, with reordering off, the voyage options
// closed and each abort button disarmed, so an abort again takes two presses.
void IslandManager::OnIslandDialogOpen() {
    SelectedRegionTab = CurrentRegion();
    SetShowIslandReordering(false);
    for (Island* island : Islands) {
        island->ShowDiscoveryOptions = false;
        island->DiscoveryAbortUnlocked = false;
    }
}

// The ship category is left alone, so the dialog reopens on the tab that was last chosen.
void IslandManager::OnShipsDialogOpen() {
    SelectedRegionTab = CurrentRegion();
}

// Needs an active island. Without syncIslandList only the slot texts, the flags and the current
// island are refreshed, and the tabs, badges and cards keep their last values.
void IslandManager::SyncToUI(bool syncIslandList) {
    LiveBindingNode& node = LiveBindingManager::T("Islands");
    node.UpdateBool(ShipManager::Instance()->HasShips(), "HasShips")
        .UpdateBool(HasFreeIslandSlot(), "HasFreeIslandSlot")
        .UpdateString(Trans::TranslateFormat("Strings", "Islands/SlotLimit", CurrentIslandCount(), MaxIslandCount()),
                      "IslandCountText")
        .UpdateString(Trans::TranslateFormat("Strings", "Islands/SlotUnlock", NextIslandSlotsFromExemplarPoints()),
                      "NextFreeIslandSlot")
        .UpdateObject(Required(ActiveIsland, "active island"), "Current");
    if (!syncIslandList) return;

    // A region with a lost battle (1) and an arrived ship (0) gets badge 1; a region without
    // islands keeps NO_BADGE.
    const auto badgeOf = [this](EnumRegion region) {
        int badge = NO_BADGE;
        for (const Island* island : IslandsByRegion[region]) badge = std::max(badge, island->NotificationType());
        return badge;
    };
    RegionManager::Instance()->UpdateRegionTabs(
        node, SelectedRegionTab, [this](EnumRegion region) { SelectedRegionTab = region; }, badgeOf);
    node.UpdateBool(HasMultipleIslands(SelectedRegionTab), "CanReorderIslands")
        .UpdateList(IslandsByRegion[SelectedRegionTab], "Islands");
}

void IslandManager::SyncIslandStorageToUI(LiveBindingNode& node) {
    Required(ActiveIsland, "active island").SyncStorageToUI(node);
    ShowTabs(node.T("Tabs"), ShownIslandStorageCategory);
}

void IslandManager::SyncShipsToUI() {
    LiveBindingNode& node = LiveBindingManager::T("ShipList");
    RegionManager::Instance()->UpdateRegionTabs(node.T("Regions"), SelectedRegionTab,
                                                [this](EnumRegion region) { SelectedRegionTab = region; });
    ShowTabs(node.T("Tabs"), ShownShipCategory);

    // Works on a copy, as the filter below erases from the list and must not touch the
    // ShipManager's own.
    std::vector<Ship*> ships = ShipManager::Instance()->Ships;
    std::erase_if(ships, [this](const Ship* ship) {
        // The null test must stay first, because the region is read through the island. Ships
        // without an island are dropped from the list.
        return !ship->Island() || ship->Island()->Region() != SelectedRegionTab ||
               !IsListedUnder(ShownShipCategory, *ship);
    });
    // Under PerIsland the islands themselves are the content, so they appear even without ships
    // and the empty text stays off.
    const bool listsEveryIsland = ShownShipCategory == EnumShipCategory::PerIsland;
    if (node.IfUpdateBool(ships.empty() && !listsEveryIsland, "EmptyText")) {
        node.UpdateString(Trans::Translate("Strings", "Ships/Empty/" + EnumName(ShownShipCategory)), "EmptyText");
    }

    // Rows are reused, so every row gets a command of its own, even one that has nothing to do yet.
    const auto makeClickable = [](LiveBindingNode& row, Island* island) {
        row.UpdateEvent(WhileAlive(*island,
                                   [](Island& target) {
                                       // Discovery is tested at the click, not when the row is
                                       // filled, so a row bound during the voyage works once the
                                       // island is discovered.
                                       if (target.IsDiscovered()) target.JumpToShips();
                                   }),
                        "OnClick");
    };
    // Idle ships are sorted by name, the other categories by arrival.
    UpdateShipsByIslands(node.T("Islands"), ships, ShownShipCategory != EnumShipCategory::Idle, !listsEveryIsland,
                         makeClickable);
}

void IslandManager::UpdateShipsByIslands(LiveBindingNode& node, std::span<Ship* const> ships, bool orderByArrival,
                                         bool hideEmptyIslands, const IslandUpdater& islandUpdater,
                                         const ShipUpdater& shipUpdater) {
    Dictionary<const Island*, std::vector<Ship*>> groups;
    // The groups hold the caller's ships by island. A ship without an island lands in a group that
    // is not shown, since no listed island is null.
    for (Ship* ship : ships) groups.GetOrAdd(ship->Island()).push_back(ship);

    // Starting from Islands keeps the rows in region order and, within a region, in the player's
    // order. With hideEmptyIslands the region is not checked here, so a caller who wants a single
    // region must filter the ships first, as SyncShipsToUI does.
    std::vector<Island*> listed = Islands;
    std::erase_if(listed, [&](const Island* island) {
        return hideEmptyIslands ? !groups.ContainsKey(island) : island->Region() != SelectedRegionTab;
    });
    node.UpdateList(listed, [&](LiveBindingNode& row, Island* island) {
        // An island without ships gets an empty group here, so its row still shows a count of 0.
        std::vector<Ship*>& group = groups.GetOrAdd(island);
        // Sorts the group, not the caller's span. A stable sort leaves ships that compare equal in
        // the order they came in.
        std::ranges::stable_sort(group, orderByArrival ? ArrivalComparer : NameComparer);
        UpdateShipsByIsland(row, island, group, islandUpdater, shipUpdater);
    });
}

void IslandManager::UpdateShipsByIsland(LiveBindingNode& node, Island* island, std::span<Ship* const> ships,
                                        const IslandUpdater& islandUpdater, const ShipUpdater& shipUpdater) {
    node.UpdateString(island->ShownName(), "Name")
        .UpdateSprite(island->RegionData()->Icon, "RegionIcon")
        .UpdateBool(island == ActiveIsland, "IsCurrent")
        .UpdateBool(island->IsDiscovered(), "IsDiscovered");
    if (!UIManager::Instance()->IsPortrait()) island->UpdateFertilitiesAndDeposits(node);
    // Runs after the standard values, so a caller can add to them or replace them; an empty
    // callback is skipped.
    if (islandUpdater) islandUpdater(node, island);

    const auto showShip = [&](LiveBindingNode& row, Ship* ship) {
        ship->UpdateLiveBindingsForShipList(row);
        if (shipUpdater) shipUpdater(row, ship);
    };
    node.UpdateString(std::ssize(ships), "ShipCount").UpdateList(ships, showShip, "ShipsOfIsland");
}

void IslandManager::UpdateIslandSelector(LiveBindingNode& node, EnumRegion selectedRegion,
                                         const std::function<void(EnumRegion)>& onSelectRegion,
                                         const std::function<void(Island*)>& onSelectIsland,
                                         const std::function<bool(Island*)>& isSelectable) {
    RegionManager::Instance()->UpdateRegionTabs(node, selectedRegion, onSelectRegion);

    // Undiscovered islands are left out, so the list is empty if the region has none discovered.
    const std::vector<Island*> discovered = WhereF(IslandsByRegion[selectedRegion], &Island::IsDiscovered);
    const auto showIsland = [&](LiveBindingNode& item, Island* island) {
        island->UpdateLiveBindingsForIslandSelectionList(item);
        item.UpdateBool(island == ActiveIsland, "Highlighted")
            .UpdateBool(!isSelectable || isSelectable(island), "IsEnabled");
        // Counts the ships whose HasRoute is false: of 3 ships with 1 on a route, 2 are counted.
        // The number is published only if it is above 0.
        const int anchored = static_cast<int>(std::ranges::count(island->Ships, false, &Ship::HasRoute));
        if (item.IfUpdateBool(anchored > 0, "HasAnchoredShips")) item.UpdateInt(anchored, "AnchoredShipCount");
        // The callback is copied into the command, because the click comes after this call has
        // returned and the caller's reference may have ended.
        item.UpdateEvent(WhileAlive(*island, [onSelectIsland](Island& target) { onSelectIsland(&target); }),
                         "OnSelect");
    };
    node.UpdateList(discovered, showIsland, "Islands");
}

}  // namespace rz
