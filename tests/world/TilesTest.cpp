#include <gtest/gtest.h>

#include <set>

#include "platform/graphics/Sprite.h"
#include "support/EngineTest.h"
#include "world/map/tiles/BlobTile.h"
#include "world/map/tiles/CornerTile.h"
#include "world/map/tiles/EdgedTile.h"
#include "world/map/tiles/LineTile.h"
#include "world/map/tiles/NeighbourMask.h"
#include "world/map/tiles/RandomTile.h"
#include "world/map/tiles/TileMapBatchUpdater.h"

namespace rz {
namespace {

using namespace NeighbourMask;

class TilesTest : public EngineTest {
protected:
    static constexpr int OWN_SPRITE = 50;

    void Number(TileWithMaskBase& tile) {
        // The tile keeps pointers into the fixture's array, which therefore must not move. Numbers
        // 0 to 49 go to the list, and 50 marks the tile's own sprite.
        for (int index = 0; index < OWN_SPRITE; ++index) tile.Sprites.push_back(&Numbered[index]);
        tile.Sprite = &Numbered[OWN_SPRITE];
    }
    // The subtraction gives an index only for a sprite out of Numbered, so the cell must hold a
    // numbered tile.
    [[nodiscard]] int ShownAt(Vec2i cell) const { return static_cast<int>(Map.At(cell).Sprite - Numbered.data()); }

    /// The number of the sprite that the tile shows among these neighbours.
    int Shown(const Tile& tile, int neighbours) {
        // Calls share one map and rely on this batch, made with true, to drop the tiles of the
        // call before.
        TileMapBatchUpdater batch(Map, true);
        batch.SetTile({}, &tile);
        for (size_t i = 0; i < OFFSETS.size(); ++i) {
            // The shift binds before the mask test. OFFSETS must run in the order of the bits,
            // from UP downwards, or neighbours land in the wrong cells.
            if (neighbours & UP >> i) batch.SetTile(OFFSETS[i], &tile);
        }
        batch.Commit();
        return ShownAt({});
    }

    std::array<Sprite, OWN_SPRITE + 1> Numbered;
    TileMap Map;
};

TEST_F(TilesTest, ABlobHasFortySevenShapes) {
    BlobTile blob;
    Number(blob);
    std::set<int> shapes;
    for (int neighbours = 0; neighbours <= ALL; ++neighbours) shapes.insert(Shown(blob, neighbours));
    EXPECT_EQ(shapes.size(), 47U);
    // Three of the 50 listed sprites are never shown, which leaves the 47.
    for (const int unused : {15, 30, 41, OWN_SPRITE}) EXPECT_FALSE(shapes.contains(unused));
    EXPECT_EQ(Shown(blob, ALL), 12);
    // A diagonal without both its sides counts for nothing: this is the sprite of a tile that
    // joins no one.
    EXPECT_EQ(Shown(blob, UP_LEFT), 40);
    EXPECT_EQ(Shown(blob, RIGHT | DOWN | DOWN_RIGHT), 1);
}

TEST_F(TilesTest, ABlobJoinsOnlyWhatLiesAsDeepOrDeeper) {
    BlobTile blob;
    Number(blob);
    Map.SetTile({0, 0}, &blob);
    TileMapBatchUpdater batch(Map, false);
    batch.SetTile({1, 0}, &blob, {}, TileTransform{.Translation = {0, 0, -1}});
    batch.Commit();
    // The tile at z 0 joins its neighbour at z -1, but the deeper one does not join back and looks
    // isolated.
    EXPECT_EQ(ShownAt({0, 0}), 31);
    EXPECT_EQ(ShownAt({1, 0}), 40);
}

TEST_F(TilesTest, CornersAndLinesFollowTheirNeighbours) {
    CornerTile corner;
    Number(corner);
    EXPECT_EQ(Shown(corner, UP | RIGHT | UP_RIGHT), 10);
    EXPECT_EQ(Shown(corner, DOWN | RIGHT | DOWN_RIGHT), 0);
    // Without diagonals no corner sprite fits, so the tile falls back to its own.
    EXPECT_EQ(Shown(corner, ORTHOGONAL), OWN_SPRITE);
    EXPECT_TRUE(CornerTile::IsSide(ALL & ~DOWN));
    EXPECT_FALSE(CornerTile::IsSide(ALL & ~DOWN_LEFT));

    LineTile line;
    Number(line);
    EXPECT_EQ(Shown(line, UP | DOWN | UP_LEFT), 11);
    EXPECT_EQ(Shown(line, 0), 13);
}

TEST_F(TilesTest, AStandInIsJoinedAndItsNeighboursFollowWhenItGoes) {
    LineTile line;
    Number(line);
    RandomTile standIn;
    standIn.BaseType = &line;
    // The entry paired with 0 must not be drawn, which makes the choice of sprite 2 certain.
    standIn.Sprites = {{0, &Numbered[1]}, {1, &Numbered[2]}};
    standIn.PackCoordinatesIntoZ = true;
    Map.SetTile({2, 3}, &line);
    Map.SetTile({3, 3}, &standIn);
    EXPECT_EQ(ShownAt({2, 3}), 9);
    EXPECT_EQ(ShownAt({3, 3}), 2);
    EXPECT_EQ(Map.At({3, 3}).Transform.Translation.z, 24);
    Map.SetTile({3, 3}, nullptr);
    EXPECT_EQ(ShownAt({2, 3}), 13);
}

TEST_F(TilesTest, AnEdgedTileTurnsOrFallsBackWhereItLacksASprite) {
    EdgedTile edged;
    edged.Sprite0000_XXXX = &Numbered[1];
    edged.Sprite0101_XXXX = &Numbered[2];
    edged.Sprite1011_1XX0 = &Numbered[3];
    EXPECT_EQ(Shown(edged, UP | DOWN | LEFT | UP_LEFT | UP_RIGHT), 3);
    // Without UP_LEFT the third sprite no longer matches, and the plain one steps in.
    EXPECT_EQ(Shown(edged, UP | DOWN | LEFT), 1);
    EXPECT_FALSE(edged.HasSprite(UP | DOWN | LEFT));
    EXPECT_EQ(Shown(edged, UP | DOWN), 2);
    // The horizontal sprite serves the vertical case by a quarter turn.
    EXPECT_EQ(Map.At({}).Transform.Rotation, -90);
}

TEST(RiverFlow, TellsTheKindOfPieceAndItsCourse) {
    // The high digit holds the source and the low digit the destination. A mask with only a low
    // digit is a start, one with only a high digit an end.
    EXPECT_EQ(LineTile::MakeSourceDestinationMask({-1, 0}, {0, 1}), 0x18);
    const auto [kind, line] = LineTile::ExtractInOut(0x14);
    EXPECT_EQ(kind, EnumLineTileType::Straight);
    EXPECT_EQ(line.Origin, (Vec2{-1, 0}));
    EXPECT_EQ(line.Target, (Vec2{1, 0}));
    EXPECT_EQ(LineTile::ExtractInOut(0x18).first, EnumLineTileType::Corner);
    EXPECT_EQ(LineTile::ExtractInOut(0x02).first, EnumLineTileType::Startpoint);
    EXPECT_EQ(LineTile::ExtractInOut(0x20).first, EnumLineTileType::Endpoint);
}

}  // namespace
}  // namespace rz
