/*
 * Stores a map's cells in one dense array that covers `Stored`, a rectangle that holds `Used` with
 * room to spare. `SetTiles` writes all the tiles first and collects the cells they affect, and
 * only then does `Resolve` settle each look, so that tiles which look at their neighbours see the
 * finished map. Drawing turns the visible area into a range of cells and leaves the rest to the
 * material. The default behaviour of tiles and materials is here too.
 */
#include "platform/graphics/TileMap.h"

#include <utility>

#include "platform/base/ScopeExit.h"
#include "platform/graphics/DrawList.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

/// How far, in world units, a cell's sprite may reach beyond the cell.
constexpr float OVERHANG = 1;

RectInt Including(RectInt area, Vec2i cell) {
    // Width 0 means an empty area, whose position must not count. Otherwise a single cell at (0,
    // 0) joined by cell (3, 2) becomes 4 wide and 3 high.
    if (area.width == 0) return {cell.x, cell.y, 1, 1};
    const Vec2i min{std::min(area.xMin, cell.x), std::min(area.yMin, cell.y)};
    return {min.x, min.y, std::max(area.xMax(), cell.x + 1) - min.x, std::max(area.yMax(), cell.y + 1) - min.y};
}

}  // namespace

void Tile::RefreshTile(Vec2i cell, TileMap& map) const {
    // This tile's look depends on nothing round it, so the cell itself is enough.
    map.RefreshTile(cell);
}

void Material::Draw(DrawList& list, const TileMap& map, RectInt cells) const {
    map.ForEachTile(cells, [&](Vec2i cell, const TileData& data) {
        if (data.Sprite) list.AddSprite(*data.Sprite, map.Placement(cell, data.Transform), data.Tint);
    });
}

void TileMap::SetTile(Vec2i cell, const Tile* tile, std::optional<Color> tint) {
    const TileChange change{cell, tile, tint};
    SetTiles({&change, 1});
}

void TileMap::SetTiles(std::span<const TileChange> changes) {
    RectInt used = Used;
    for (const TileChange& change : changes) {
        if (change.Tile) used = Including(used, change.Cell);
    }
    // `Used` may change only after this: `Reserve` walks the old `Used` to copy cells, and a
    // larger one would reach outside the old array.
    Reserve(used);
    Used = used;

    // From here on `RefreshTile` only notes cells instead of resolving them.
    Stale.emplace();
    for (const TileChange& change : changes) {
        // Only a change that empties a cell can lie outside, and there is nothing to empty there.
        if (!Stored.Contains(change.Cell)) continue;
        TileData& data = Cells[IndexOf(change.Cell)];
        // The old tile is asked before it is overwritten, so that the cells which depended on it
        // are refreshed as well.
        if (data.Tile) data.Tile->RefreshTile(change.Cell, *this);
        data = change.Tile ? TileData{change.Tile, nullptr, change.Tint.value_or(change.Tile->Tint), change.Transform}
                           : EMPTY;
        Stale->push_back(change.Cell);
    }
    for (const TileChange& change : changes) {
        if (change.Tile) change.Tile->RefreshTile(change.Cell, *this);
    }

    // `Stale` is emptied before resolving, so a refresh asked for from now on takes effect at
    // once.
    std::vector<Vec2i> stale = *std::exchange(Stale, std::nullopt);
    // `unique` drops only neighbouring duplicates, hence the sort.
    std::ranges::sort(stale);
    stale.erase(std::unique(stale.begin(), stale.end()), stale.end());
    for (const Vec2i cell : stale) Resolve(cell);
}

void TileMap::SetColor(Vec2i cell, Color tint) {
    // A tile in the cell also proves that it lies within `Stored`, which `IndexOf` needs.
    if (GetTile(cell)) Cells[IndexOf(cell)].Tint = tint;
}

void TileMap::RefreshTile(Vec2i cell) {
    if (Stale) {
        Stale->push_back(cell);
    } else {
        Resolve(cell);
    }
}

