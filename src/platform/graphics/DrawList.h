#pragma once

#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Sprite.h"

namespace rz {

/// Triangles to be drawn in order, gathered into one batch for each run that shares a texture.
class DrawList {
public:
    struct Vertex {
        /// Pixels from the bottom left of the target.
        Vec2 Position;
        /// Premultiplied.
        Pixel Tint;
        /// Fractions from the top left of the texture.
        Vec2 Uv;
    };

    struct Batch {
        /// Null for plain colour.
        const Texture* Source;
        int FirstVertex;
        int VertexCount;
        /// Into `Indices`, whose entries count from the batch's first vertex.
        int FirstIndex;
        int IndexCount;
    };

    /// Takes what is added from now on to pixels.
    Affine View;

    /// Keeps the memory.
    void Clear();

    void AddQuad(const Texture* source, Rect area, Rect uv, Color tint);
    /// The area is moved by `placement` first.
    void AddQuad(const Texture* source, Rect area, Rect uv, Color tint, const Affine& placement);
    void AddFill(Rect area, Color color) { AddQuad(nullptr, area, {}, color); }
    /// Stretched over the area.
    void AddSprite(const Sprite& sprite, Rect area, Color tint = {});
    /// At its own size, with its pivot at the placement's origin.
    void AddSprite(const Sprite& sprite, const Affine& placement, Color tint = {});
    /// Stretched over the area but for its borders, of which a pixel takes `unitsPerPixel`.
    void AddSlicedSprite(const Sprite& sprite, Rect area, float unitsPerPixel, Color tint,
                         const Affine& placement = {});
    /// Three indices a triangle. The positions go through `View`; make the tints with `Premultiply`.
    void AddTriangles(const Texture* source, std::span<const Vertex> vertices, std::span<const int> indices);

    static constexpr Pixel Premultiply(Color color) {
        const float alpha = Clamp01(color.a);
        return {Color::ToByte(color.r * alpha), Color::ToByte(color.g * alpha), Color::ToByte(color.b * alpha),
                Color::ToByte(alpha)};
    }

    [[nodiscard]] std::span<const Batch> Batches() const { return AllBatches; }
    [[nodiscard]] std::span<const Vertex> Vertices() const { return AllVertices; }
    [[nodiscard]] std::span<const int> Indices() const { return AllIndices; }

private:
    void AppendQuad(const Texture* source, Rect area, Rect uv, Color tint, const Affine& toPixels);
    /// Counts further vertices and indices into the batch of a texture; returns the number of the first of the
    /// vertices.
    int Extend(const Texture* source, int vertexCount, int indexCount);

    std::vector<Batch> AllBatches;
    std::vector<Vertex> AllVertices;
    std::vector<int> AllIndices;
};

}  // namespace rz
