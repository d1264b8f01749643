#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/Tile.h"

namespace rz {

/// A tile that picks its sprite by which of its neighbours count as the same. It leaves the final mask in the cell's
/// `Variant`, for materials that draw more than the sprite.
class TileWithMaskBase : public Tile {
public:
    /// Other tiles that it joins.
    std::vector<const Tile*> SameType;
    /// Indexed by the mapping of the subclass.
    std::vector<const rz::Sprite*> Sprites;

    void GetTileData(Vec2i cell, const TileMap& map, TileData& data) const override;
    void RefreshTile(Vec2i cell, TileMap& map) const override;

    /// Reduces a neighbour mask to what the tile's shape depends on.
    [[nodiscard]] virtual int MakeFinalMask(int mask) const { return mask; }
    [[nodiscard]] virtual std::optional<int> TryMaskToSpriteIndex(int /*mask*/) const { return std::nullopt; }
    [[nodiscard]] virtual int MakeMask(Vec2i cell, const TileMap& map) const;
    [[nodiscard]] virtual bool HasSameTile(const TileMap& map, Vec2i cell, const Tile* other, Vec2i otherCell) const;
    [[nodiscard]] bool HasSameTile(const TileMap& map, Vec2i cell, Vec2i otherCell) const;
    /// The tile's own sprite where the list has none for the final mask.
    [[nodiscard]] const rz::Sprite* GetSprite(int mask) const;
    /// Puts a sprite at the place in `Sprites` that a final mask selects. Throws for a mask that selects none.
    void SetSprite(int mask, const rz::Sprite* sprite);

protected:
    /// The position of a mask in the mapping of a subclass.
    [[nodiscard]] static std::optional<int> FindMask(std::span<const int> mapping, int mask);
};

}  // namespace rz
