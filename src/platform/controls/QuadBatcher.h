#pragma once

#include <vector>

#include "platform/controls/Box.h"
#include "platform/graphics/DrawList.h"

namespace rz {

/// Gathers quads into few batches. A list of cards alternates between panel, picture and text; drawn in that order
/// it would cost two calls a card. Here a quad joins the earliest batch of its texture that is not drawn before
/// anything it overlaps, which a coarse grid remembers.
class QuadBatcher {
public:
    explicit QuadBatcher(Vec2 targetSize);

    /// Chooses the batch for the quads that follow, which must all lie within `bounds`.
    void Begin(const Texture* texture, const Box& bounds);
    void Add(const Box& area, const Box& uv, Color top, Color bottom);
    void Finish(DrawList& list) const;

private:
    struct Batch {
        const Texture* Source = nullptr;
        std::vector<DrawList::Vertex> Vertices;
    };

    Vec2 _TargetSize;
    float _CellSize;
    Vec2i _Cells;
    /// For each cell, the last batch that draws there.
    std::vector<uint16_t> _Topmost;
    std::vector<Batch> _Batches;
    size_t _Current = 0;
};

}  // namespace rz
