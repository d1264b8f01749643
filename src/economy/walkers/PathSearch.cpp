/*
 * Finds a walker's way with A* over points on the cell edges. The constructor fixes the target and
 * its entry points, and Run repeatedly closes the cheapest open node and expands it, while Link
 * records better ways and keeps the queue in step. Corner nodes are created on demand as the
 * search reaches them. An object serves one Run, because closed flags, costs and the queue are not
 * reset.
 */
#include "economy/walkers/PathSearch.h"

#include <algorithm>
#include <array>

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/math/Vectors.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

constexpr Vec2i LEFT{-1, 0};
constexpr Vec2i RIGHT{1, 0};
constexpr Vec2i UP{0, 1};
constexpr Vec2i DOWN{0, -1};

// Obstacles make an edge dearer but never close it, so a walker still crosses water when every
// detour costs more.
constexpr float OBSTACLE_FACTOR = 10;
/// Crossing a field costs more than walking beside it, so a walker enters where the stretch is shortest.
constexpr float INSIDE_CELL_FACTOR = 2;
/// In cells.
constexpr float ENEMY_LAND_PENALTY = 2;

}  // namespace

PathSearch::PathSearch(const Island& island, Vec2i to, std::optional<Vec2> toOffset, bool onlySideways)
    : Terrain(island), CellSize(MapManager::Instance()->CellSize()), TargetCell(to), HasOffset(toOffset.has_value()) {
    if (!toOffset) {
        Target = NodeAt(to, Anchor::BottomMiddle);
        return;
    }
    Target = MakeNode(to, Anchor::Free, *toOffset);
    // The left edge is the right edge of the left neighbour, hence the offset of plus half a cell.
    // Without that neighbour the entry is null, and Link skips it.
    LeftEntry = MakeNode(to + LEFT, Anchor::Free, {CellSize / 2, toOffset->y});
    RightEntry = MakeNode(to, Anchor::Free, {CellSize / 2, toOffset->y});
    // Top and bottom entries stay null, which leaves only the sides as ways in.
    if (onlySideways) return;
    TopEntry = MakeNode(to + UP, Anchor::Free, {toOffset->x, -CellSize / 2});
    BottomEntry = MakeNode(to, Anchor::Free, {toOffset->x, -CellSize / 2});
}

PathSearch::Node* PathSearch::MakeNode(Vec2i coordinate, Anchor anchor, Vec2 offset) {
    const GridField* field = Terrain.GetField(coordinate);
    // A deque keeps its elements in place when it grows at the end, so the raw node pointers stay
    // valid.
    return field ? &Nodes.emplace_back(Node{coordinate, anchor, field->Position() + offset}) : nullptr;
}

PathSearch::Node* PathSearch::NodeAt(Vec2i coordinate, Anchor anchor) {
    Node*& node = NodesByAnchor.GetOrAdd({coordinate, anchor});
    if (!node) node = MakeNode(coordinate, anchor, {anchor == Anchor::BottomRight ? CellSize / 2 : 0, -CellSize / 2});
    return node;
}

std::vector<Vec2> PathSearch::Run(Vec2i from) {
    Node* start = NodeAt(from, Anchor::BottomMiddle);
    if (!start || !Target) return {};

    Open.Enqueue(start, 0);
    // Runs until the target is closed, not merely reached, since a cheaper way to it may still be
    // queued.
    while (!Target->IsClosed) {
        if (Open.IsEmpty()) return {};
        Node& node = *Open.Dequeue();
        node.IsClosed = true;
        if (&node != Target) Expand(node);
    }

    std::vector<Vec2> path;
    for (const Node* node = Target; node; node = node->Parent) path.push_back(node->Position);
    std::ranges::reverse(path);
    return path;
}

void PathSearch::Expand(Node& node) {
    switch (node.Anchor) {
        case Anchor::Free: return Link(node, Target, INSIDE_CELL_FACTOR);
        case Anchor::BottomRight: return ExpandCorner(node);
        case Anchor::BottomMiddle:
            Link(node, NodeAt(node.Coordinate, Anchor::BottomRight));
            Link(node, NodeAt(node.Coordinate + LEFT, Anchor::BottomRight));
            // The lower edge of the cell above is the target's top edge, so a start there can step
            // in directly.
            if (node.Coordinate + DOWN == TargetCell) Link(node, TopEntry);
            if (node.Coordinate == TargetCell) Link(node, BottomEntry);
    }
}

