/*
 * Chooses an area tile's sprite from which of its eight neighbours count as the same tile. The
 * neighbours become a mask, the mask is matched against a table of digit patterns, and the
 * matching entry names the sprite field to read. A change to one cell can alter the masks all
 * round it, so refreshing spreads to the matching cells of the block.
 */
#include "world/map/tiles/EdgedTile.h"

#include <string_view>

#include "platform/graphics/TileMap.h"
#include "platform/system/Log.h"
#include "world/map/tiles/NeighbourMask.h"
#include "world/map/tiles/OverrideTile.h"

namespace rz {
namespace {

struct Pattern {
    /// One digit for each bit of a neighbour mask, the highest first.
    std::string_view Digits;
    // A pointer to a member, so that one constant table serves every tile, each with its own
    // sprites.
    const Sprite* EdgedTile::*Field;

    [[nodiscard]] constexpr bool Matches(int mask) const {
        // The bit starts at the highest and moves down with each digit, even past an X. For
        // example, 1100X1XX accepts mask 196, which is up, right and up-right (128 + 64 + 4), but
        // not 192, where the corner is missing.
        int bit = NeighbourMask::UP;
        for (const char digit : Digits) {
            if (digit != 'X' && (digit == '1') != ((mask & bit) != 0)) return false;
            bit >>= 1;
        }
        return true;
    }
};

// Every mask from 0 to 255 matches exactly one entry, so the order does not affect the result. A
// corner is tested only where both edges beside it are set; a new pattern must not overlap these.
constexpr Pattern PATTERNS[] = {
    {"0000XXXX", &EdgedTile::Sprite0000_XXXX}, {"1000XXXX", &EdgedTile::Sprite1000_XXXX},
    {"0100XXXX", &EdgedTile::Sprite0100_XXXX}, {"0010XXXX", &EdgedTile::Sprite0010_XXXX},
    {"0001XXXX", &EdgedTile::Sprite0001_XXXX}, {"1010XXXX", &EdgedTile::Sprite1010_XXXX},
    {"0101XXXX", &EdgedTile::Sprite0101_XXXX}, {"10011XXX", &EdgedTile::Sprite1001_1XXX},
    {"1100X1XX", &EdgedTile::Sprite1100_X1XX}, {"0110XX1X", &EdgedTile::Sprite0110_XX1X},
    {"0011XXX1", &EdgedTile::Sprite0011_XXX1}, {"10010XXX", &EdgedTile::Sprite1001_0XXX},
    {"1100X0XX", &EdgedTile::Sprite1100_X0XX}, {"0110XX0X", &EdgedTile::Sprite0110_XX0X},
    {"0011XXX0", &EdgedTile::Sprite0011_XXX0}, {"0111XX11", &EdgedTile::Sprite0111_XX11},
    {"10111XX1", &EdgedTile::Sprite1011_1XX1}, {"110111XX", &EdgedTile::Sprite1101_11XX},
    {"1110X11X", &EdgedTile::Sprite1110_X11X}, {"0111XX00", &EdgedTile::Sprite0111_XX00},
    {"0111XX10", &EdgedTile::Sprite0111_XX10}, {"0111XX01", &EdgedTile::Sprite0111_XX01},
    {"10110XX0", &EdgedTile::Sprite1011_0XX0}, {"10111XX0", &EdgedTile::Sprite1011_1XX0},
    {"10110XX1", &EdgedTile::Sprite1011_0XX1}, {"110100XX", &EdgedTile::Sprite1101_00XX},
    {"110110XX", &EdgedTile::Sprite1101_10XX}, {"110101XX", &EdgedTile::Sprite1101_01XX},
    {"1110X00X", &EdgedTile::Sprite1110_X00X}, {"1110X10X", &EdgedTile::Sprite1110_X10X},
    {"1110X01X", &EdgedTile::Sprite1110_X01X}, {"11110000", &EdgedTile::Sprite1111_0000},
    {"11111000", &EdgedTile::Sprite1111_1000}, {"11110100", &EdgedTile::Sprite1111_0100},
    {"11110010", &EdgedTile::Sprite1111_0010}, {"11110001", &EdgedTile::Sprite1111_0001},
    {"11111100", &EdgedTile::Sprite1111_1100}, {"11110110", &EdgedTile::Sprite1111_0110},
    {"11110011", &EdgedTile::Sprite1111_0011}, {"11111001", &EdgedTile::Sprite1111_1001},
    {"11111010", &EdgedTile::Sprite1111_1010}, {"11110101", &EdgedTile::Sprite1111_0101},
    {"11110111", &EdgedTile::Sprite1111_0111}, {"11111011", &EdgedTile::Sprite1111_1011},
    {"11111101", &EdgedTile::Sprite1111_1101}, {"11111110", &EdgedTile::Sprite1111_1110},
    {"11111111", &EdgedTile::Sprite1111_1111},
};

constexpr float QUARTER_TURN_CLOCKWISE = -90;

}  // namespace

void EdgedTile::GetTileData(Vec2i cell, const TileMap& map, TileData& data) const {
    auto [sprite, rotation] =
        GetSprite(NeighbourMask::Of(cell, [&](Vec2i other) { return HasSameEdgedTile(map, other); }));
    // A shape without a sprite falls back to the lone tile, then to the surrounded one. HasSprite
    // does not count this fallback.
    if (!sprite) sprite = Sprite0000_XXXX ? Sprite0000_XXXX : Sprite1111_1111;
    if (!sprite) {
        Log::Warning("Missing base sprite Sprite0000_XXXX or Sprite1111_1111 as fallback.");
        // The data is left just as the caller passed it.
        return;
    }
    data.Sprite = sprite;
    data.Tint = Tint;
    data.Transform = {};
    data.Transform.Rotation = rotation;
}

void EdgedTile::RefreshTile(Vec2i cell, TileMap& map) const {
    // The block includes the cell itself. Empty cells are refreshed too when they count as the
    // same tile.
    NeighbourMask::ForBlock(cell, [&](Vec2i other) {
        if (HasSameEdgedTile(map, other)) map.RefreshTile(other);
    });
}

bool EdgedTile::HasSameEdgedTile(const TileMap& map, Vec2i cell) const {
    const Tile* other = map.GetTile(cell);
    // Empty cells are settled here, since CountsAs rejects null.
    return other ? OverrideTile::CountsAs(other, *this, SameType) : NullIsSameType;
}

std::pair<const Sprite*, float> EdgedTile::GetSprite(int mask) const {
    // Only the edges are compared, so corners make no difference to a vertical strip. Without a
    // sprite of its own it borrows the horizontal one, turned.
    const bool isUpright = (mask & NeighbourMask::ORTHOGONAL) == (NeighbourMask::UP | NeighbourMask::DOWN);
    if (isUpright && !Sprite1010_XXXX) return {Sprite0101_XXXX, QUARTER_TURN_CLOCKWISE};
    for (const Pattern& pattern : PATTERNS) {
        // The field may be null, which callers must expect.
        if (pattern.Matches(mask)) return {this->*pattern.Field, 0};
    }
    return {nullptr, 0};
}

}  // namespace rz
