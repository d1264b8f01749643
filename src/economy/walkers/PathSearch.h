#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/collections/Dictionary.h"
#include "platform/base/Geometry.h"
#include "platform/base/StablePriorityQueue.h"

namespace rz {

class Island;

/// One A* search for a walker's way. Walkers keep to the edges of the cells, so the way runs from corner to corner,
/// and it avoids open water, mountain ridges, palaces and enemy land.
class PathSearch {
public:
    /// The way ends at the middle of the lower edge of `to`, or at `toOffset` (in world units) from its centre.
    PathSearch(const Island& island, Vec2i to, std::optional<Vec2> toOffset, bool onlySideways);

    /// From the middle of the lower edge of `from`. Empty when either end is off the grid.
    std::vector<Vec2> Run(Vec2i from);

private:
    /// Of the nine points of a cell, numbered row by row from the top left, walkers use these.
    enum class Anchor { Free, BottomMiddle = 7, BottomRight = 8 };

    struct Node {
        Vec2i Coordinate;
        PathSearch::Anchor Anchor;
        Vec2 Position;
        Node* Parent = nullptr;
        /// Of the best way found so far.
        float Cost = 1;
        bool IsQueued = false;
        bool IsClosed = false;
        StablePriorityQueue<Node*>::Ticket Ticket = 0;
    };

    /// Both give null for a cell that the island does not have.
    Node* NodeAt(Vec2i coordinate, Anchor anchor);
    Node* MakeNode(Vec2i coordinate, Anchor anchor, Vec2 offset);

    void Expand(Node& node);
    void ExpandCorner(Node& corner);
    void Link(Node& node, Node* next, float weight = 1);
    float EdgeCost(Vec2i fromCorner, Vec2i toCorner, float length) const;

    const Island& Terrain;
    const float CellSize;
    const Vec2i TargetCell;
    const bool HasOffset;

    std::deque<Node> Nodes;
    Dictionary<std::pair<Vec2i, Anchor>, Node*> NodesByAnchor;
    StablePriorityQueue<Node*> Open;

    Node* Target = nullptr;
    /// The points on the target cell's edges from which a walker steps straight to a point inside.
    Node* LeftEntry = nullptr;
    Node* RightEntry = nullptr;
    Node* TopEntry = nullptr;
    Node* BottomEntry = nullptr;
};

}  // namespace rz
