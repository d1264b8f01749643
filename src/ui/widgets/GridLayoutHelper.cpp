/*
 * Widens the grid's cells at start so that whole columns fill its inner width.
 */
#include "ui/widgets/GridLayoutHelper.h"

#include "platform/base/Numbers.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Element.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

float FillingCellWidth(float width, float cell, float spacing) {
    const auto rest = [&](int columns) { return width - (cell * float(columns) + spacing * float(columns - 1)); };
    int columns = TruncateToInt(width / cell);
    // Too narrow for one cell: a single column takes the whole width.
    if (columns <= 0) return width;
    // The division ignores the gaps: width 310, cell 100 and gap 10 give 3 columns with a rest of
    // -10, so 2 remain, each 100 + 100 / 2 = 150 wide.
    if (rest(columns) < 0) --columns;
    return cell + rest(columns) / float(columns);
}

}  // namespace

void GridLayoutHelper::OnStart() {
    // The grid has only just been shown, and has no width before a layout.
    Controls::Layout();
    auto& grid = Object().Require<Element>();
    LayoutRules& rules = grid.EditRules();
    const Vec2 cell = rules.CellSize;
    const float width = FillingCellWidth(grid.Size().x - rules.Padding.Horizontal(), cell.x, rules.Gap.x);
    rules.CellSize = {width, KeepAspectRatio ? width / cell.x * cell.y : cell.y};
}

}  // namespace rz
