/*
 * Collects textured triangles as vertices and indices, in batches of consecutive shapes that share
 * a texture. Shapes that are not skipped go through Extend, which counts them into a batch and
 * returns the number of their first vertex there; the caller must then append just as many
 * vertices and indices as it announced. `View` is applied as a shape is added, so changing it
 * later does not move what is already in the list.
 */
#include "platform/graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rz {
namespace {

/// The four edges of three slices. Where the two outer slices do not fit they shrink alike.
std::array<float, 4> SliceEdges(float min, float size, float first, float last) {
    // Outer slices of 30 and 10 in a size of 20 shrink by half to 15 and 5, and the middle one is
    // left with nothing.
    const float fit = first + last > size ? size / (first + last) : 1;
    return {min, min + first * fit, min + size - last * fit, min + size};
}

}  // namespace

void DrawList::Clear() {
    View = {};
    AllBatches.clear();
    AllVertices.clear();
    AllIndices.clear();
}

void DrawList::AddQuad(const Texture* source, Rect area, Rect uv, Color tint) {
    AppendQuad(source, area, uv, tint, View);
}

void DrawList::AddQuad(const Texture* source, Rect area, Rect uv, Color tint, const Affine& placement) {
    AppendQuad(source, area, uv, tint, View * placement);
}

void DrawList::AddSprite(const Sprite& sprite, Rect area, Color tint) {
    if (sprite.Page) AppendQuad(sprite.Page, sprite.InkOf(area), sprite.Uv, tint, View);
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& placement, Color tint) {
    if (sprite.Page) AppendQuad(sprite.Page, sprite.InkOf(sprite.Bounds()), sprite.Uv, tint, View * placement);
}

void DrawList::AddSlicedSprite(const Sprite& sprite, Rect wholeArea, float unitsPerPixel, Color tint,
                               const Affine& placement) {
    if (!sprite.Page) return;
    // Only sprites without borders are cut down to their ink.
    const Rect area = sprite.InkOf(wholeArea);
    const Sprite::Insets border = sprite.Border;
    // Borders are in the sprite's pixels: here they are scaled to the units of the area, below
    // they become shares of the sprite. Corners thus keep their size while the middle stretches.
    const auto xs = SliceEdges(area.xMin, area.width, border.Left * unitsPerPixel, border.Right * unitsPerPixel);
    // The bottom border comes first because row 0 is at the lowest y.
    const auto ys = SliceEdges(area.yMin, area.height, border.Bottom * unitsPerPixel, border.Top * unitsPerPixel);
    const auto us = SliceEdges(0, 1, border.Left / sprite.PixelSize.x, border.Right / sprite.PixelSize.x);
    const auto vs = SliceEdges(0, 1, border.Bottom / sprite.PixelSize.y, border.Top / sprite.PixelSize.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect slice = Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            const Rect part = Rect::Between({us[column], vs[row]}, {us[column + 1], vs[row + 1]});
            // A missing border makes its slices empty; with no borders at all, one quad remains.
            if (slice.width > 0 && slice.height > 0) AddQuad(sprite.Page, slice, sprite.UvOf(part), tint, placement);
        }
    }
}

void DrawList::AddTriangles(const Texture* source, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    const int first = Extend(source, static_cast<int>(vertices.size()), static_cast<int>(indices.size()));
    // The tint is copied as it is, whereas AppendQuad premultiplies its own.
    for (const Vertex& vertex : vertices) AllVertices.push_back({View(vertex.Position), vertex.Tint, vertex.Uv});
    // Incoming indices count from the caller's first vertex and are shifted to count from the
    // batch's.
    for (const int index : indices) AllIndices.push_back(first + index);
}

void DrawList::AppendQuad(const Texture* source, Rect area, Rect uv, Color tint, const Affine& toPixels) {
    // A fully transparent quad returns before Extend, so it does not split a batch either.
    if (tint.a <= 0) return;
    const Pixel color = Premultiply(tint);
    const int first = Extend(source, 4, 6);
    // v runs against y: the corners at the area's lowest y take the highest v.
    AllVertices.insert(AllVertices.end(), {{toPixels(area.Min()), color, {uv.xMin, uv.yMax()}},
                                           {toPixels({area.xMax(), area.yMin}), color, uv.Max()},
                                           {toPixels(area.Max()), color, {uv.xMax(), uv.yMin}},
                                           {toPixels({area.xMin, area.yMax()}), color, uv.Min()}});
    AllIndices.insert(AllIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

int DrawList::Extend(const Texture* source, int vertexCount, int indexCount) {
    // Only the last batch can grow, which keeps the order of the calls: textures A, B, A make
    // three batches.
    if (AllBatches.empty() || AllBatches.back().Source != source) {
        AllBatches.push_back({source, static_cast<int>(AllVertices.size()), 0, static_cast<int>(AllIndices.size()), 0});
    }
    Batch& batch = AllBatches.back();
    batch.IndexCount += indexCount;
    // Returns the count from before the addition. In a batch of 8 vertices a new quad gets 8, uses
    // vertices 8 to 11, and leaves the count at 12.
    return std::exchange(batch.VertexCount, batch.VertexCount + vertexCount);
}

}  // namespace rz
