#pragma once

#include <vector>

#include "platform/base/Error.h"

namespace rz {

/// A fixed two-dimensional array.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height) : width(width), height(height) {
        if (width < 0 || height < 0) throw Error("A grid cannot measure {} by {}", width, height);
        cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsInRange(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    /// A cell that must lie inside.
    decltype(auto) operator()(int x, int y) { return cells[IndexOf(x, y)]; }
    decltype(auto) operator()(int x, int y) const { return cells[IndexOf(x, y)]; }

    /// Whether the cell lies inside and is not null; outside, `item` becomes the default.
    bool TryGet(int x, int y, T& item) const {
        item = IsInRange(x, y) ? (*this)(x, y) : T{};
        return static_cast<bool>(item);
    }

private:
    std::size_t IndexOf(int x, int y) const {
        if (!IsInRange(x, y)) throw Error("({}, {}) lies outside a grid of {} by {}", x, y, width, height);
        return static_cast<std::size_t>(x) * height + y;
    }

    int width = 0;
    int height = 0;
    std::vector<T> cells;
};

}  // namespace rz
