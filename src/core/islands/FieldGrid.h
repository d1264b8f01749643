#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/Geometry.h"

namespace rz {

class GridField;

/// Owns an island's fields and finds them by cell in a plain table, which grows with them.
class FieldGrid {
public:
    /// Far beyond the largest island. A cell further out can only come from a damaged save.
    static constexpr int MAX_COORDINATE = 1024;

    FieldGrid();
    ~FieldGrid();

    [[nodiscard]] GridField* Find(Vec2i cell) const { return Bounds.Contains(cell) ? Cells[IndexOf(cell)] : nullptr; }

    /// Throws when the field's cell is taken or out of reach.
    GridField* Add(std::unique_ptr<GridField> field);
    /// The fields stay in memory until the frame ends.
    void Clear();

    /// Counts every field added to or cleared from any island, so that what was worked out from a neighbourhood can
    /// tell whether the grid around it may have changed without reading the island.
    [[nodiscard]] static std::uint32_t Changes() { return ChangeCount; }

private:
    [[nodiscard]] size_t IndexOf(Vec2i cell) const {
        return static_cast<size_t>((cell.x - Bounds.xMin) * Bounds.height + (cell.y - Bounds.yMin));
    }
    void GrowToHold(Vec2i cell);

    static inline std::uint32_t ChangeCount = 0;

    RectInt Bounds;
    std::vector<GridField*> Cells;
    std::vector<std::unique_ptr<GridField>> Fields;
};

}  // namespace rz
