/*
 * Runs the production of one ship, from the order to the finished ship or its cancellation. Each
 * cycle moves goods from the input storage into `DeliveredResources` until the ship's `BuildCost`
 * is covered, then the ship is created and the yard is idle again. `ProducedShip` is the state
 * that everything hangs on: null means idle. The ship manager's count of ships in construction
 * follows it, so each change of the pointer has to be paired with a change of that count.
 */
#include "economy/production/Shipyard.h"

#include <algorithm>
#include <optional>

#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "core/resources/ResourceItem.h"
#include "economy/production/Deliveries.h"
#include "foundation/json/JsonCollections.h"
#include "foundation/json/JsonMembers.h"
#include "meta/achievements/EnumAchievement.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "meta/difficulty/DifficultySettings.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipData.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

std::optional<EnumAchievement> AchievementFor(EnumShip ship) {
    switch (ship) {
        case EnumShip::Merchant0: return EnumAchievement::shipyard_build_cog;
        case EnumShip::Fast0: return EnumAchievement::shipyard_build_caravel;
        case EnumShip::Merchant1: return EnumAchievement::shipyard_build_hulk;
        case EnumShip::Fast1: return EnumAchievement::shipyard_build_pinnace;
        case EnumShip::Merchant2: return EnumAchievement::shipyard_build_galleon;
        case EnumShip::Fast2: return EnumAchievement::shipyard_build_clipper;
        case EnumShip::Merchant3: return EnumAchievement::shipyard_build_schooner;
        case EnumShip::Fast3: return EnumAchievement::shipyard_build_windjammer;
        default: return std::nullopt;
    }
}

}  // namespace

int Shipyard::TotalCost() const {
    return IsProducing() ? Deliveries::TotalCost(ProducedShip->BuildCost) : 0;
}

int Shipyard::TotalDelivered() const {
    return IsProducing() ? Deliveries::TotalDelivered(ProducedShip->BuildCost, DeliveredResources) : 0;
}

float Shipyard::Progress() const {
    return Deliveries::Progress(TotalDelivered(), TotalCost());
}

// The good that needs the most cycles decides, as all goods are taken in the same cycle. With 50
// missing and a slot for 20, 2.5 is rounded up to 3 cycles; at a cooldown of 10 seconds, 4 of them
// elapsed, 26 remain.
float Shipyard::SecondsToFinish() const {
    if (!IsProducing()) return 0;
    int cycles = 0;
    for (const ResourceItem item : ProducedShip->BuildCost) {
        const int perCycle = InternalStorage()->InputResources.Cap(item.Resource);
        cycles = std::max(cycles, Rational(Deliveries::Missing(item, DeliveredResources), perCycle).Ceiling());
    }
    const float elapsed = Timer.IsActive() ? Timer.SecondsSinceLastExecution() : 0;
    return static_cast<float>(cycles) * static_cast<float>(Cooldown) - elapsed;
}

void Shipyard::BuildShip(const ShipData* shipData) {
    // Drops a ship still under way, without a refund, and takes it out of the count before the
    // pointer is replaced.
    ResetProduction();
    ProducedShip = shipData;
    CountShipInConstruction(+1);
    UpdateIdleIndicator();
    for (const ResourceItem item : shipData->BuildCost) DeliveredResources.Set(item.Resource, 0);
    // Awarded when production starts, not when the ship is deployed. Types without an achievement
    // give `nullopt`.
    if (const auto achievement = AchievementFor(shipData->Identifier())) {
        SteamAchievementsManager::AwardAchievement(*achievement);
    }
    WakeUp();
}

bool Shipyard::OnExecute() {
    UpdateIdleIndicator();
    if (!IsProducing()) return false;

    bool finished = true;
    bool deliveredAny = false;
    for (const ResourceItem item : ProducedShip->BuildCost) {
        const int missing = Deliveries::Missing(item, DeliveredResources);
        int taken = 0;
        // `|=` does not short-circuit, so every good is paid in each cycle. With 30 missing and 12
        // in storage, 12 are taken and the ship stays unfinished; a good already complete has 0
        // missing, takes 0 and does not hold the ship back.
        deliveredAny |= InternalStorage()->InputResources.PayPossible(item.Resource, missing, taken);
        DeliveredResources.Inc(item.Resource, taken);
        finished &= taken == missing;
    }
    if (finished) {
        DeployShip();
        return false;
    }
    // Raised by a cycle that brought nothing, and lowered by the next one that brings something.
    Indicate(EnumIndicator::ResourcesMissing, !deliveredAny);
    return deliveredAny;
}

