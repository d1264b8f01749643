#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/Sector.h"
#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/RandomGenerator.h"
#include "world/map/MapManager.h"
#include "world/map/tiles/LineTile.h"

namespace rz {
namespace {

/// A border runs between two fields of different sectors until the player holds both.
bool AreHostile(const GridField& a, const GridField& b) {
    if (!a.SectorID || !b.SectorID || a.SectorID == b.SectorID || !(a.IsLand() || b.IsLand())) return false;
    return !a.Island->GetSector(*a.SectorID)->IsConquered || !b.Island->GetSector(*b.SectorID)->IsConquered;
}

Vec2 Between(const GridField& a, const GridField& b) {
    return Lerp(a.Position(), b.Position(), RandomGenerator::Range(0.48f, 0.52f));
}

/// Two pieces on the edge between a field and its neighbour; where a river crosses it, one on each bank.
void MarkEdge(MapManager& map, const GridField& field, const GridField& neighbour, int direction) {
    if (!AreHostile(field, neighbour) || !(field.IsGrass() || neighbour.IsGrass())) return;
    const Vec2 across = (field.Position() - neighbour.Position()).Normalized();
    for (const bool clockwise : {true, false}) {
        const float spread =
            LineTile::Touches(field.RiverFlow, direction) ? 0.25f : RandomGenerator::Range(0.7f, 1.3f) / 6;
        map.CreateSectorBorder(Between(field, neighbour) + Orthogonal(across, clockwise) * (spread * map.CellSize()));
    }
}

/// Where a border meets a corner of the sea, one more piece carries it across the beach.
void MarkNotch(MapManager& map, const GridField& sea, const GridField& opposite, const GridField& a,
               const GridField& b) {
    if (sea.IsLand() || !opposite.IsLand() || !a.IsLand() || !b.IsLand()) return;
    if (!AreHostile(a, b) || !(AreHostile(opposite, a) || AreHostile(opposite, b))) return;
    const Vec2 corner = Between(opposite, sea);
    map.CreateSectorBorder(Lerp(corner, sea.Position(), RandomGenerator::Range(0.4f, 0.6f)));
}

/// The upper edge, the right edge and the upper right corner of a field.
void MarkField(MapManager& map, const GridField& field) {
    const GridField* up = field.GetNeighbour(0, 1);
    const GridField* right = field.GetNeighbour(1, 0);
    const GridField* upRight = field.GetNeighbour(1, 1);
    if (!up || !right || !upRight) return;

    MarkEdge(map, field, *right, LineTile::RIGHT);
    MarkEdge(map, field, *up, LineTile::UP);
    if (AreHostile(field, *right) || AreHostile(field, *up) || AreHostile(*right, *upRight) ||
        AreHostile(*up, *upRight)) {
        map.CreateSectorBorder(Between(field, *upRight));
    }
    MarkNotch(map, *up, *right, field, *upRight);
    MarkNotch(map, *upRight, field, *right, *up);
    MarkNotch(map, *right, *up, field, *upRight);
    MarkNotch(map, field, *upRight, *right, *up);
}

}  // namespace

void MapManager::UpdateSectorBorders(Island* island) {
    ClearSectorBorders();
    island = OrActive(island);
    if (!island) return;
    for (const GridField* field : island->GridList) MarkField(*this, *field);
}

void MapManager::CreateSectorBorder(Vec2 position) {
    if (SectorBorders.empty()) return;
    const int index =
        Helper::RandomRangeFromSeed(0, static_cast<int>(SectorBorders.size()), CantorPair(Round(position * 10)));
    SectorBorders[index].Instantiate(*SectorBorderContainer, position);
}

void MapManager::ClearSectorBorders() {
    ClearChildrenImmediate(*SectorBorderContainer);
}

}  // namespace rz
