#pragma once

#include <utility>
#include <vector>

#include "platform/graphics/Material.h"

namespace rz {

struct Sprite;

/// A bank of clouds: an overlapping puff on every cell that has a tile, each slowly heaving.
class CloudMaterial final : public Material {
public:
    /// There must be at least one.
    explicit CloudMaterial(std::vector<const Sprite*> puffs) : Puffs(std::move(puffs)) {}

    void Draw(DrawList& list, const TileMap& map, RectInt cells) const override;

private:
    std::vector<const Sprite*> Puffs;
};

}  // namespace rz
