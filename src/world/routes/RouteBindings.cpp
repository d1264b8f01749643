/*
 * Writes one route's card for the dialogs, and takes the player's changes back through event
 * callbacks. Values common to both kinds come first; a complex route then adds its list of goods
 * and is done, while a simple one goes on with its single good, the two island names and the event
 * that converts it. The ships are counted once and the number is passed on, since each count scans
 * all ships.
 */
#include "core/islands/Island.h"
#include "foundation/Helper.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/translation/Trans.h"
#include "world/routes/Route.h"
#include "world/routes/RouteManager.h"

namespace rz {
namespace {

/// How the card is coloured.
enum class CardState { Running = 0, Broken = 1, VisitsCurrentIsland = 2 };

CardState StateOf(const Route& route, int shipCount) {
    // Broken wins over the current island, so a broken route is not shown as visiting it.
    if (route.IsInvalid(shipCount)) return CardState::Broken;
    return route.VisitsCurrentIsland() ? CardState::VisitsCurrentIsland : CardState::Running;
}

std::string CapacityText(const Route& route) {
    // Complex routes and a switched-off option give an empty text, which also spares the
    // round-trip estimate for each ship.
    if (!route.Simple || !RouteManager::Instance()->ShowRouteCapacity.Value()) return "";
    return Trans::TranslateFormat("Strings", "Route/Capacity", Helper::FloatToRateString(route.Capacity()));
}

std::string NameOr(const Island* island, std::string_view missingKey) {
    // A missing island gives a translated prompt instead of a name.
    return island ? island->Name : Trans::Translate("Strings", missingKey);
}

}  // namespace

void Route::UpdateLiveBindings(LiveBindingNode& node) {
    const int shipCount = ShipCount();
    node.UpdateEventWithStringParameter(
            WhileAlive(*this, [](Route& route, const std::string& name) { route.Name = name; }), "OnNameChange")
        .UpdateBool(Simple, "Simple")
        .UpdateString(Name, "Name")
        .UpdateString(CapacityText(*this), "Capacity")
        .UpdateString(shipCount, "ShipCount")
        .UpdateString(Trans::TranslatePluralize("Strings", "Route/ShipCount", shipCount), "ShipCountText")
        .UpdateString(IslandStopCount(), "WaypointCountText")
        .UpdateInt(StateOf(*this, shipCount), "State")
        .UpdateBool(IsCrossRegion(), "CrossRegion")
        .UpdateBool(UnassignShipsAfterCompletion, "UnassignShipsAfterCompletion")
        .UpdateEvent(WhileAlive(*this, [](Route& route) { route.UnassignShipsAfterCompletion ^= true; }),
                     "OnToggleUnassignShipsAfterCompletion");
    if (!Simple) {
        node.UpdateList(TransportedGoods(), "Goods");
        return;
    }
    UIHelper::UpdateMultiIconNode(node, SimpleTransportedGood(), "Good")
        .UpdateString(NameOr(SimpleFromIsland(), "Route/Waypoints/FromIslandNotSet"), "FromIslandName")
        .UpdateString(NameOr(SimpleToIsland(), "Route/Waypoints/ToIslandNotSet"), "ToIslandName")
        .UpdateEvent(WhileAlive(*this, [](Route& route) { RouteManager::Instance()->ConvertSimpleRoute(&route); }),
                     "OnConvertFromSimple");
}

}  // namespace rz
