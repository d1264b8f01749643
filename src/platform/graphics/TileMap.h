#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Tile.h"

namespace rz {

struct TileChange {
    Vec2i Cell;
    /// Null empties the cell.
    const rz::Tile* Tile = nullptr;
    /// The tile's own colour without one.
    std::optional<Color> Tint;
    TileTransform Transform;
};

/// A square grid of tiles, as large as its cells in use. Cell (0, 0) has its lower left corner at the object.
class TileMap final : public Drawable {
public:
    float CellSize = 1;
    /// Where in its cell a sprite's pivot lies, in fractions of the cell.
    Vec2 TileAnchor{0.5f, 0.5f};
    /// Plain sprites without one.
    const rz::Material* Material = nullptr;

    [[nodiscard]] const TileData& At(Vec2i cell) const { return Stored.Contains(cell) ? Cells[IndexOf(cell)] : EMPTY; }
    [[nodiscard]] const Tile* GetTile(Vec2i cell) const { return At(cell).Tile; }

    void SetTile(Vec2i cell, const Tile* tile, std::optional<Color> tint = {});
    /// Writes all the changes, in order, and then asks each cell that they concern for its look once.
    void SetTiles(std::span<const TileChange> changes);
    /// Nothing happens to an empty cell, and no tile is asked again.
    void SetColor(Vec2i cell, Color tint);
    void RefreshTile(Vec2i cell);
    void ClearAllTiles();

    /// Holds every cell that was filled since the map was last cleared or compressed.
    [[nodiscard]] RectInt CellBounds() const { return Used; }
    void CompressBounds();
    [[nodiscard]] Rect LocalBounds() const;

    /// The cell's lower left corner.
    [[nodiscard]] Vec2 CellToWorld(Vec2i cell) const;
    [[nodiscard]] Vec2i WorldToCell(Vec2 point) const;

    /// For materials: the square of a cell, and the placement of its sprite, in the map's own coordinates.
    [[nodiscard]] Rect CellArea(Vec2i cell) const {
        return Rect::Between(cell.ToFloat() * CellSize, (cell + Vec2i{1, 1}).ToFloat() * CellSize);
    }
    [[nodiscard]] Affine Placement(Vec2i cell, const TileTransform& transform) const;

    /// Calls `visit(cell, data)` for the filled cells of an area, the northern rows first.
    template <class Visit>
    void ForEachTile(RectInt area, Visit visit) const {
        const int left = std::max(area.xMin, Used.xMin);
        const int right = std::min(area.xMax(), Used.xMax());
        for (int y = std::min(area.yMax(), Used.yMax()) - 1; y >= std::max(area.yMin, Used.yMin); --y) {
            for (int x = left; x < right; ++x) {
                const TileData& data = Cells[IndexOf({x, y})];
                if (data.Tile) visit(Vec2i{x, y}, data);
            }
        }
    }

private:
    static constexpr TileData EMPTY{};

    void Draw(DrawList& list, const Affine& placement, Rect visibleArea) const override;

    [[nodiscard]] size_t IndexOf(Vec2i cell) const {
        return static_cast<size_t>((cell.y - Stored.yMin) * Stored.width + cell.x - Stored.xMin);
    }
    void Reserve(RectInt area);
    void Resolve(Vec2i cell);

    std::vector<TileData> Cells;
    RectInt Stored;
    RectInt Used;
    /// While changes are written: the cells to be refreshed afterwards.
    std::optional<std::vector<Vec2i>> Stale;
};

}  // namespace rz
