/*
 * Brings a ship into the game, takes it out again, and saves and restores it. A new ship enters
 * through `InitShip` and a saved one through `LoadFromJson`; both settle the charter first, then
 * bind the type, and register the ship at its island last. The end runs through the fleet:
 * `ShipManager::DestroyShip` calls `Sink`, which still needs the island for the refund, and then
 * destroys the scene object, which leads to `OnDestroy`.
 */
#include "world/ships/Ship.h"

#include "core/clock/GameTimer.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/difficulty/DifficultyManager.h"
#include "platform/graphics/SpriteRenderer.h"
#include "world/routes/RouteManager.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

// Works on its own copy of the price, so the type's record keeps its amounts. Each row is rounded
// by itself: at a rate of 1/3, two rows of 10 pay back 3 each.
void Refund(std::vector<ResourceItem> price, Rational rate, const Island* island) {
    for (ResourceItem& item : price) item.Amount = (item.Amount * rate).Round();
    GlobalResourceManager::Transact(price, island);
}

}  // namespace

Ship::Ship() = default;
Ship::~Ship() = default;

void Ship::InitShip(const ShipData* data, std::string name, rz::Island* island, int charterDuration) {
    // The charter comes first, because it decides the icon.
    if (charterDuration > 0) {
        CharterTimer = std::make_unique<GameTimer>(charterDuration, [this] { OnCharterEnds(); });
        CharterTimer->Start();
    }
    BindShipData(data);
    Name = std::move(name);
    SetIsland(island);
}

void Ship::BindShipData(const ShipData* data) {
    // Has to be set first, for both calls below read it.
    Data = data;
    SpriteRenderer->Sprite = Icon();
    InitSlots();
}

// Growing may move the slots in memory, so no pointer or reference to a slot may be kept across
// this call.
void Ship::InitSlots() {
    while (std::ssize(Slots) < Data->StorageSlots()) Slots.emplace_back(Data);
}

const Sprite* Ship::Icon() const {
    return Data->ActiveIcon(IsChartered());
}

void Ship::OnCharterEnds() {
    // While the ship still has its island. A ship at sea unloads nothing here, because
    // `UnloadSlot` does nothing before the arrival, and its cargo goes with it.
    UnloadAll();
    ShipManager::Instance()->DestroyShip(this, false);
}

void Ship::Sink() {
    const DifficultySettings& difficulty = *DifficultyManager::Settings();
    if (!IsChartered() && difficulty.HasShipRefund) {
        Refund(Data->BuildCost, difficulty.ShipRefundRate, Island());
        Refund(Data->Cost(), difficulty.ShipRefundRate, Island());
    }
    // Before the island is given up, since leaving a route also moves the ship to other anchor
    // points.
    if (HasRoute()) UnassignFromRoute(false);
    ClearArrivalNotification();
    LastIsland = nullptr;
    SetIsland(nullptr);
}

void Ship::OnDestroy() {
    // The memory lasts until the frame ends, and a replay may pass the end of the charter before that.
    if (CharterTimer) CharterTimer->ClearExecution();
    // After `Sink` the island is gone already; `ShipManager::Reset` destroys ships without `Sink`,
    // and this takes those off their island.
    SetIsland(nullptr);
}

void Ship::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Type", Data->Identifier());
    WritePropertyNameAndValue(writer, "Name", Name);
    if (HasArrivalNotification()) WritePropertyNameAndValue(writer, "ArrivalNotificationUID", ArrivalNotificationUID);
    // Saving relies on the ship having an island, and loading refuses a ship whose island is
    // unknown.
    WritePropertyNameAndValue(writer, "IslandUID", _Island->UID);
    if (LastIsland) WritePropertyNameAndValue(writer, "LastIslandUID", LastIsland->UID);
    if (HasRoute()) {
        WritePropertyNameAndValue(writer, "HasRoute", true);
        WritePropertyNameAndValue(writer, "RouteUID", Route->UID);
        if (!CurrentWaypointUID.empty()) WritePropertyNameAndValue(writer, "CurrentWaypointUID", CurrentWaypointUID);
    }
    WritePropertyNameAndValue(writer, "ArrivesAt", ArrivesAt);
    if (IsChartered()) {
        WritePropertyNameAndValue(writer, "IsChartered", true);
        WritePropertyNameAndObject(writer, "CharterTimer", *CharterTimer);
    }
    WriteObjectList(writer, "Slots", Slots);
}

void Ship::LoadFromJson(const JsonValue& json) {
    const IslandManager& islands = *IslandManager::Instance();
    if (AsValue(json, "IsChartered", false)) {
        CharterTimer = std::make_unique<GameTimer>(AsObject(json, "CharterTimer"), [this] { OnCharterEnds(); });
    }
    BindShipData(ShipManager::GetShipData(AsValueCast<EnumShip>(json, "Type")));
    ArrivesAt = AsValue(json, "ArrivesAt", 0);
    Name = AsValue(json, "Name", "");
    ArrivalNotificationUID = AsValue(json, "ArrivalNotificationUID", "");
    LastIsland = islands.GetIslandByUID(AsValue(json, "LastIslandUID", ""));
    if (AsValue(json, "HasRoute", false)) {
        Route = RouteManager::Instance()->GetRouteByUID(AsValue(json, "RouteUID", ""));
        CurrentWaypointUID = AsValue(json, "CurrentWaypointUID", "");
    }
    PopulateObjectList(json, "Slots", Slots);
    UpdateSlotDisplay();

    // Last, because the route decides among which anchor points the ship gets its place.
    const std::string islandUID = AsValue(json, "IslandUID", "");
    rz::Island* island = islands.GetIslandByUID(islandUID);
    if (!island) throw Error("The ship \"{}\" lies at the unknown island \"{}\"", Name, islandUID);
    SetIsland(island);
}

}  // namespace rz
