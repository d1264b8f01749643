/*
 * Shows a ship in the interface and takes the player's commands for it. The list part is written
 * first and is also the base of the full view, which adds the type card, the charter, the route
 * and the voyage to the same node. Optional parts go behind a condition, so that a charter timer,
 * route or waypoint is read only where there is one. Commands go back to the ship or to the
 * `ShipManager`.
 */
#include "core/clock/GameTimer.h"
#include "core/islands/Island.h"
#include "core/save/GameManager.h"
#include "foundation/Helper.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/translation/Trans.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "world/routes/Route.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

std::string TimeLeft(const GameTimer& timer) {
    return Helper::SecondsToTimeString(timer.SecondsToNextExecution());
}

// The event is bound whether or not the ship can turn, so the check is made again at the click;
// otherwise a late click would count in the statistics and earn the achievement without a turn.
void TurnBack(Ship& ship) {
    if (!ship.CanMoveReverse()) return;
    StatisticsManager::Current()->ShipsMoveReversed += 1;
    ship.MoveReverse(false);
    ShipManager::Instance()->PlayShipSail();
    GameManager::OnPlayerAction();
    SteamAchievementsManager::AwardAchievement(EnumAchievement::ship_turn_around);
}

void SacrificeCargo(Ship& ship) {
    ship.ClearCargo();
    GameManager::OnPlayerAction();
}

}  // namespace

void Ship::OpenShipDialog() {
    ShipManager::Instance()->OpenShipDialog(this, EnumShipTab::Storage);
}

void Ship::UpdateLiveBindingsForShipList(LiveBindingNode& node) {
    node.UpdateSprite(Icon(), "Icon")
        .UpdateString(Name, "Name")
        .UpdateBool(IsIdle(), "IsIdle")
        .UpdateBool(HasArrived(), "HasArrived")
        .UpdateBool(HasRoute(), "HasRoute")
        .UpdateProceduralList(
            static_cast<int>(Slots.size()),
            [this](LiveBindingNode& child, int index) { UpdateLiveBindingsForShipSlot(child, Slots[index], index); },
            "Slots")
        .UpdateEvent(WhileAlive(*this, &Ship::OpenShipDialog), "OnSelect");
    // A ship that has arrived and is still not idle must have a route, so it waits for the cargo
    // timer of its island. At sea the rest of the voyage is shown instead.
    if (node.IfUpdateBool(!IsIdle(), "TimeText")) {
        node.UpdateString(HasArrived() ? TimeLeft(_Island->CargoTimer) : Helper::SecondsToTimeString(ArrivesIn()),
                          "TimeText");
    }
}

void Ship::UpdateLiveBindingsForShipSlot(LiveBindingNode& node, ShipSlot& slot, int index) {
    // Adds the commands up to this index: with two present, index 3 adds those for 2 and 3. Each
    // keeps the slot's number and not its address, because `Slots` may grow and move.
    for (int next = static_cast<int>(UnloadSlotAction.size()); next <= index; ++next) {
        UnloadSlotAction.emplace_back(WhileAlive(*this, [next](Ship& ship) { ship.UnloadSlot(next); }));
    }
    node.UpdateObject(slot).UpdateEvent(UnloadSlotAction[index], "OnClick");
}

void Ship::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateEventWithStringParameter(
        WhileAlive(*this, [](Ship& ship, const std::string& name) { ship.Name = name; }), "OnNameChange");
    UpdateLiveBindingsForShipList(node);
    // The last argument speaks for this ship, not for its type: one on a discovery or under
    // charter cannot be sunk now. The card joins it with the type's `Sinkable`.
    Data->UpdateLiveBindings(node, IsChartered(), !IsOnDiscovery() && !IsChartered());
    node.UpdateBool(HasCargo(), "HasCargo");
    if (node.IfUpdateBool(IsChartered(), "IsChartered")) {
        node.UpdateString(Trans::TranslateFormat("Strings", "Ship/CharterHint", TimeLeft(*CharterTimer)),
                          "CharterHint");
    }
    if (HasRoute()) UpdateRouteBindings(node);
    UpdateTravelBindings(node);
    node.UpdateEvent(WhileAlive(*this, [](Ship& ship) { ShipManager::Instance()->DestroyShip(&ship, true); }),
                     "OnDestroy")
        .UpdateEvent(WhileAlive(*this, SacrificeCargo), "OnSacrificeCargo");
}

void Ship::UpdateRouteBindings(LiveBindingNode& node) {
    node.UpdateObject(*Route, "CurrentRoute")
        .UpdateString(Route->Simple ? Trans::Translate("Strings", "Ship/CurrentTradeRouteSimpleHint")
                                    : Trans::TranslateFormat("Strings", "Ship/CurrentTradeRouteHint", Route->Name),
                      "RouteHint");
    if (node.IfUpdateBool(HasArrived(), "CargoQueue")) {
        node.UpdateString(Trans::TranslateFormat("Strings", "Ship/CargoQueueHint", TimeLeft(_Island->CargoTimer)),
                          "CargoQueue");
    }
    RouteWaypoint* waypoint = CurrentWaypoint();
    if (node.IfUpdateBool(waypoint != nullptr, "CurrentWaypoint")) {
        waypoint->UpdateLiveBindings(node.T("CurrentWaypoint"), nullptr, true);
        node.UpdateEvent(WhileAlive(*this, [](Ship& ship) { ship.SkipWaypoint(true); }), "OnSkipWaypoint");
    }
}

void Ship::UpdateTravelBindings(LiveBindingNode& node) {
    if (!HasArrived()) {
        // A voyage of discovery gets a text of its own, without the island's name.
        node.UpdateString(IsOnDiscovery() ? Trans::Translate("Strings", "Ship/OnDiscovery")
                                          : Trans::TranslateFormat("Strings", "Ship/TravelTime", _Island->ShownName()),
                          "TravelText")
            .UpdateString(Helper::SecondsToHumanTimeString(ArrivesIn()), "ArrivesAt");
    }
    // Outside the block above, so the flag is refreshed after the arrival too.
    node.UpdateBool(CanMoveReverse(), "CanTravelReverse").UpdateEvent(WhileAlive(*this, TurnBack), "OnTravelReverse");
}

}  // namespace rz