void Shipyard::DeployShip() {
    if (!IsProducing()) return;
    // With this in place of a notification the ship is shown as one that has just arrived.
    ShipManager::Instance()->CreateShip(ProducedShip, Island())->ArrivalNotificationUID = "recently_build";
    ResetProduction();
}

void Shipyard::ResetProduction() {
    // Must come before the pointer is cleared, as the count is looked up by the ship's type. On an
    // idle yard it changes nothing.
    CountShipInConstruction(-1);
    ProducedShip = nullptr;
    DeliveredResources.Clear();
    Indicate(EnumIndicator::ResourcesMissing, false);
    UpdateIdleIndicator();
}

void Shipyard::Cancel() {
    if (!IsProducing()) return;
    const ShipData& ship = *ProducedShip;
    // A copy, because the reset clears the deliveries that the refund is reckoned from.
    const CountDictionary<EnumResource> delivered = DeliveredResources;
    // First, because a ship's price may rise with the number of its type, among which this one must no longer count.
    ResetProduction();

    const DifficultySettings& difficulty = *DifficultyManager::Settings();
    if (!difficulty.HasShipRefund) return;
    const auto refund = [&](EnumResource resource, int paid) {
        GlobalResourceManager::Transact(resource, (paid * difficulty.ShipRefundRate).Round(), Island());
    };
    // Of the `BuildCost` only what has arrived is refunded, of the `Cost` the whole amount, each
    // at the difficulty's rate: with 14 of 40 delivered and a rate of one half, 7 come back.
    for (const ResourceItem item : ship.BuildCost) refund(item.Resource, delivered[item.Resource]);
    for (const ResourceItem item : ship.Cost()) refund(item.Resource, item.Amount);
}

void Shipyard::CountShipInConstruction(int change) const {
    if (IsProducing()) ShipManager::Instance()->ShipsInConstruction.ChangeBy(ProducedShip->Identifier(), change);
}

void Shipyard::UpdateIdleIndicator() {
    Indicate(EnumIndicator::Idle, !IsProducing());
}

// A yard placed with a ship under way brings it back into the count; `RemoveFromGrid` takes it out
// but keeps the production.
void Shipyard::ReadyInGrid(GridField* field) {
    GameTimeComponent::ReadyInGrid(field);
    CountShipInConstruction(+1);
}

void Shipyard::RemoveFromGrid(GridField* field) {
    GameTimeComponent::RemoveFromGrid(field);
    CountShipInConstruction(-1);
}

void Shipyard::SubscribeToWakeUpEvents() {
    GameTimeComponent::SubscribeToWakeUpEvents();
    // Goods that arrive wake a yard whose last cycle found nothing to take.
    InternalStorage()->OnStorageChanged.Subscribe<&Shipyard::WakeUp>(this);
}

void Shipyard::UnsubscribeFromWakeUpEvents() {
    GameTimeComponent::UnsubscribeFromWakeUpEvents();
    InternalStorage()->OnStorageChanged.Unsubscribe<&Shipyard::WakeUp>(this);
}

bool Shipyard::HasState() const {
    return GameTimeComponent::HasState() || IsProducing();
}

void Shipyard::WriteAsJson(JsonWriter& writer) const {
    GameTimeComponent::WriteAsJson(writer);
    // An idle yard writes neither member, and loading reads the absent ship as `None`.
    if (!IsProducing()) return;
    WritePropertyNameAndValue(writer, "ProducedShip", ProducedShip->Identifier());
    WriteCountDictionary(writer, "DeliveredResources", DeliveredResources);
}

void Shipyard::LoadFromJson(const JsonValue& json) {
    GameTimeComponent::LoadFromJson(json);
    if (const EnumShip ship = AsValueCast(json, "ProducedShip", EnumShip::None); ship != EnumShip::None) {
        ProducedShip = EnumShipExtensions::Data(ship);
        CountShipInConstruction(+1);
        DeserializeCountDictionary(json, "DeliveredResources", DeliveredResources);
        // The icon is not written with the production, so it is inferred: a timer not waiting for
        // execution is taken to mean that goods are missing.
        Indicate(EnumIndicator::ResourcesMissing, !Timer.IsWaitingForExecution());
    }
    UpdateIdleIndicator();
}

}  // namespace rz
