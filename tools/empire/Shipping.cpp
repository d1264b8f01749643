/*
 * Balances the islands against each other: what one lacks is booked as a demand on another that
 * can make it, and that one builds for it at once. Goods for the high seas go through pairs of
 * portals, while the others are gathered into lines between two islands. Routes and ships are made
 * only at the end, when each line has its full list of goods. Lines keep pointers to the
 * settlements, so these must not move in the meantime.
 */
#include "empire/Shipping.h"

#include "content-check/Catalog.h"
#include "core/entities/GameEntity.h"
#include "core/islands/Island.h"
#include "economy/production/Portal.h"
#include "foundation/TypeExtensions.h"
#include "world/generation/MapGenerator.h"
#include "world/routes/RouteManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

/// What one ship carries from one island to another, a slot for each good.
struct Line {
    Settlement* From;
    Settlement* To;
    std::vector<EnumResource> Goods;
};

const ShipData& Freighter() {
    return *ShipManager::GetShipData(EnumShip::Merchant3);
}

void OpenPortal(Settlement& settlement, const GameEntityData& record, EnumResource good) {
    if (const GameEntity* built = settlement.BuildNearHarbour(record)) {
        built->TryGetComponent<Portal>()->ChangeTeleportedItem(AnyItem(good, 0));
    }
}

// The entrance is looked up as the opposite direction of the exit, so both ends belong together
// and are set to the same good.
void OpenPortals(Settlement& from, Settlement& to, EnumResource good) {
    const GameEntityData& exit = *MapGenerator::Instance()->Portal1;
    OpenPortal(from, *ComponentOf<Portal>(exit)->OtherDirection, good);
    OpenPortal(to, exit, good);
}

void Launch(const Line& line) {
    Route& route = *RouteManager::Instance()->CreateRoute(/*simple=*/line.Goods.size() == 1);
    // A line with one good gets a simple route. With more, both islands become stops with an
    // action for each good, which loads at From and unloads at To.
    if (route.Simple) {
        route.SimpleFromWaypoint()->Island = &line.From->Island;
        route.SimpleToWaypoint()->Island = &line.To->Island;
        route.SetSimpleTransportedGood(line.Goods.front());
    } else {
        for (Settlement* settlement : {line.From, line.To}) {
            RouteWaypoint& stop = *route.AddWaypoint(&settlement->Island);
            stop.UseIndex = true;
            for (const EnumResource good : line.Goods) stop.AddAction(good, /*loadGood=*/settlement == line.From);
        }
    }
    ShipManager::Instance()->CreateShip(&Freighter(), &line.From->Island)->AssignToRoute(&route);
}

class Network {
public:
    Network(std::deque<Settlement>& settlements, int shipCount) : Settlements(settlements), ShipCount(shipCount) {}

    void Import(Settlement& to, EnumResource good, double hourly) {
        // An open line is used only if it ends at this importer, has a free slot and starts where
        // the good can still be made. Only without one does the turn pass to another exporter.
        Line* line = FindF(Lines, [&](const Line* open) {
            return open->To == &to && open->From->CanMake(good) && std::ssize(open->Goods) < Freighter().StorageSlots();
        });
        Settlement* from = line ? line->From : NextExporter(to, good);
        if (!from) return;
        if (to.Island.Region() == EnumRegion::HighSeas) {
            OpenPortals(*from, to, good);
        } else if (line) {
            line->Goods.push_back(good);
        } else if (std::ssize(Lines) < ShipCount) {
            // Each line needs a ship of its own, so there are never more lines than ships.
            Lines.push_back(std::make_unique<Line>(Line{from, &to, {good}}));
        } else {
            // Nothing has been booked yet, so the shortage stays on the importer's account.
            return;
        }
        // The same amount leaves one account and burdens the other: 50 missing here become 50 more
        // wanted there. The exporter builds right away, so CanMake is up to date for the next
        // good.
        to.Want(good, -hourly);
        from->Want(good, hourly);
        from->MeetDemands();
    }

    /// Ships beyond one for each line double the first lines.
    void LaunchShips() const {
        // With 3 lines and 5 ships, the first two lines get a second ship. Without lines the loop
        // does not start, which also keeps the remainder from dividing by zero.
        for (int ship = 0; ship < ShipCount && !Lines.empty(); ++ship)
            Launch(*Lines[static_cast<size_t>(ship) % Lines.size()]);
    }

private:
    /// The islands take turns, so that no single one has to feed all others.
    Settlement* NextExporter(const Settlement& importer, EnumResource good) {
        // Turn lasts from call to call and rises before it is used, so the search begins after the
        // last exporter. One full round without a match gives null.
        for (size_t tried = 0; tried < Settlements.size(); ++tried) {
            Settlement& candidate = Settlements[++Turn % Settlements.size()];
            if (&candidate != &importer && candidate.CanMake(good)) return &candidate;
        }
        return nullptr;
    }

    std::deque<Settlement>& Settlements;
    int ShipCount;
    std::vector<std::unique_ptr<Line>> Lines;
    size_t Turn = 0;
};

}  // namespace

void ConnectSettlements(std::deque<Settlement>& settlements, int shipCount) {
    Network network(settlements, shipCount);
    // An export can need an import of its own, which the second round brings.
    for (int round = 0; round < 2; ++round) {
        for (Settlement& settlement : settlements) {
            // The loop runs over a copy of the shortages, so Import is free to change the account
            // meanwhile.
            for (const auto& [good, hourly] : settlement.Shortfalls()) network.Import(settlement, good, hourly);
        }
    }
    network.LaunchShips();
}

}  // namespace rz
