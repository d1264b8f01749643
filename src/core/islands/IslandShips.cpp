/*
 * Works out where ships lie at anchor around an island and hands out these places. Two searches
 * flood the water from the two trading posts and share one set of visited cells, so no cell is
 * found by both. Ships with a route use the cargo list and the others the harbour list, and each
 * refers to its place by index, which lets the cells be computed again. Waiting cargo ships are
 * also served here.
 */
#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "foundation/math/Vectors.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/ships/Ship.h"

namespace rz {
namespace {

constexpr size_t ANCHOR_POINT_COUNT = 300;
/// How far a search's start is pushed from its post towards the open sea.
constexpr int MAX_OUTWARD_STEPS = 10;

/// Finds anchor cells: open water, a cell away from any coast, from which a ship can sail straight out to sea.
/// Several searches spread side by side, and a cell belongs to the one that gets there first.
class AnchorSearch {
public:
    struct Flood {
        std::vector<Vec2i> Frontier;
        std::vector<Vec2i> Found;

        // Asked between rounds only, so Found can end up with more than the wanted number;
        // AssignNearestFirst drops the surplus.
        [[nodiscard]] bool WantsMore() const { return Found.size() < ANCHOR_POINT_COUNT && !Frontier.empty(); }
    };

    explicit AnchorSearch(const Island& island) : Land(island), Center(island.MapSettings->MapSize / 2) {}

    [[nodiscard]] Vec2i OutwardStep(Vec2i cell) const { return DirectionToManhatten(Center, cell); }

    [[nodiscard]] Vec2i StartFor(Vec2i post) const {
        // Stops at the first cell without a field, which counts as open sea, or after ten steps.
        // The direction is worked out again at each step because it depends on the cell reached.
        for (int i = 0; i < MAX_OUTWARD_STEPS && Land.HasField(post); ++i) post += OutwardStep(post);
        return post;
    }

