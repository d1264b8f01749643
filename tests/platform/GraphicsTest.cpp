/*
 * Checks tile maps, the camera's drawing order and animation by building small scenes and reading
 * back the resulting tiles, vertices and poses. The tests share no state of their own and use the
 * engine fixture as it is.
 */
#include <gmock/gmock.h>

#include "platform/graphics/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/TileMap.h"
#include "platform/scene/Scene.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using GraphicsTest = EngineTest;

/// Notes whether a tile lies to its east.
struct JoiningTile : Tile {
    // Mutable because the map asks through a const method. The count shows how often it asked.
    mutable int Requests = 0;

    void GetTileData(Vec2i cell, const TileMap& map, TileData& data) const override {
        ++Requests;
        data.Variant = map.GetTile(cell + Vec2i{1, 0}) != nullptr;
    }
    // A tile looks east, so a change in one cell matters to the cell west of it.
    void RefreshTile(Vec2i cell, TileMap& map) const override { map.RefreshTile(cell - Vec2i{1, 0}); }
};

TEST_F(GraphicsTest, TilesFollowTheirNeighboursAndABatchAsksEachOnce) {
    TileMap& map = Scene::Root().AddChild("map").AddComponent<TileMap>();
    const JoiningTile tile;
    // The cell at -2 is due twice, as a changed cell and as the western neighbour of the other,
    // yet two requests must suffice for both tiles.
    map.SetTiles(std::vector<TileChange>{{{-2, -1}, &tile}, {{-1, -1}, &tile}});
    EXPECT_EQ(tile.Requests, 2);
    // The distant tile stretches the bounds, so that CompressBounds has something to shrink after
    // its removal.
    map.SetTile({40, 30}, &tile);
    EXPECT_EQ(map.At({-2, -1}).Variant, 1);

    map.SetTile({-1, -1}, nullptr);
    map.SetTile({40, 30}, nullptr);
    map.CompressBounds();
    EXPECT_EQ(map.At({-2, -1}).Variant, 0);
    EXPECT_EQ(map.LocalBounds(), (Rect{-2, -1, 1, 1}));
    // Negative positions round down: -1.01 lies in cell -2, where cutting off the fraction would
    // give -1.
    EXPECT_EQ(map.WorldToCell({-1.01f, -0.01f}), (Vec2i{-2, -1}));
}

TEST_F(GraphicsTest, TheCameraDrawsWhatIsInViewByOrderThenFromNorthToSouth) {
    const Texture page;
    const Sprite sprite{.Page = &page};
    const auto add = [&](float y, int order, std::uint32_t red) -> SceneObject& {
        SceneObject& object = Scene::Root().AddChild("thing");
        object.LocalPosition = {0, y};
        // Red holds the place in which the object should be drawn, and 9 marks those that must not
        // appear.
        object.AddComponent<SpriteRenderer>(&sprite, order).Tint = Color::Rgb(red << 16);
        return object;
    };
    add(5, 1, 3);
    add(-1, 0, 2);
    add(1, 0, 1);
    add(500, 0, 9);
    add(0, 0, 9).SetActive(false);

    DrawList list;
    Camera::Main().Draw(list);
    // Three visible sprites of four corners each make 12 vertices. They share one page and so fit
    // one batch.
    ASSERT_EQ(list.Vertices().size(), 12u);
    EXPECT_EQ(list.Batches().size(), 1u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(list.Vertices()[4 * i].Tint.r, i + 1);
}

TEST_F(GraphicsTest, AnAnimatorLoopsBackwardsAndLeavesNoPoseBehind) {
    const auto sets = AnimationSet::Parse(
        "[Mill.Idle]\nLength = 2\nLoop = true\nTracks = [{ Target = 'Wheel', Rotation = [0, 360] }]", "mill");
    SceneObject& mill = Scene::Root().AddChild("mill");
    const SpriteRenderer& wheel = mill.AddChild("Wheel").AddComponent<SpriteRenderer>();
    Animator& animator = mill.AddComponent<Animator>(sets.at("Mill"));
    RunFrames();
    // The wheel turns 360 degrees in 2 seconds. Half a second backwards from the end gives 360 -
    // 90 = 270.
    animator.SetFloat("Multiplier", -1);
    animator.Play("Idle");
    RunSeconds(0.5);
    EXPECT_NEAR(wheel.Pose.Rotation, 270, 0.1);
    animator.DestroyComponent();
    EXPECT_EQ(wheel.Pose.Rotation, 0);

    // The unknown key must be refused with the file's name and the number of its line.
    EXPECT_THAT([] { AnimationSet::Parse("[Mill.Idle]\nLenght = 2", "mill.toml"); },
                testing::ThrowsMessage<Error>(testing::StartsWith("mill.toml:2:")));
}

}  // namespace
}  // namespace rz
