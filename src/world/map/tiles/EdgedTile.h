#pragma once

#include <utility>
#include <vector>

#include "platform/graphics/Tile.h"

namespace rz {

/// An area tile with a named sprite for each pattern of neighbours. In a name the first four digits are the edges up,
/// right, down and left, the last four the corners up-left, up-right, down-right and down-left: 1 where the same tile
/// lies, 0 where it does not, X where it makes no difference.
class EdgedTile final : public Tile {
public:
    /// An empty cell counts as the same tile.
    bool NullIsSameType = false;
    std::vector<const Tile*> SameType;

    const rz::Sprite* Sprite0000_XXXX = nullptr;
    const rz::Sprite* Sprite1000_XXXX = nullptr;
    const rz::Sprite* Sprite0100_XXXX = nullptr;
    const rz::Sprite* Sprite0010_XXXX = nullptr;
    const rz::Sprite* Sprite0001_XXXX = nullptr;
    const rz::Sprite* Sprite1010_XXXX = nullptr;
    const rz::Sprite* Sprite0101_XXXX = nullptr;
    const rz::Sprite* Sprite1001_1XXX = nullptr;
    const rz::Sprite* Sprite1100_X1XX = nullptr;
    const rz::Sprite* Sprite0110_XX1X = nullptr;
    const rz::Sprite* Sprite0011_XXX1 = nullptr;
    const rz::Sprite* Sprite1001_0XXX = nullptr;
    const rz::Sprite* Sprite1100_X0XX = nullptr;
    const rz::Sprite* Sprite0110_XX0X = nullptr;
    const rz::Sprite* Sprite0011_XXX0 = nullptr;
    const rz::Sprite* Sprite0111_XX11 = nullptr;
    const rz::Sprite* Sprite1011_1XX1 = nullptr;
    const rz::Sprite* Sprite1101_11XX = nullptr;
    const rz::Sprite* Sprite1110_X11X = nullptr;
    const rz::Sprite* Sprite0111_XX00 = nullptr;
    const rz::Sprite* Sprite0111_XX10 = nullptr;
    const rz::Sprite* Sprite0111_XX01 = nullptr;
    const rz::Sprite* Sprite1011_0XX0 = nullptr;
    const rz::Sprite* Sprite1011_1XX0 = nullptr;
    const rz::Sprite* Sprite1011_0XX1 = nullptr;
    const rz::Sprite* Sprite1101_00XX = nullptr;
    const rz::Sprite* Sprite1101_10XX = nullptr;
    const rz::Sprite* Sprite1101_01XX = nullptr;
    const rz::Sprite* Sprite1110_X00X = nullptr;
    const rz::Sprite* Sprite1110_X10X = nullptr;
    const rz::Sprite* Sprite1110_X01X = nullptr;
    const rz::Sprite* Sprite1111_0000 = nullptr;
    const rz::Sprite* Sprite1111_1000 = nullptr;
    const rz::Sprite* Sprite1111_0100 = nullptr;
    const rz::Sprite* Sprite1111_0010 = nullptr;
    const rz::Sprite* Sprite1111_0001 = nullptr;
    const rz::Sprite* Sprite1111_1100 = nullptr;
    const rz::Sprite* Sprite1111_0110 = nullptr;
    const rz::Sprite* Sprite1111_0011 = nullptr;
    const rz::Sprite* Sprite1111_1001 = nullptr;
    const rz::Sprite* Sprite1111_1010 = nullptr;
    const rz::Sprite* Sprite1111_0101 = nullptr;
    const rz::Sprite* Sprite1111_0111 = nullptr;
    const rz::Sprite* Sprite1111_1011 = nullptr;
    const rz::Sprite* Sprite1111_1101 = nullptr;
    const rz::Sprite* Sprite1111_1110 = nullptr;
    const rz::Sprite* Sprite1111_1111 = nullptr;

    void GetTileData(Vec2i cell, const TileMap& map, TileData& data) const override;
    void RefreshTile(Vec2i cell, TileMap& map) const override;

    [[nodiscard]] bool HasSameEdgedTile(const TileMap& map, Vec2i cell) const;
    /// The sprite of a neighbour mask, and the degrees by which it is turned.
    [[nodiscard]] std::pair<const rz::Sprite*, float> GetSprite(int mask) const;
    [[nodiscard]] bool HasSprite(int mask) const { return GetSprite(mask).first != nullptr; }
};

}  // namespace rz
