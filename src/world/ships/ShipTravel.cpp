/*
 * Works out how long voyages take, starts them, turns them back and announces their end. Move
 * registers the ship at its target at once, so during a voyage Island() is the destination and
 * LastIsland the place it left. Arrival is no event here: HasArrived just compares the clock with
 * ArrivesAt. The duration methods build on one another, from the shares at sea and on the high sea
 * up to TimeToIsland, which Move uses.
 */
#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "foundation/translation/Trans.h"
#include "meta/notifications/NotificationManager.h"
#include "world/routes/RouteWaypoint.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipData.h"

namespace rz {
namespace {

/// The high seas lie halfway between all other regions.
float ShareOfTheWay(EnumRegion from, EnumRegion to) {
    // Applies to both parts of a voyage. With a move duration of 60 and a region change of 240,
    // two ordinary regions are 300 apart, but the high seas only 150 from either.
    return from == EnumRegion::HighSeas || to == EnumRegion::HighSeas ? 0.5f : 1;
}

}  // namespace

void Ship::SetIsland(rz::Island* island) {
    if (_Island) {
        // Kept for the sprite, which shows the ship leaving from this anchor, and for MoveReverse,
        // which asks for it back.
        LastAnchorIndex = AnchorIndex;
        _Island->DeregisterShip(this);
    }
    _Island = island;
    AnchorIndex = island ? island->RegisterShip(this) : NO_ANCHOR;
}

bool Ship::HasArrived() const {
    return GameTimeManager::CurrentTick >= ArrivesAt;
}

float Ship::ArrivesIn() const {
    return HasArrived() ? 0 : GameTimeManager::RemainingSecondsToTick(ArrivesAt);
}

bool Ship::IsOnDiscovery() const {
    return !HasArrived() && !_Island->IsDiscovered();
}

bool Ship::IsTeleporting() const {
    return Data->TeleportIfEmpty() && IsEmpty();
}

// Move clears LastIsland when called with `noReverse`, so such a voyage cannot be turned back.
bool Ship::CanMoveReverse() const {
    return LastIsland && !HasArrived() && !IsOnDiscovery();
}

bool Ship::CanReachRegion(EnumRegion region) const {
    return region == _Island->Region() || Data->CanChangeRegion();
}

bool Ship::CanReachIsland(const rz::Island* island) const {
    return CanReachRegion(island->Region());
}

float Ship::TimeBetweenRegionsOnSea(EnumRegion from, EnumRegion to, bool ignoreTeleport) const {
    if (!ignoreTeleport && IsTeleporting()) return 0;
    return Data->MoveDuration() * ShareOfTheWay(from, to);
}

float Ship::TimeBetweenRegionsOnHighSea(EnumRegion from, EnumRegion to, bool ignoreTeleport) const {
    if (from == to || (!ignoreTeleport && IsTeleporting())) return 0;
    return Data->RegionChangeDuration() * ShareOfTheWay(from, to);
}

float Ship::TimeBetweenRegions(EnumRegion from, EnumRegion to, bool ignoreTeleport) const {
    return TimeBetweenRegionsOnSea(from, to, ignoreTeleport) + TimeBetweenRegionsOnHighSea(from, to, ignoreTeleport);
}

float Ship::TimeToRegion(EnumRegion region, bool ignoreTeleport) const {
    return TimeBetweenRegions(_Island->Region(), region, ignoreTeleport);
}

float Ship::TimeToIsland(const rz::Island* island, bool ignoreTeleport) const {
    return TimeToRegion(island->Region(), ignoreTeleport);
}

float Ship::TimeBetweenIslands(const rz::Island* islandFrom, const rz::Island* islandTo, bool ignoreTeleport) const {
    return TimeBetweenRegions(islandFrom->Region(), islandTo->Region(), ignoreTeleport);
}

// Does nothing if the ship already lies at the island or is bound for it. LastIsland and the
// duration depend on the old island, so they are set before SetIsland; the notification names the
// new one, so it comes after.
void Ship::Move(rz::Island* island, std::optional<int> arrivesAt, bool noReverse, bool suppressNotification) {
    if (&Required(island, "island to sail to") == Island()) return;
    LastIsland = noReverse ? nullptr : Island();
    DepartedAt = GameTimeManager::CurrentSeconds();
    if (arrivesAt) {
        ArrivesAt = *arrivesAt;
    } else if (const float seconds = TimeToIsland(island); seconds > 0) {
        ArrivesAt = GameTimeManager::TickAfterSeconds(seconds);
    } else {
        // A ship that teleports is not seen leaving.
        ArrivesAt = GameTimeManager::CurrentTick;
        DepartedAt -= APPROACH_SECONDS;
    }
    SetIsland(island);
    if (!HasRoute() && !suppressNotification && !HasArrived()) NotifyArrival();
}

void Ship::MoveReverse(bool noReverse) {
    if (!CanMoveReverse()) return;
    // Move overwrites all three values, so they are read first. If 200 of 300 seconds remain, the
    // ship has sailed for 100 and needs 100 to get back.
    const float remaining = ArrivesIn();
    const int formerAnchor = LastAnchorIndex;
    rz::Island* target = LastIsland;
    Move(target, GameTimeManager::TickAfterSeconds(std::max(0.0f, TimeToIsland(target) - remaining)), noReverse);
    // A ship that was already in sight of the other island is seen leaving from where it was.
    DepartedAt = GameTimeManager::CurrentSeconds() - remaining;
    if (formerAnchor != NO_ANCHOR) {
        // Move has already taken an anchor at the target; it is given back so that the ship can
        // ask for its former one.
        target->DeregisterShip(this);
        AnchorIndex = target->RegisterShip(this, formerAnchor);
    }
}

void Ship::AbortDiscovery() {
    if (_Island->IsDiscovered()) return;
    rz::Island* target = LastIsland ? LastIsland.Get() : IslandManager::Instance()->FallbackIsland(_Island->Region());
    // Teleporting is ignored, so an empty ship that could teleport sails back as well.
    int arrival = GameTimeManager::TickAfterSeconds(TimeToIsland(target, true));
    if (LastIsland) {
        // The way back is no longer than the way so far.
        arrival =
            std::min(arrival, Saturate(2 * std::int64_t{GameTimeManager::CurrentTick} - _Island->DiscoveryStartedAt));
    }
    Move(target, arrival, true);
}

void Ship::OnPostDeleteIsland(const rz::Island* island) {
    if (LastIsland == island) LastIsland = nullptr;
    if (Island() != island) return;

    // In order of preference the ship breaks off its discovery, sails on to its route's stop,
    // turns back, or goes to the fallback island. In each case `noReverse` is set, so that
    // LastIsland does not keep the deleted island.
    if (!island->IsDiscovered()) {
        AbortDiscovery();
    } else if (const RouteWaypoint* waypoint = CurrentWaypoint(); CanReachWaypoint(waypoint)) {
        Move(waypoint->Island, {}, true);
    } else if (CanMoveReverse()) {
        MoveReverse(true);
    } else {
        Move(IslandManager::Instance()->FallbackIsland(island->Region()), {}, true);
    }
}

void Ship::NotifyArrival() {
    // The old notification goes first, so that a change of course leaves no more than one pending.
    ClearArrivalNotification();
    if (HasArrived()) return;
    const std::string title = Trans::TranslateFormat("Strings", "Notifications/Ship/Arrival/Caption", Name);
    const std::string text = Trans::TranslateFormat("Strings", "Notifications/Ship/Arrival/Text", _Island->Name);
    const DateTime arrival = DateTime::Now().AddSeconds(ArrivesIn());
    ArrivalNotificationUID =
        NotificationManager::Instance()->PrepareNotification(EnumNotificationChannel::Ship, title, text, arrival).UID;
}

void Ship::ClearArrivalNotification() {
    if (!HasArrivalNotification()) return;
    NotificationManager::Instance()->CancelPendingNotification(ArrivalNotificationUID);
    // With the UID cleared, a second call finds nothing to cancel.
    ArrivalNotificationUID.clear();
}

}  // namespace rz