void PathSearch::ExpandCorner(Node& corner) {
    // Corners are named by the cell whose bottom right they are: (0, 0) is the target's bottom
    // right, (-1, 0) its bottom left, (0, 1) its top right and (-1, 1) its top left. Corners that
    // match one of the first two branches lead only to the target or its entries, not to further
    // corners.
    const Vec2i fromTarget = corner.Coordinate - TargetCell;
    const bool isBeside = fromTarget.x == 0 || fromTarget.x == -1;
    if (isBeside && !HasOffset && fromTarget.y == 0) {
        Link(corner, Target);
    } else if (isBeside && HasOffset && (fromTarget.y == 0 || fromTarget.y == 1)) {
        Link(corner, fromTarget.x == 0 ? RightEntry : LeftEntry);
        Link(corner, fromTarget.y == 0 ? BottomEntry : TopEntry);
    } else {
        for (const Vec2i step : {RIGHT, LEFT, DOWN, UP})
            Link(corner, NodeAt(corner.Coordinate + step, Anchor::BottomRight));
    }
}

void PathSearch::Link(Node& node, Node* next, float weight) {
    if (!next || next->IsClosed) return;
    float stepCost = DistanceManhattan(node.Position, next->Position);
    if (node.Anchor == Anchor::BottomRight && next->Anchor == Anchor::BottomRight) {
        stepCost = EdgeCost(node.Coordinate, next->Coordinate, stepCost);
    }
    const float cost = node.Cost + stepCost * weight;
    if (next->IsQueued && next->Cost <= cost) return;

    next->Parent = &node;
    next->Cost = cost;
    // No step costs less than its Manhattan length, so the estimate never exceeds the true
    // remaining cost and a closed node needs no second look.
    const float estimate = cost + DistanceManhattan(next->Position, Target->Position);
    if (std::exchange(next->IsQueued, true)) {
        Open.UpdatePriority(next->Ticket, estimate);
    } else {
        next->Ticket = Open.Enqueue(next, estimate);
    }
}

float PathSearch::EdgeCost(Vec2i fromCorner, Vec2i toCorner, float length) const {
    // A horizontal edge is the lower edge of one cell, a vertical one the right edge of one cell.
    const bool isHorizontal = fromCorner.y == toCorner.y;
    // Corners (2, 5) and (3, 5) give the lower edge of cell (3, 5), flanked by (3, 4). Corners (2,
    // 5) and (2, 4) give the right edge of cell (2, 4), also flanked by (3, 4).
    const Vec2i cell{std::max(fromCorner.x, toCorner.x), std::min(fromCorner.y, toCorner.y)};
    const std::array flanks{Terrain.GetField(cell), Terrain.GetField(cell + (isHorizontal ? DOWN : RIGHT))};

    const auto isWater = [](const GridField* field) { return !field || field->IsOcean(); };
    const auto isPalace = [](const GridField* field) {
        return field && field->HasEffect(EnumFieldFlag::BlockedByOversized);
    };
    const auto isMountain = [](const GridField* field) {
        return field && field->VirtualTileType() == EnumTileType::Mountain;
    };
    const auto isHostile = [](const GridField* field) { return field && !field->IsUnlocked; };

    float cost = length;
    // Both sides must be water, so a shore costs the plain length. For length and cell size 1,
    // open water costs 10, and a vertical edge there beside locked land 12.
    if (AllF(flanks, isWater)) cost *= OBSTACLE_FACTOR;
    if (AllF(flanks, isPalace) || (isHorizontal && AllF(flanks, isMountain))) cost *= OBSTACLE_FACTOR;
    if (!isHorizontal && AnyF(flanks, isHostile)) cost += ENEMY_LAND_PENALTY * CellSize;
    return cost;
}

}  // namespace rz