void TileMap::ClearAllTiles() {
    // The array stays, so the cells must be emptied: old tiles would show again once `Used` grew
    // over them.
    ForEachTile(Used, [this](Vec2i cell, const TileData&) { Cells[IndexOf(cell)] = EMPTY; });
    Used = {};
}

void TileMap::CompressBounds() {
    RectInt used;
    ForEachTile(Used, [&](Vec2i cell, const TileData&) { used = Including(used, cell); });
    // Only the bounds shrink; the array keeps its size.
    Used = used;
}

Rect TileMap::LocalBounds() const {
    // `xMax` and `yMax` lie one past the last cell, so that cell's lower left corner is the upper
    // right corner of the bounds.
    return Rect::Between(CellArea({Used.xMin, Used.yMin}).Min(), CellArea({Used.xMax(), Used.yMax()}).Min());
}

Vec2 TileMap::CellToWorld(Vec2i cell) const {
    return Object().LocalToWorld()(CellArea(cell).Min());
}

Vec2i TileMap::WorldToCell(Vec2 point) const {
    const Vec2 local = Object().LocalToWorld().Inverse()(point) / CellSize;
    // Rounds down, not towards zero: -0.5 belongs to cell -1.
    return {FloorToInt(local.x), FloorToInt(local.y)};
}

Affine TileMap::Placement(Vec2i cell, const TileTransform& transform) const {
    const Vec2 shift{transform.Translation.x, transform.Translation.y};
    // With cells of size 2 and an anchor of (0.5, 0.5), cell (2, 3) puts the pivot at (5, 7)
    // before the shift.
    return Affine::Of((cell.ToFloat() + TileAnchor) * CellSize + shift, transform.Rotation, transform.Scale);
}

void TileMap::Draw(DrawList& list, const Affine& placement, Rect visibleArea) const {
    static const rz::Material PLAIN;
    const Vec2i min = WorldToCell(visibleArea.Grown(OVERHANG).Min());
    const Vec2i max = WorldToCell(visibleArea.Grown(OVERHANG).Max());
    // Materials add in the map's own coordinates, so the placement goes into `View`.
    const ScopedValue view(list.View, list.View * placement);
    (Material ? *Material : PLAIN).Draw(list, *this, {min.x, min.y, max.x - min.x + 1, max.y - min.y + 1});
}

void TileMap::Reserve(RectInt area) {
    const Vec2i first{area.xMin, area.yMin};
    const Vec2i last{area.xMax() - 1, area.yMax() - 1};
    // Both are rectangles, so holding two opposite corners means holding the whole area.
    if (area.width == 0 || (Stored.Contains(first) && Stored.Contains(last))) return;

    // Some room to spare, so that filling a map cell by cell does not copy it every time.
    constexpr int SPARE = 8;
    // The first tile of an empty map, at (0, 0), reserves 17 by 17 cells from (-8, -8).
    const RectInt grown = Including(Including(Stored, first - Vec2i{SPARE, SPARE}), last + Vec2i{SPARE, SPARE});
    std::vector<TileData> cells(static_cast<size_t>(grown.width * grown.height));
    // Reads through the old `Cells` and `Stored`, which is why both are replaced only after the
    // copy.
    ForEachTile(Used, [&](Vec2i cell, const TileData& data) {
        cells[static_cast<size_t>((cell.y - grown.yMin) * grown.width + cell.x - grown.xMin)] = data;
    });
    Cells = std::move(cells);
    Stored = grown;
}

void TileMap::Resolve(Vec2i cell) {
    // Works on a copy, so the map still shows the cell's former state while the tile decides. An
    // empty cell, or one outside the array, is left alone, so tiles may refresh neighbours without
    // checking them.
    TileData data = At(cell);
    if (!data.Tile) return;
    // The sprite starts afresh each time, while colour, transform and variant carry over from the
    // cell.
    data.Sprite = data.Tile->Sprite;
    data.Tile->GetTileData(cell, *this, data);
    Cells[IndexOf(cell)] = data;
}

}  // namespace rz
