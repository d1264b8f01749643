/*
 * Hands its triangles to the draw list, after moving each vertex by the placement and turning its
 * point of the sprite into one of the atlas page.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/graphics/DrawList.h"

namespace rz {

void MeshRenderer::Draw(DrawList& list, const Affine& placement, Rect) const {
    std::vector<DrawList::Vertex> placed;
    for (size_t i = 0; i < Vertices.size(); ++i) {
        // A rectangle without size stands for the point. With a sprite, `at` throws when there are
        // fewer `Uvs` than `Vertices`; without one they are not read.
        const Vec2 uv = Sprite ? Sprite->UvOf(Rect::Around(Uvs.at(i), {})).Min() : Vec2{};
        placed.push_back({placement(Vertices[i]), DrawList::Premultiply(Tint), uv});
    }
    list.AddTriangles(Sprite ? Sprite->Page : nullptr, placed, Triangles);
}

}  // namespace rz
