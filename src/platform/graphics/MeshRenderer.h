#pragma once

#include <vector>

#include "platform/base/Color.h"
#include "platform/graphics/Drawable.h"

namespace rz {

struct Sprite;

/// Shows triangles, seen from its object.
class MeshRenderer final : public Drawable {
public:
    std::vector<Vec2> Vertices;
    /// For each vertex its point of the sprite, in fractions from the bottom left.
    std::vector<Vec2> Uvs;
    /// Three indices a triangle.
    std::vector<int> Triangles;
    /// Plain colour without one.
    const rz::Sprite* Sprite = nullptr;
    Color Tint;

private:
    void Draw(DrawList& list, const Affine& placement, Rect visibleArea) const override;
};

}  // namespace rz
