/*
 * Holds the shipyard and the ship type picked in the building dialog and turns them into an order.
 * SelectShipyard comes first, as it fills both fields; the bindings then list the offered types,
 * change the pick on a click and lead the build button to BuildShip. The button state and the
 * order go through the same CanBuild test, which reads the fields afresh at each call.
 */
#include "world/ships/ShipyardManager.h"

#include "core/content/GameEntityData.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/GameManager.h"
#include "economy/production/Shipyard.h"
#include "foundation/TypeExtensions.h"
#include "foundation/binding/LiveBindingNode.h"
#include "ui/shell/UIManager.h"
#include "ui/sound/SoundManager.h"
#include "world/ships/ShipManager.h"

namespace rz {

void ShipyardManager::SelectShipyard(Shipyard* shipyard) {
    SelectedShipyard = shipyard;
    // Must come before the next check, because IsPickOffered dereferences SelectedShip as soon as
    // a yard is set.
    if (!SelectedShip) SelectedShip = ShipManager::GetShipData(EnumShip::Merchant0);
    // A pick kept from another yard stays if this yard offers it too; otherwise the first offered
    // type replaces it. With an empty list the old pick remains, and CanBuild is then false.
    if (!IsPickOffered() && !shipyard->AvailableShips.empty()) {
        SelectedShip = ShipManager::GetShipData(shipyard->AvailableShips.front());
    }
}

bool ShipyardManager::IsPickOffered() const {
    return SelectedShipyard && ContainsF(SelectedShipyard->AvailableShips, SelectedShip->Identifier());
}

bool ShipyardManager::CanBuild() const {
    // A second click must not pay for a ship that the busy yard cannot start.
    return IsPickOffered() && !SelectedShipyard->IsProducing() && GlobalResourceManager::CanPay(SelectedShip->Cost());
}

void ShipyardManager::BuildShip(const ShipData* shipData) {
    if (!CanBuild()) return;
    GlobalResourceManager::Pay(SelectedShip->Cost());
    SelectedShipyard->BuildShip(shipData);
    UIManager::Instance()->OpenFieldMenu(SelectedShipyard->Field);
    GameManager::OnPlayerAction();
    PlayBuild();
}

void ShipyardManager::PlayBuild() const {
    SoundManager::Instance()->PlayClipAtPoint(BuildSound, {.Channel = "UI"});
}

void ShipyardManager::UpdateLiveBindings(LiveBindingNode& node) {
    if (!SelectedShipyard) return;
    const auto updateType = [this](LiveBindingNode& child, EnumShip key) {
        const ShipData* type = ShipManager::GetShipData(key);
        child.UpdateObject(type)
            .UpdateBool(true, "IsAvailable")
            .UpdateInt(ShipManager::Instance()->Count(type), "Count")
            .UpdateBool(type == SelectedShip, "IsSelected")
            .UpdateEvent([this, type] { SelectedShip = type; }, "OnClick");
    };
    node.UpdateString(SelectedShipyard->GameEntityData->DisplayName(), "Name")
        .UpdateList(SelectedShipyard->AvailableShips, updateType, "Ships");

    node.T("SelectedShip")
        .UpdateObject(SelectedShip)
        .UpdateBool(CanBuild(), "CanBuild")
        .UpdateBool(IsPickOffered(), "IsAvailable")
        .UpdateEvent([this] { BuildShip(SelectedShip); }, "OnBuild");

    // A local vector, so that appending the build materials leaves the ship data untouched. Price
    // and materials end up in one list.
    std::vector<ResourceItem> needed = SelectedShip->Cost();
    AddRange(needed, SelectedShip->BuildCost);
    const auto updateStock = [this](LiveBindingNode& child, ResourceItem item) {
        child.UpdateObject(Required(
            GlobalResourceManager::GetResourceStorage(item.Resource, SelectedShipyard->Island()), "storage slot"));
    };
    node.UpdateList(needed, updateStock, "AvailableMaterial");
}

}  // namespace rz
