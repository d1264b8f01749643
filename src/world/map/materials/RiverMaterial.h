#pragma once

#include <array>

#include "platform/graphics/Material.h"

namespace rz {

struct Sprite;

/// Rivers, from line tiles, with ripples that run downstream. A tile's z is 1 where its flow is flipped, and below 0 at
/// the mouth.
class RiverMaterial final : public Material {
public:
    /// Both by line mask; null for the shapes that no river has.
    std::array<const Sprite*, 16> Bed{};
    std::array<const Sprite*, 16> Mouth{};
    /// White, pointing right.
    const Sprite* Ripple = nullptr;

    void Draw(DrawList& list, const TileMap& map, RectInt cells) const override;
};

}  // namespace rz
