/*
 * Groups portals by the item they move and runs each group whenever the timer fires. AddPortal
 * creates a connection with the first portal of an item, and RemovePortal drops it with the last.
 * Connections owns them, while the two dictionaries only point to them for lookup by good or unit,
 * so a dictionary entry must go before its connection does. OnCreate hooks up the timer, and each
 * run starts it anew.
 */
#include "economy/production/MagicManager.h"

#include <algorithm>

#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/production/Portal.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonMembers.h"
#include "military/garrison/GarrisonManager.h"
#include "military/units/UnitData.h"
#include "military/units/UnitStorage.h"

namespace rz {
namespace {

/// Each island once, however many source portals it has.
std::vector<Island*> SourceIslands(const PortalConnection* connection) {
    std::vector<Island*> islands;
    if (!connection) return islands;
    for (const Portal* source : connection->Sources) {
        // Without this check, an island with two source portals would have its stock and cap
        // counted twice in the sums.
        if (!ContainsF(islands, source->Island())) islands.push_back(source->Island());
    }
    return islands;
}

}  // namespace

void MagicManager::OnCreate() {
    Singleton::OnCreate();
    TeleportTimer.OnExecute = [this] { OnExecute(); };
    TeleportTimer.Start();
}

PortalConnection* MagicManager::FindConnection(const AnyItem& item) const {
    return item.IsResource() ? ResourceConnections.GetValueOrDefault(item.Resource)
                             : UnitConnections.GetValueOrDefault(item.Unit);
}

void MagicManager::AddPortal(Portal* portal) {
    const AnyItem& item = portal->TeleportedItem;
    if (!item.IsResource() && !item.IsUnit()) return;
    PortalConnection* connection = FindConnection(item);
    if (!connection) {
        // The raw pointer stays valid when the vector grows, since only the owning pointers move.
        connection = Connections.emplace_back(std::make_unique<PortalConnection>(item)).get();
        if (item.IsResource()) {
            ResourceConnections.Add(item.Resource, connection);
        } else {
            UnitConnections.Add(item.Unit, connection);
        }
    }
    connection->AddPortal(portal);
}

void MagicManager::RemovePortal(Portal* portal) {
    // Must still be the item that the portal was added with, or its own connection is not found
    // and keeps the pointer.
    const AnyItem& item = portal->TeleportedItem;
    // A reset drops the connections before the old game's portals go.
    PortalConnection* connection = FindConnection(item);
    if (!connection) return;
    connection->RemovePortal(portal);
    if (connection->PortalCount() > 0) return;
    if (item.IsResource()) {
        ResourceConnections.Remove(item.Resource);
    } else {
        UnitConnections.Remove(item.Unit);
    }
    std::erase_if(Connections, [connection](const auto& owned) { return owned.get() == connection; });
}

void MagicManager::OnExecute() {
    // Execute must not lead to a connection being created or dropped, as that would invalidate
    // this loop.
    for (const auto& connection : Connections) connection->Execute();
    TeleportTimer.Start();
}

bool MagicManager::HasPortals() const {
    // A connection that exists is not enough; at least one must also ask to be listed.
    return std::ranges::any_of(Connections, &PortalConnection::ShowInList);
}

std::vector<MagicManager::ResourceStock> MagicManager::ResourcesInNetwork() const {
    std::vector<ResourceStock> stocks;
    for (const EnumResource resource : GlobalResourceManager::Instance()->AllResources) {
        const std::vector<Island*> islands = SourceIslands(ResourceConnections.GetValueOrDefault(resource));
        if (islands.empty()) continue;
        // Two source islands with 30 and 50 free and room for 100 each give a stock of 80 and a
        // cap of 200.
        stocks.push_back({resource,
                          SumF(islands, [=](Island* island) { return island->Storage->FreeBalance(resource); }),
                          SumF(islands, [=](Island* island) { return island->Storage->Cap(resource); })});
    }
    return stocks;
}

std::vector<MagicManager::UnitStock> MagicManager::UnitsInNetwork() const {
    std::vector<UnitStock> stocks;
    for (const UnitData* data : GarrisonManager::Instance()->PlayerUnits()) {
        const EnumUnit unit = data->Identifier();
        const std::vector<Island*> islands = SourceIslands(UnitConnections.GetValueOrDefault(unit));
        if (islands.empty()) continue;
        stocks.push_back({data, SumF(islands, [=](Island* island) { return island->Units->IdleUnits(unit); }),
                          SumF(islands, [=](Island* island) { return island->Units->Cap(unit); })});
    }
    return stocks;
}

void MagicManager::Reset() {
    TeleportTimer.Reset();
    ResourceConnections.Clear();
    UnitConnections.Clear();
    Connections.clear();
}

void MagicManager::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndObject(writer, "TeleportTimer", TeleportTimer);
}

void MagicManager::LoadFromJson(const JsonValue& json) {
    TryPopulateObject(json, "TeleportTimer", TeleportTimer);
    // Goes on with the wait that was loaded rather than beginning a new one.
    TeleportTimer.Start(/*restartCooldown=*/false, TRANSPORT_COOLDOWN);
}

}  // namespace rz
