/*
 * Binds the developer panel's buttons to commands and decides whether that panel is offered.
 * InitDeveloperCommands registers the commands as events under the "Cheats" node, and each one
 * acts on the managers the moment it fires. Commands for an island look up the current one at that
 * moment, so they follow the player from island to island. A "Reset" event sits below the node of
 * the command it belongs to.
 */
#include "core/clock/GameTimeManager.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/islands/Sector.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/save/SavegameManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/EnumOperations.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/math/TimeUnits.h"
#include "meta/ascension/AscensionManager.h"
#include "military/garrison/GarrisonManager.h"
#include "ui/shell/UIManager.h"
#include "world/routes/RouteManager.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

// Needs a current island, since the pointer is dereferenced unchecked; ask for it when a command
// fires, not at registration.
Island& ActiveIsland() {
    return *IslandManager::CurrentIsland();
}

void AddResources() {
    ActiveIsland().CheatResources();
    GlobalResourceManager::Instance()->CheatResources();
    AscensionManager::Instance()->Cheat();
}

// Covers the same three owners as AddResources, so an owner added to one belongs in the other too.
void ClearResources() {
    ActiveIsland().ResetResources();
    GlobalResourceManager::Instance()->Reset();
    AscensionManager::Instance()->ResetCheat();
}

// If this changes the first island's name, IsDeveloperPanelEnabled stops matching on it and only
// HasDevCheats still offers the panel.
void RerollNames() {
    ShipManager::Instance()->RenameAllShips();
    IslandManager::Instance()->RenameAllIslands();
    RouteManager::Instance()->RenameAllRoutes();
}

void RevealIsland() {
    for (const auto& [id, sector] : ActiveIsland().Sectors) sector->Reveal();
}

void ConquerIsland() {
    for (const auto& [id, sector] : ActiveIsland().Sectors) {
        // Sectors already conquered are skipped so that what stands on their centre field is kept.
        if (sector->IsConquered) continue;
        sector->Conquer();
        if (sector->Center) sector->Center->Clear();
    }
}

void ClearIsland() {
    for (GridField* field : ActiveIsland().GridList) {
        if (field->IsDestructable()) field->Clear();
    }
}

void AddOneShipOfEachType() {
    ShipManager& fleet = *ShipManager::Instance();
    Helper::EnumForEachWithoutFirst<EnumShip>([&](EnumShip type) {
        // A type without an entry in ShipMapping gets no ship, so fewer ships than types can
        // appear.
        if (const ShipData* data = fleet.ShipMapping.Find(type)) fleet.CreateShip(data, &ActiveIsland());
    });
}

void FinishDiscoveries() {
    for (Island* island : IslandManager::Instance()->Islands) island->DiscoveredAt = 0;
}

}  // namespace

// The name must match exactly, including letter case. Before there is a first island, only
// HasDevCheats counts.
bool UIManager::IsDeveloperPanelEnabled() const {
    const Island* first = IslandManager::Instance()->FirstIsland();
    return (first && first->Name == DeveloperIslandName) || SavegameManager::Instance()->HasDevCheats;
}

void UIManager::InitDeveloperCommands() {
    LiveBindingManager::T("Cheats")
        .UpdateEvent(AddResources, "Resources")
        .UpdateEvent(ClearResources, "Resources", "Reset")
        .UpdateEvent([] { ActiveIsland().CheatResources(); }, "IslandResources")
        .UpdateEvent([] { ActiveIsland().ResetResources(); }, "IslandResources", "Reset")
        .UpdateEvent([] { GarrisonManager::Instance()->Cheat(); }, "Garrison")
        .UpdateEvent([] { GarrisonManager::Instance()->Reset(); }, "Garrison", "Reset")
        .UpdateEvent([] { PopulationManager::Instance()->Cheat(); }, "Population")
        .UpdateEvent([] { PopulationManager::Instance()->CheatReset(); }, "Population", "Reset")
        .UpdateEvent([] { ResearchManager::Instance()->Cheat(); }, "Research")
        .UpdateEvent([] { ResearchManager::Instance()->Reset(); }, "Research", "Reset")
        .UpdateEvent([] { GameTimeManager::Instance()->Cheat(SECONDS_PER_HOUR); }, "TimeJump1h")
        .UpdateEvent([] { GameTimeManager::Instance()->Cheat(12 * SECONDS_PER_HOUR); }, "TimeJump12h")
        .UpdateEvent(RerollNames, "RerollNames")
        .UpdateEvent([this] { OpenDialog(EnumDialog::Ascension); }, "Ascension")
        .UpdateEvent(RevealIsland, "Reveal")
        .UpdateEvent(ConquerIsland, "Conquer")
        .UpdateEvent(ClearIsland, "ClearIsland")
        .UpdateEvent(AddOneShipOfEachType, "Ships")
        .UpdateEvent(FinishDiscoveries, "FinishDiscoveries");
}

}  // namespace rz
