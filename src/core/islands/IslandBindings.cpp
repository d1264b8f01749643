/*
 * Fills the island's panels with data and brings its ships and fields into view. The update
 * methods write into the binding node they are given, and the hand-over panel builds on the island
 * card. The resource picked in the storage panel is kept in `IslandManager`, not in the island.
 * Both jump methods make the island active before they move the camera or open a panel.
 */
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/ResourceStorage.h"
#include "economy/population/Population.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/translation/Trans.h"
#include "ui/input/InputManager.h"
#include "ui/shell/UIManager.h"
#include "world/routes/RouteManager.h"
#include "world/ships/Ship.h"

namespace rz {
namespace {

void ShowValueLines(LiveBindingNode& list, const std::vector<IslandValueLine>& lines, EnumResource currency) {
    // Lines that do not count stay in the list and are only marked as not unlocked.
    list.UpdateList(lines, [currency](LiveBindingNode& item, const IslandValueLine& line) {
        item.UpdateString(line.Text, "Text")
            .UpdateInt(line.Value, "Value")
            .UpdateBool(line.Counts, "Unlocked")
            .UpdateSprite(EnumResourceExtensions::Icon(currency), "Icon");
    });
}

void ShowStockpile(LiveBindingNode& stockpile, Island& island, const ResourceStorageItem& slot) {
    // Only the resource type is captured, not the slot, because the slider may call this long
    // after the function has returned. `WhileAlive` supplies the island.
    const auto change = [resource = slot.Type](Island& target, int threshold) {
        target.Storage->ChangeStockpileThreshold(resource, threshold);
    };
    // A threshold of 50 in a slot with a cap of 300 reads "50/300".
    const std::string amount = fmt::format("{}/{}", slot.StockpileThreshold, slot.Cap);
    UIHelper::UpdateSlider(stockpile, slot.Cap, slot.StockpileThreshold, WhileAlive(island, change))
        .UpdateString(Trans::TranslateFormat("Strings", "IslandHistory/Stockpile", amount,
                                             EnumResourceExtensions::DisplayName(slot.Type)),
                      "Text");
}

void GlideTo(const Island& island, const Ship& ship) {
    // When there is no anchor point for the ship, the camera goes to the trading post instead.
    InputManager::Instance()->MoveCameraToCoordinate(
        island.TryGetAnchorPoint(ship.HasRoute(), ship.AnchorIndex).value_or(island.KontorCoordinate));
}

}  // namespace

void Island::UpdateLiveBindingsWithSellValues(LiveBindingNode& node) {
    // The card is filled first, and the values of the hand-over are then added to the same node.
    UpdateLiveBindings(node);

    const int coins = TotalSellValue();
    ShowValueLines(node.T("SellValues"), SellValues(), EnumResource::Coin);
    node.UpdateInt(coins, "TotalSellValue").UpdateInt(coins, "CurrentSellValue");

    const int favor = TotalExemplarValue();
    ShowValueLines(node.T("ExemplarValues"), ExemplarValues(), EnumResource::Favor);
    // The total shows what the island could bring, the current value what it brings now.
    // Unconquered with a favor of 120, it shows 120 and 0 and is not sellable for points; with a
    // favor of 0 the conquest is not required.
    node.UpdateInt(favor, "TotalExemplarValues")
        .UpdateInt(IsConquered() ? favor : 0, "CurrentExemplarValue")
        .UpdateBool(IsConquered() || favor <= 0, "SellableForExemplarPoints")
        .UpdateBool(RouteManager::Instance()->IsPartOfAnyRoute(this), "IsPartOfRoute");
}

void Island::SyncStorageToUI(LiveBindingNode& node) {
    IslandManager& manager = *IslandManager::Instance();
    // A click stores the choice in the manager, from where it is read back below on the next sync.
    Storage->UpdateLiveBindings(node, manager.ShownIslandStorageCategory, Region(),
                                [&manager](EnumResource resource) { manager.SetShownResourceDetails(resource); });
    node.UpdateString(Trans::TranslateFormat("Strings", "IslandStorage/Limit", (*Storage)[0].Cap), "SizeText");

    const EnumResource shown = manager.ShownResourceDetails;
    LiveBindingNode& selection = node.T("Selection");
    selection.UpdateSprite(EnumResourceExtensions::Icon(shown), "Icon")
        .UpdateString(EnumResourceExtensions::DisplayName(shown), "Name");
    // A resource without a slot here still gets its icon and name, but the stockpile and history
    // nodes are left untouched.
    if (const ResourceStorageItem* slot = Storage->GetResourceStorage(shown)) {
        ShowStockpile(selection.T("Stockpile"), *this, *slot);
        slot->UpdateHistoryLiveBindings(selection, Storage->History(shown));
    }
}

void Island::SyncPopulationToUI(LiveBindingNode& node) {
    Population->UpdateLiveBindings(node.T("Population"));
}

void Island::JumpToShips(Ship* ship) {
    // For a ship that belongs to another island nothing happens, and the active island stays as it
    // is.
    if (ship && ship->Island() != this) return;
    IslandManager::Instance()->SetIslandActive(this);
    if (ship) {
        GlideTo(*this, *ship);
        UIManager::Instance()->OpenShipPanel(ship);
    }

    // A given ship already has the camera, so the loop then only clears the arrival notifications
    // of the idle ships.
    bool isAimed = ship != nullptr;
    for (Ship* anchored : Ships) {
        if (!anchored->IsIdle()) continue;
        anchored->ClearArrivalNotification();
        // `exchange` returns the old value and sets the flag, so without a given ship the first
        // idle one gets the camera. With three idle ships, the second and third only lose their
        // notifications.
        if (!std::exchange(isAimed, true)) GlideTo(*this, *anchored);
    }
}

void Island::JumpToFields(std::span<GridField* const> fields) {
    if (fields.empty()) return;
    // The list may belong to a panel that is about to close.
    const std::vector<GridField*> targets(fields.begin(), fields.end());
    IslandManager::Instance()->SetIslandActive(this);
    // The camera aims at the first field alone, while the menu receives them all. The check for an
    // empty list above is what makes `front` valid.
    InputManager::Instance()->MoveCameraToCoordinate(targets.front()->Coordinate);
    UIManager::Instance()->OpenFieldMenu(targets);
}

}  // namespace rz
