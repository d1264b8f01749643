/*
 * Keeps the fleet: it creates ships from the prefab, lists them in `Ships`, destroys them, and
 * passes on to them the loss of an island or a route. A ship enters the list bare and is completed
 * at once by `InitShip` or `LoadFromJson`. On the way out it first leaves the selections and the
 * list, and only then is its scene object destroyed.
 */
#include "world/ships/ShipManager.h"

#include "core/islands/IslandManager.h"
#include "core/save/GameManager.h"
#include "foundation/TypeExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/shell/UIManager.h"
#include "ui/sound/SoundManager.h"
#include "world/discovery/IslandSearchManager.h"
#include "world/routes/RouteManager.h"
#include "world/ships/Ship.h"

namespace rz {

void ShipManager::OnCreate() {
    Singleton::OnCreate();
    RouteManager::OnPostDeleteRoute.Subscribe<&ShipManager::OnPostDeleteRoute>(this);
}

void ShipManager::OnDestroy() {
    // The subscription holds `this`, so it must end before the manager does.
    RouteManager::OnPostDeleteRoute.Unsubscribe<&ShipManager::OnPostDeleteRoute>(this);
    Singleton::OnDestroy();
}

const ShipData* ShipManager::GetShipData(EnumShip shipType) {
    const ShipData* record = Instance()->ShipMapping.Find(shipType);
    if (!record) throw Error("The ship type {} has no record", EnumName(shipType));
    return record;
}

// Chartered ships are counted too. Records are compared by address, so only the very same record
// matches.
int ShipManager::Count(const ShipData* shipData) const {
    return CountF(Ships, [&](const Ship* ship) { return ship->Data == shipData; });
}

// The new ship has neither type nor island yet; the caller must give it both before the next
// frame.
Ship* ShipManager::CreateShipRaw() {
    return Ships.emplace_back(&ShipPrefab.Instantiate(Object()).Require<Ship>());
}

Ship* ShipManager::CreateShip(const ShipData* shipData, Island* island, std::optional<std::string> name,
                              int charterDuration) {
    const ShipData& type = Required(shipData, "ship type");
    Island& harbour = Required(island ? island : IslandManager::Instance()->FirstIsland(), "island for a new ship");
    // Chartered ships stay out of this figure, and the end of a charter leaves it alone too.
    if (charterDuration <= 0) StatisticsManager::Current()->Ships.Inc(type.Identifier());
    Ship* ship = CreateShipRaw();
    ship->InitShip(&type, name ? std::move(*name) : GenerateShipName(), &harbour, charterDuration);
    return ship;
}

void ShipManager::BuildBluePearl() {
    CreateShip(GetShipData(EnumShip::Flagship), nullptr, "Blue Pearl");
}

void ShipManager::DestroyShip(Ship* ship, bool playerAction) {
    if (playerAction) {
        StatisticsManager::Current()->Ships.DecDelete(ship->Data->Identifier());
        StatisticsManager::Current()->ShipsSinked += 1;
    }
    UIManager& ui = *UIManager::Instance();
    // Asked before `Deselect`, which clears `SelectedShip`.
    if (!playerAction && SelectedShip == ship && ui.IsDialogOpen() && ui.OpenDialogIdentifier == EnumDialog::Ship) {
        ui.CloseDialog(true);
    }
    Deselect(ship);

    // Before `Sink`, whose refund asks `Cost`: under ShipCertificates, with none being built, the
    // tenth ship is refunded on 9/10 of the base coins, the price at which a tenth one is ordered.
    std::erase(Ships, ship);
    ship->Sink();
    ship->Object().Destroy();

    if (playerAction) {
        ui.CloseDialog(false);
        GameManager::OnPlayerAction();
    }
}

// Three places may point to the ship, and each is cleared only if it holds this one.
void ShipManager::Deselect(const Ship* ship) {
    if (IslandSearchManager::Instance()->HasSelectedShip(ship)) IslandSearchManager::Instance()->Reset();
    if (UIManager::Instance()->SelectedShip == ship) UIManager::Instance()->CloseShipPanel();
    if (SelectedShip == ship) SelectedShip = nullptr;
}

void ShipManager::Reset() {
    // The list is emptied first, so nothing called from here finds in it a ship that is on its way
    // out. `Sink` is left out, so nothing is refunded.
    for (Ship* ship : std::exchange(Ships, {})) {
        Deselect(ship);
        ship->Object().Destroy();
    }
}

void ShipManager::RenameAllShips() {
    for (Ship* ship : Ships) ship->Name = GenerateShipName();
}

void ShipManager::PlayShipSail() const {
    SoundManager::Instance()->PlayClipAtPoint(ShipSail, {.Channel = "UI"});
}

void ShipManager::OnPostDeleteIsland(const Island* island) {
    for (Ship* ship : Ships) ship->OnPostDeleteIsland(island);
}

void ShipManager::OnPostDeleteRoute(Route* route) {
    for (Ship* ship : Ships) {
        if (ship->Route == route) ship->UnassignFromRoute(true);
    }
}

void ShipManager::WriteAsJson(JsonWriter& writer) const {
    WriteObjectList(writer, "Ships", Ships);
}

void ShipManager::LoadFromJson(const JsonValue& json) {
    try {
        for (const JsonValue& entry : json["Ships"].Items()) CreateShipRaw()->LoadFromJson(AsObject(entry));
    } catch (...) {
        // Frames go on behind the error dialog, and must not meet a ship without a type or an island.
        Reset();
        throw;
    }
    // After the loading, when a saved flagship is counted already and no second one is built.
    if (AscensionManager::Has(EnumCustodian::Flagship) && Count(GetShipData(EnumShip::Flagship)) == 0) BuildBluePearl();
}

}  // namespace rz