    // Grows the flood by one ring. The next ring may list a cell twice, and the insert below sorts
    // that out.
    void Spread(Flood& flood) {
        constexpr std::array<Vec2i, 4> STEPS{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
        std::vector<Vec2i> next;
        for (Vec2i cell : flood.Frontier) {
            const GridField* field = Land.GetField(cell);
            // Land is tested first and so never enters Visited. The insert claims the cell, and
            // fails if either search has been there before.
            if ((field && field->IsLand()) || !Visited.insert(cell).second) continue;
            for (Vec2i step : STEPS) {
                if (!Visited.contains(cell + step)) next.push_back(cell + step);
            }
            // Cells beside a coast are no anchors, but the flood still passes through them. Cells
            // outside the grid have no field and pass the coast test.
            if ((!field || !field->IsNextToLand()) && ReachesOpenSea(cell)) flood.Found.push_back(cell);
        }
        flood.Frontier = std::move(next);
    }

private:
    [[nodiscard]] bool ReachesOpenSea(Vec2i cell) const {
        const Vec2i step = OutwardStep(cell);
        // At the centre there is no way outward, and a zero step would keep the loop below on the
        // same cell forever.
        if (step == Vec2i{}) return false;
        for (; const GridField* field = Land.GetField(cell); cell += step) {
            if (field->IsLand()) return false;
        }
        return true;
    }

    const Island& Land;
    Vec2i Center;
    std::unordered_set<Vec2i> Visited;
};

/// Ships keep their indexes, so only the cells change.
void AssignNearestFirst(std::vector<AnchorPoint>& points, std::vector<Vec2i> cells, Vec2i post) {
    // Cells at equal distance stay in the order in which the flood found them.
    std::ranges::stable_sort(cells, {}, [post](Vec2i cell) { return Distance(cell, post); });
    // Existing entries keep IsTaken. If only 120 cells were found, entries 120 to 299 keep the
    // coordinates they had.
    points.resize(ANCHOR_POINT_COUNT);
    for (size_t i = 0; i < std::min(points.size(), cells.size()); ++i) points[i].Coordinate = cells[i];
}

bool HasEntry(const std::vector<AnchorPoint>& points, int index) {
    return index >= 0 && index < std::ssize(points);
}

}  // namespace

void Island::ComputeShipPositions() {
    // Without posts the ships lie off the southern corners. The magicians' isle is small for its map.
    const int width = MapSettings->MapSize.x;
    const int inset = MapSettings->SpecialIslandType == EnumSpecialIslandType::IsleOfMagicians ? width / 4 : 0;
    // The cell (0, 0) means that there is no post. The replacement is stored in the member, so
    // later calls find it set.
    if (KontorCoordinate == Vec2i{}) KontorCoordinate = {1 + inset, 1 + inset};
    if (CargoKontorCoordinate == Vec2i{}) CargoKontorCoordinate = {width - 2 - inset, 1 + inset};

    AnchorSearch search(*this);
    const Vec2i harbourStart = search.StartFor(KontorCoordinate);
    Vec2i cargoStart = search.StartFor(CargoKontorCoordinate);
    // From a shared start the cargo flood would find its only cell already visited and end with
    // nothing. An outward step of (1, 0) moves it by (0, 2).
    if (cargoStart == harbourStart) {
        const Vec2i outward = search.OutwardStep(cargoStart);
        cargoStart += Vec2i{outward.y, outward.x} * 2;
    }

    AnchorSearch::Flood harbour{{harbourStart}, {}};
    AnchorSearch::Flood cargo{{cargoStart}, {}};
    // The searches take turns ring by ring so that neither claims all the water. One that has
    // enough goes on spreading while the other still wants more.
    while (harbour.WantsMore() || cargo.WantsMore()) {
        search.Spread(harbour);
        search.Spread(cargo);
    }
    AssignNearestFirst(ShipAnchorPoints, std::move(harbour.Found), KontorCoordinate);
    AssignNearestFirst(ShipCargoAnchorPoints, std::move(cargo.Found), CargoKontorCoordinate);
}

// Returns the index without storing it in the ship. With no free point the ship is still listed,
// but gets NO_ANCHOR.
int Island::RegisterShip(Ship* ship, int preferAnchorIndex) {
    Ships.push_back(ship);
    std::vector<AnchorPoint>& points = ship->HasRoute() ? ShipCargoAnchorPoints : ShipAnchorPoints;
    const bool getsPreferred = HasEntry(points, preferAnchorIndex) && !points[preferAnchorIndex].IsTaken;
    const auto point =
        getsPreferred ? points.begin() + preferAnchorIndex : std::ranges::find(points, false, &AnchorPoint::IsTaken);
    if (point == points.end()) return Ship::NO_ANCHOR;
    point->IsTaken = true;
    return static_cast<int>(point - points.begin());
}

void Island::DeregisterShip(Ship* ship) {
    const auto found = std::ranges::find(Ships, ship);
    if (found == Ships.end()) return;
    Ships.erase(found);
    // HasRoute must answer as it did when the ship was registered, since it picks the list in
    // which the point is freed.
    std::vector<AnchorPoint>& points = ship->HasRoute() ? ShipCargoAnchorPoints : ShipAnchorPoints;
    if (HasEntry(points, ship->AnchorIndex)) points[ship->AnchorIndex].IsTaken = false;
}

std::optional<Vec2i> Island::TryGetAnchorPoint(bool hasRoute, int anchorIndex) const {
    const std::vector<AnchorPoint>& points = hasRoute ? ShipCargoAnchorPoints : ShipAnchorPoints;
    return HasEntry(points, anchorIndex) ? std::optional(points[anchorIndex].Coordinate) : std::nullopt;
}

void Island::OnCargoExecute() {
    // A copy, because a ship that has loaded sails off and leaves the list.
    std::vector<Ship*> waiting = Ships;
    std::erase_if(waiting, [](const Ship* ship) { return !ship->HasRoute() || !ship->HasArrived(); });
    // First come, first served; ships that arrived together keep their order in the list.
    std::ranges::stable_sort(waiting, {}, &Ship::ArrivesAt);
    for (Ship* ship : waiting) ship->ExecuteCurrentWaypoint();
    CargoTimer.Start();
}

}  // namespace rz
