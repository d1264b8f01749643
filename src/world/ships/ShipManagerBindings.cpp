/*
 * Fills the ship panel and the ship dialog and carries out what the player clicks there.
 * OpenShipDialog stores the ship, tab, region and amount in the manager, and UpdateLiveBindings
 * reads them anew on each update, so the tab, region and slider handlers just change a field.
 * Handlers that touch a ship go through WhileAlive, because a click can come after the ship has
 * left the game. During a voyage Island() is already the destination, which is why loading and the
 * unload-all button also ask HasArrived.
 */
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/ResourceStorage.h"
#include "core/save/GameManager.h"
#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/translation/Trans.h"
#include "meta/statistics/StatisticsManager.h"
#include "ui/shell/UIManager.h"
#include "world/discovery/IslandSearchManager.h"
#include "world/routes/RouteManager.h"
#include "world/ships/CargoPicker.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

// The times are worked out even for a region the ship cannot enter, so reachability is tested
// before they are used. A sum of zero is what a teleporting ship gives, and no time on the high
// sea means a voyage within one region. With 60 seconds at sea and 240 on the high sea, the last
// text gets 300 and 240.
std::string TravelDurationText(const Ship& ship, EnumRegion to) {
    const EnumRegion from = ship.Island()->Region();
    const float sea = ship.TimeBetweenRegionsOnSea(from, to);
    const float high = ship.TimeBetweenRegionsOnHighSea(from, to);
    const auto text = Helper::SecondsToHumanTimeString;
    if (!ship.CanReachRegion(to)) return Trans::Translate("Strings", "Ship/TravelDurationRegionNotReachable");
    if (sea + high <= 0) return Trans::Translate("Strings", "Ship/TravelDurationInstant");
    if (high <= 0) return Trans::TranslateFormat("Strings", "Ship/TravelDurationSameRegion", text(sea));
    return Trans::TranslateFormat("Strings", "Ship/TravelDurationOtherRegion", text(sea + high), text(high));
}

void UpdateRouteChoice(LiveBindingNode& node, Ship& ship) {
    const RouteManager& routes = *RouteManager::Instance();
    const auto updateRoute = [&](LiveBindingNode& child, Route* route) {
        // The handle is tested at the click, since the route may have been deleted after the list
        // was filled.
        const auto assign = [chosen = Handle<Route>(route)](Ship& sailor) {
            if (chosen) sailor.AssignToRoute(chosen);
        };
        child.UpdateObject(route).UpdateEvent(WhileAlive(ship, assign), "OnSelect");
    };
    node.UpdateBool(routes.HasRoutes(), "RoutesAvailable")
        .UpdateList(routes.ReachableRoutes(ship), updateRoute, "Routes")
        .UpdateEvent(WhileAlive(ship, [](Ship& sailor) { sailor.UnassignFromRoute(true); }), "CurrentRoute",
                     "OnSelect");
}

}  // namespace

// The ship must not be null. If it is still at sea, its pending arrival notification is kept.
// Region and amount start afresh from this ship, the amount at a full slot, so that nothing chosen
// for a former ship carries over.
void ShipManager::OpenShipDialog(Ship* ship, EnumShipTab shipTab) {
    SelectedShip = ship;
    if (ship->HasArrived()) ship->ClearArrivalNotification();
    ShipTab = shipTab;
    TravelRegion = ship->Island()->Region();
    MaxBalanceToLoad = ship->Data->StorageSize();
    UIManager::Instance()->OpenDialog(EnumDialog::Ship);
}

void ShipManager::UpdateShipPanel(Ship* ship) {
    if (!ship) return;
    const bool canHandOver =
        AnyF(ship->Island()->Ships, [&](const Ship* other) { return ship->CanUnloadToOtherShip(*other); });
    LiveBindingManager::T("SelectedShip")
        .UpdateObject(ship)
        .UpdateBool(canHandOver, "CanUnloadToOtherShips")
        .UpdateEvent(WhileAlive(*ship, &Ship::UnloadToOtherShips), "OnUnloadToOtherShips")
        .UpdateBool(ship->HasArrived() && ship->HasCargo(), "CanUnloadAll")
        .UpdateEvent(WhileAlive(*ship, &Ship::UnloadAll), "OnUnloadAll")
        .UpdateEvent(WhileAlive(*ship, &Ship::OpenShipDialog), "OnOpenDialog")
        .UpdateEvent(WhileAlive(*ship, [this](Ship& shown) { OpenShipDialog(&shown, EnumShipTab::Travel); }),
                     "OnOpenTravelDialog");
}

