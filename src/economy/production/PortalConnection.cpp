/*
 * Moves one item type from source portals to destination portals, once per call of Execute. Serve
 * fills one destination after another; the quotas used up and the mana left carry over to the
 * next, so early destinations can leave late ones short, and the rotation shifts who comes first.
 * Stock moves at once, while mana is paid in one sum after the last destination.
 */
#include "economy/production/PortalConnection.h"

#include <algorithm>
#include <cstddef>

#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/ResourceStorage.h"
#include "economy/production/Portal.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/math/Arithmetic.h"
#include "military/units/UnitStorage.h"

namespace rz {

PortalConnection::PortalConnection(const AnyItem& item) : TeleportedItem(item, 0) {}

// With no portals at all all_of is true, so an empty connection is hidden, as is one whose
// destinations all create their goods.
bool PortalConnection::ShowInList() const {
    return !Sources.empty() || !std::ranges::all_of(Destinations, &Portal::CreatesGoods);
}

int PortalConnection::TotalManaCost() const {
    const auto manaCost = [](const Portal* portal) { return portal->TeleportedAmount * portal->ManaCost; };
    return SumF(Sources, manaCost) + SumF(Destinations, manaCost);
}

void PortalConnection::AddPortal(Portal* portal) {
    (portal->DirectionIsIn ? Sources : Destinations).push_back(portal);
}

void PortalConnection::RemovePortal(Portal* portal) {
    std::erase(portal->DirectionIsIn ? Sources : Destinations, portal);
}

// With three portals and a rotation of 1, positions 0, 1 and 2 give the indices 2, 0 and 1; the
// next cycle starts at index 1. Given is kept by position, so the rotation must not change while
// Execute is serving.
Portal& PortalConnection::InTurn(const std::vector<Portal*>& portals, int position) const {
    const int index = Helper::WrapIndex(position - BalancingRotation, static_cast<int>(portals.size()));
    return *portals[static_cast<std::size_t>(index)];
}

void PortalConnection::Execute() {
    ++BalancingRotation;
    Given.assign(Sources.size(), 0);
    ResourceStorage& treasury = GlobalResourceManager::GlobalStorage;
    const int manaAtStart = treasury.Balance(EnumResource::Mana);
    Cycle cycle{manaAtStart};

    for (int position = 0; position < std::ssize(Destinations); ++position) {
        Portal& destination = InTurn(Destinations, position);
        if (destination.CanWork()) Serve(destination, cycle);
    }
    treasury.Pay(EnumResource::Mana, std::max(0, manaAtStart - cycle.Mana));

    // A source that nobody asked has let nobody down.
    for (int position = cycle.SourcesReached; position < std::ssize(Sources); ++position) {
        InTurn(Sources, position).ShowResourcesMissing(false);
    }
}

void PortalConnection::Serve(Portal& destination, Cycle& cycle) {
    int wanted = std::min(destination.TeleportedAmount, FreeSpaceOn(*destination.Island()));
    if (destination.CreatesGoods) {
        DeliverTo(*destination.Island(), wanted);
        return;
    }

    for (int position = 0; position < std::ssize(Sources); ++position) {
        Portal& source = InTurn(Sources, position);
        if (!source.CanWork()) continue;
        int& given = Given[static_cast<std::size_t>(position)];
        const int quota = source.TeleportedAmount - given;
        const int manaPerUnit = source.ManaCost + destination.ManaCost;
        // With 10 wanted, a quota of 6 and 20 mana at 1 + 2 per unit, 20 / 3 allows 6, so up to 6
        // move. Without a mana cost the demand itself stands in, which avoids dividing by zero.
        const int affordable = manaPerUnit >= 1 ? cycle.Mana / manaPerUnit : wanted;

        const int moved = TakeFrom(*source.Island(), std::min({wanted, quota, affordable}));
        // TakeFrom may yield less than asked, so only what it took is delivered and charged.
        DeliverTo(*destination.Island(), moved);
        wanted -= moved;
        given += moved;
        cycle.Mana -= manaPerUnit * moved;
        cycle.SourcesReached = std::max(cycle.SourcesReached, position + 1);
        // A source that gave all that was left of its quota is not marked, even if more is still
        // wanted.
        source.ShowResourcesMissing(wanted > 0 && moved < quota);
        if (wanted <= 0) break;
    }
    destination.ShowResourcesMissing(wanted > 0);
}

int PortalConnection::FreeSpaceOn(Island& island) const {
    return TeleportedItem.IsResource() ? island.Storage->FreeSpace(TeleportedItem.Resource)
                                       : island.Units->FreeSpace(TeleportedItem.Unit);
}

int PortalConnection::TakeFrom(Island& island, int amount) const {
    int taken = 0;
    if (amount <= 0) return taken;
    if (TeleportedItem.IsResource()) {
        island.Storage->PayPossible(TeleportedItem.Resource, amount, taken, /*applyThreshold=*/true);
    } else {
        island.Units->PayPossible(TeleportedItem.Unit, amount, taken);
    }
    return taken;
}

void PortalConnection::DeliverTo(Island& island, int amount) const {
    if (amount <= 0) return;
    if (TeleportedItem.IsResource()) {
        island.Storage->Transact(TeleportedItem.Resource, amount);
    } else {
        island.Units->Transact(TeleportedItem.Unit, amount);
    }
}

}  // namespace rz
