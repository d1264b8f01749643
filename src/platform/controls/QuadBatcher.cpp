#include "platform/controls/QuadBatcher.h"

#include "platform/base/ScopeExit.h"

namespace rz {
namespace {

constexpr float CELLS_ALONG_LONGER_SIDE = 160;

}  // namespace

QuadBatcher::QuadBatcher(Vec2 targetSize)
    : _TargetSize(targetSize),
      _CellSize(std::max(targetSize.x, targetSize.y) / CELLS_ALONG_LONGER_SIDE),
      _Cells{CeilToInt(targetSize.x / _CellSize) + 1, CeilToInt(targetSize.y / _CellSize) + 1},
      _Topmost(static_cast<size_t>(_Cells.x * _Cells.y)) {}

void QuadBatcher::Begin(const Texture* texture, const Box& bounds) {
    const auto cell = [&](float pixel, int count) {
        return std::clamp(TruncateToInt(pixel / _CellSize), 0, count - 1);
    };
    const int left = cell(bounds.Left, _Cells.x), right = cell(bounds.Right, _Cells.x);
    const int top = cell(bounds.Top, _Cells.y), bottom = cell(bounds.Bottom, _Cells.y);

    uint16_t earliest = 0;
    for (int y = top; y <= bottom; ++y) {
        const uint16_t* row = _Topmost.data() + y * _Cells.x;
        for (int x = left; x <= right; ++x) earliest = row[x] > earliest ? row[x] : earliest;
    }
    _Current = earliest;
    while (_Current < _Batches.size() && _Batches[_Current].Source != texture) ++_Current;
    if (_Current == _Batches.size()) _Batches.push_back({texture, {}});
    for (int y = top; y <= bottom; ++y)
        std::fill_n(_Topmost.data() + y * _Cells.x + left, right - left + 1, static_cast<uint16_t>(_Current));
}

void QuadBatcher::Add(const Box& area, const Box& uv, Color top, Color bottom) {
    const Pixel upper = DrawList::Premultiply(top), lower = DrawList::Premultiply(bottom);
    const float topY = _TargetSize.y - area.Top, bottomY = _TargetSize.y - area.Bottom;
    auto& vertices = _Batches[_Current].Vertices;
    vertices.insert(vertices.end(), {{{area.Left, topY}, upper, {uv.Left, uv.Top}},
                                     {{area.Right, topY}, upper, {uv.Right, uv.Top}},
                                     {{area.Right, bottomY}, lower, {uv.Right, uv.Bottom}},
                                     {{area.Left, bottomY}, lower, {uv.Left, uv.Bottom}}});
}

void QuadBatcher::Finish(DrawList& list) const {
    constexpr size_t CORNERS = 4, INDICES = 6;
    const ScopedValue inPixels(list.View, Affine{});
    std::vector<int> indices;
    for (const Batch& batch : _Batches) {
        const size_t count = batch.Vertices.size() / CORNERS * INDICES;
        while (indices.size() < count) {
            const auto first = static_cast<int>(indices.size() / INDICES * CORNERS);
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        if (count > 0) list.AddTriangles(batch.Source, batch.Vertices, std::span(indices).first(count));
    }
}

}  // namespace rz
