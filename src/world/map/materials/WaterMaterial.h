#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/graphics/Material.h"

namespace rz {

struct Sprite;

/// The sea, from blob tiles whose z is minus their depth: the coast at depth 0, then a band of colour for each depth.
/// Beyond the map it goes on as deep water.
class WaterMaterial final : public Material {
public:
    Color Shallow;
    Color Deep;
    /// By blob mask.
    std::array<const Sprite*, 256> Coast{};
    /// Without any the sea lies still.
    std::vector<const Sprite*> Waves;

    void Draw(DrawList& list, const TileMap& map, RectInt cells) const override;

private:
    [[nodiscard]] Color ColorOf(int depth) const;
    void DrawFills(DrawList& list, const TileMap& map, RectInt cells) const;
    void DrawRims(DrawList& list, const TileMap& map, RectInt cells) const;
    void DrawWaves(DrawList& list, const TileMap& map, RectInt cells) const;
};

}  // namespace rz