void ShipManager::UpdateLiveBindings(LiveBindingNode& node) {
    if (!SelectedShip) return;
    Ship& ship = *SelectedShip;
    LiveBindingNode& dialog = node.T("Ship").UpdateObject(ship);
    // Here a click on a slot unloads the chosen amount, not the whole slot.
    const auto updateSlot = [&](LiveBindingNode& child, int index) {
        // The slot index is copied, but the amount is read through the manager at the click, so
        // the latest slider position counts.
        child.UpdateEvent(WhileAlive(ship, [this, index](Ship& shown) { shown.UnloadSlot(index, MaxBalanceToLoad); }),
                          "OnClick");
    };
    dialog.UpdateProceduralList(ship.Data->StorageSlots(), updateSlot, "Slots");

    // Goods and units share the loading code, which binds on the dialog node itself; travel has a
    // child node of its own.
    if (ShipTab == EnumShipTab::Travel) {
        UpdateTravelTab(dialog.T("Travel"), ship);
    } else {
        UpdateLoadingTab(dialog, ship);
    }
    UpdateShipTab(dialog);
    UpdateRouteChoice(dialog, ship);
}

void ShipManager::UpdateShipTab(LiveBindingNode& node) {
    UIHelper::UpdateTabView(
        node, ShipTab, [this](EnumShipTab tab) { ShipTab = tab; },
        [](LiveBindingNode& child, EnumShipTab tab) {
            child.UpdateString(EnumShipTabExtensions::TabText(tab), "Text");
        });
    node.T("Tab")
        .UpdateBool(ShipTab == EnumShipTab::Storage, "Storage")
        .UpdateBool(ShipTab == EnumShipTab::Units, "Units")
        .UpdateBool(ShipTab == EnumShipTab::Travel, "Travel");
}

void ShipManager::UpdateTravelTab(LiveBindingNode& node, Ship& ship) {
    node.UpdateString(TravelDurationText(ship, TravelRegion), "TravelDurationText");
    // Picking a region changes only what is shown, while picking an island sends the ship. The
    // island where the ship lies, or to which it is already bound, is not offered.
    IslandManager::Instance()->UpdateIslandSelector(
        node, TravelRegion, [this](EnumRegion region) { TravelRegion = region; },
        WhileAlive(ship, [this](Ship& sailor, Island* island) { SendShip(sailor, island); }),
        [&](const Island* island) { return ship.CanReachIsland(island) && island != ship.Island(); });

    IslandSearchManager* search = IslandSearchManager::Instance();
    // IfUpdateBool also returns the value, so text and event are bound only while a search is
    // possible. The region is copied into the handler, so a click opens the search for the region
    // named on the button.
    if (node.IfUpdateBool(ship.IsIdle() && ship.CanReachRegion(TravelRegion) && search->CanDiscoverRegion(TravelRegion),
                          "CanDiscover")) {
        node.UpdateString(Trans::Translate("Strings", fmt::format("Islands/DiscoverBtn/{0}", EnumName(TravelRegion))),
                          "DiscoverText")
            .UpdateEvent(WhileAlive(ship, [search, region = TravelRegion](
                                              Ship& sailor) { search->OpenDialog(region, &sailor); }),
                         "OnDiscover");
    }
}

void ShipManager::SendShip(Ship& ship, Island* island) {
    // The selector tested the same, but the ship may have moved before the click. Without this
    // test a Move to the ship's own island would do nothing and still be counted in the
    // statistics.
    if (!ship.CanReachIsland(island) || island == ship.Island()) return;
    StatisticsManager::Current()->ShipsMoved += 1;
    ship.Move(island);
    PlayShipSail();
    UIManager::Instance()->CloseDialog(false);
    GameManager::OnPlayerAction();
}

void ShipManager::UpdateLoadingTab(LiveBindingNode& node, Ship& ship) {
    const int slotSize = ship.Data->StorageSize();
    UIHelper::UpdateSlider(
        node, slotSize, MaxBalanceToLoad, [this](int amount) { MaxBalanceToLoad = amount; }, "BalanceToLoad", 1);
    node.UpdateString(fmt::format("{0}/{1}", MaxBalanceToLoad, slotSize), "LimitText");

    // By hand the player may load the stockpile too.
    const auto load = WhileAlive(ship, [this](Ship& shown, Cargo cargo) {
        // During a voyage Island() is already the destination, so a click loads nothing until the
        // ship is there.
        if (shown.HasArrived()) shown.LoadFromIsland(cargo, MaxBalanceToLoad, true);
    });
    Island& island = *ship.Island();
    if (ShipTab == EnumShipTab::Units) {
        CargoPicker::UpdateUnits(node, island, load);
    } else {
        const auto goods = island.Storage->StorageItemsOfCategory(ShownResourceCategory, island.Region(), true);
        CargoPicker::UpdateGoods(node, goods, ShownResourceCategory, load);
    }
}

}  // namespace rz
