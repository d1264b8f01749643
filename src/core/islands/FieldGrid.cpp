/*
 * Holds each field twice: in a list that owns it and in a table of plain pointers covering the
 * rectangle `Bounds`, where a cell's place is computed.
 */
#include "core/islands/FieldGrid.h"

#include <algorithm>

#include "core/islands/GridField.h"
#include "platform/base/Graveyard.h"

namespace rz {
namespace {

/// Room made beyond a new cell, so that an island laid out cell by cell rebuilds its table only a few times.
constexpr int GROWTH_MARGIN = 16;

}  // namespace

FieldGrid::FieldGrid() = default;
FieldGrid::~FieldGrid() = default;

GridField* FieldGrid::Add(std::unique_ptr<GridField> field) {
    const Vec2i cell = field->Coordinate;
    constexpr RectInt REACH{-MAX_COORDINATE, -MAX_COORDINATE, 2 * MAX_COORDINATE, 2 * MAX_COORDINATE};
    if (!REACH.Contains(cell)) throw Error("No island reaches to the cell ({}, {})", cell.x, cell.y);
    // Both checks come before any change, so a throw leaves the grid as it was.
    if (Find(cell)) throw Error("The island has two fields at ({}, {})", cell.x, cell.y);

    if (!Bounds.Contains(cell)) GrowToHold(cell);
    ++ChangeCount;
    return Cells[IndexOf(cell)] = Fields.emplace_back(std::move(field)).get();
}

// With bounds from 0 to 16 on both axes, the cell (-1, 3) gives x from -17 to 16 and y from 0 to
// 19, a table of 33 by 19.
void FieldGrid::GrowToHold(Vec2i cell) {
    const Vec2i low{cell.x < Bounds.xMin ? cell.x - GROWTH_MARGIN : Bounds.xMin,
                    cell.y < Bounds.yMin ? cell.y - GROWTH_MARGIN : Bounds.yMin};
    const Vec2i high{std::max(Bounds.xMax(), cell.x + GROWTH_MARGIN), std::max(Bounds.yMax(), cell.y + GROWTH_MARGIN)};
    Bounds = {low.x, low.y, high.x - low.x, high.y - low.y};

    Cells.assign(static_cast<size_t>(Bounds.width * Bounds.height), nullptr);
    // An index depends on the minima and the height, so every pointer needs its new place.
    for (const std::unique_ptr<GridField>& field : Fields) Cells[IndexOf(field->Coordinate)] = field.get();
}

void FieldGrid::Clear() {
    for (std::unique_ptr<GridField>& field : Fields) {
        field->ExpireHandles();
        FreeAtEndOfFrame(std::move(field));
    }
    if (!Fields.empty()) ++ChangeCount;
    Fields.clear();
    Cells.clear();
    // With empty bounds `Find` returns null and does not index the emptied table.
    Bounds = {};
}

}  // namespace rz
