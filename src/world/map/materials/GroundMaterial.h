#pragma once

#include "platform/graphics/Material.h"

namespace rz {

struct Sprite;

/// Lays a seamless pattern over every cell that has a tile.
class GroundMaterial final : public Material {
public:
    /// The pattern is a square with so many cells to a side.
    GroundMaterial(const Sprite& pattern, int patternCells) : Pattern(pattern), PatternCells(patternCells) {}

    void Draw(DrawList& list, const TileMap& map, RectInt cells) const override;

private:
    const Sprite& Pattern;
    int PatternCells;
};

}  // namespace rz
