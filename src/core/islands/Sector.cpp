/*
 * Keeps a sector's conquered and revealed state in step with its fields, and refreshes the map's
 * borders and clouds unless an island is being generated. Fields and centre are pointers into the
 * island, while neighbours are ids resolved through it on demand. A save holds cells and ids
 * instead of pointers, so the island's fields must exist before a sector is loaded.
 */
#include "core/islands/Sector.h"

#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonExtensions.h"
#include "military/camp/EnemyCamp.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

void RedrawBorders() {
    if (!IslandManager::IsGeneratingIsland) MapManager::Instance()->UpdateSectorBorders();
}

GridField* SavedField(const Sector& sector, Vec2i cell) {
    if (GridField* field = sector.Island->GetField(cell)) return field;
    throw Error("Sector {} names the cell ({}, {}), which its island does not have", sector.ID, cell.x, cell.y);
}

}  // namespace

void Sector::AddField(GridField* field) {
    // The link runs both ways, so ID must be set before fields are added. LoadFromJson fills
    // Fields directly and leaves SectorID alone.
    field->SectorID = ID;
    Fields.push_back(field);
}

void Sector::AddNeighbour(const Sector* sector) {
    // Adds one direction only, and a neighbour already listed is ignored.
    if (std::ranges::find(NeighbourIDs, sector->ID) == NeighbourIDs.end()) NeighbourIDs.push_back(sector->ID);
}

std::vector<Sector*> Sector::Neighbours() const {
    std::vector<Sector*> neighbours;
    for (int id : NeighbourIDs) neighbours.push_back(Island->GetSector(id));
    return neighbours;
}

EnemyCamp* Sector::Camp() const {
    // A conquered sector has no camp, even if an object still stands on its centre.
    return !IsConquered && Center && Center->Object ? Center->Object->TryGetComponent<EnemyCamp>() : nullptr;
}

std::optional<bool> Sector::BattleOutcome() const {
    const EnemyCamp* camp = Camp();
    // Empty means that there is no camp, no siege or no finished battle. BattleResult is read only
    // once the battle is over.
    if (!camp || !camp->IsUnderSiege() || !camp->IsBattleOver) return std::nullopt;
    return camp->BattleResult->HasWon;
}

bool Sector::HasWinNotification() const {
    // An empty outcome equals neither true nor false, so an undecided battle raises neither
    // notification.
    return BattleOutcome() == true;
}

bool Sector::HasLostNotification() const {
    return BattleOutcome() == false;
}

void Sector::Conquer() {
    // From here on Camp() gives null and BattleOutcome() is empty, so whatever is needed from the
    // camp must be read before this call.
    IsConquered = true;
    for (GridField* field : Fields) field->Unlock();
    Reveal();
    RevealNeighbours();
    RedrawBorders();
}

void Sector::Reveal() {
    IsRevealed = true;
    for (GridField* field : Fields) field->IsRevealed = true;
    if (!IslandManager::IsGeneratingIsland) MapManager::Instance()->UpdateSectorClouds();
}

// With 0 only the direct neighbours are revealed, with 1 theirs as well. Sectors can be reached
// repeatedly, this one included; Reveal then sets the same flags again, and the falling count ends
// the recursion.
void Sector::RevealNeighbours(int recursive) {
    const std::vector<Sector*> neighbours = Neighbours();
    for (Sector* neighbour : neighbours) neighbour->Reveal();
    if (recursive <= 0) return;
    for (Sector* neighbour : neighbours) neighbour->RevealNeighbours(recursive - 1);
}

// Resets this sector and its fields only; neighbours revealed by Conquer stay revealed.
void Sector::Lock() {
    IsConquered = false;
    IsRevealed = false;
    for (GridField* field : Fields) {
        field->IsUnlocked = false;
        field->IsRevealed = false;
    }
    RedrawBorders();
}

void Sector::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "ID", ID);
    WritePropertyNameAndValue(writer, "IsConquered", IsConquered);
    WritePropertyNameAndValue(writer, "IsRevealed", IsRevealed);
    WritePropertyNameAndValue(writer, "Center", Required(Center, "centre of a sector").Coordinate);
    WriteArray(writer, "Fields", SelectF(Fields, &GridField::Coordinate));
    WriteArray(writer, "NeighbourIDs", NeighbourIDs);
}

void Sector::LoadFromJson(const JsonValue& json) {
    // Read first because SavedField names the sector in its error.
    ID = RequiredValue<int>(json, "ID");
    IsConquered = RequiredValue<bool>(json, "IsConquered");
    IsRevealed = RequiredValue<bool>(json, "IsRevealed");
    Center = SavedField(*this, RequiredValue<Vec2i>(json, "Center"));
    for (const JsonValue& cell : json["Fields"].Items()) Fields.push_back(SavedField(*this, AsVector2Int(cell)));
    // Not checked here, since neighbours may not be loaded yet; Island::CheckSectorReferences does
    // it once all sectors are there.
    NeighbourIDs = DeserializeArray(json, "NeighbourIDs");
}

}  // namespace rz
