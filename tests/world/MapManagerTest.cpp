/*
 * Checks how MapManager turns the active island's grid into tile layers, materials and region
 * tabs. Most tests change the grid, the active island or an option and then read the layers back,
 * often against a picture taken earlier with Looks. The layers belong to the one MapManager
 * instance and show the active island, so switching islands or calling SyncGridToTiles redraws
 * them.
 */
#include "world/map/MapManager.h"

#include "core/islands/Sector.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/TileMap.h"
#include "platform/scene/SceneObject.h"
#include "ui/graphics/GraphicsManager.h"
#include "world/WorldTest.h"
#include "world/map/RegionManager.h"
#include "world/map/materials/RiverMaterial.h"
#include "world/map/tiles/LineTile.h"

namespace rz {
namespace {

class MapManagerTest : public WorldTest {
protected:
    static MapManager& Map() { return *MapManager::Instance(); }

    // Tint is left out on purpose of the tuple: a tile that is merely hidden still looks the same
    // here. Sprites are compared by address.
    static auto Looks(const TileMap& layer) {
        std::vector<std::tuple<Vec2i, const Sprite*, TileTransform>> looks;
        layer.ForEachTile(layer.CellBounds(), [&](Vec2i cell, const TileData& data) {
            looks.emplace_back(cell, data.Sprite, data.Transform);
        });
        return looks;
    }
};

TEST_F(MapManagerTest, ConvertsCellsAlsoInTheMargin) {
    // A cell maps to its centre, so -2 becomes -1.5. The way back rounds down and not towards
    // zero, so -0.1 falls in cell -1.
    EXPECT_EQ(Map().CoordinateToWorld({-2, 3}), (Vec2{-1.5f, 3.5f}));
    EXPECT_EQ(Map().WorldToCoordinate({-0.1f, 3.9f}), (Vec2i{-1, 3}));
    // The bounds hold a margin of 13 on every side: 48 less 26 leaves 22 for the island itself.
    EXPECT_EQ(Map().GetMapBounds(), (Rect{-13, -13, 48, 48}));
    Islands().SetIslandActive(&AddIsland());
    EXPECT_EQ(Map().GetMapBounds(), Map().BoundsOfMap({12, 12}));
}

TEST_F(MapManagerTest, AnIslandLooksTheSameEveryTimeAndCropsOnlyHideItsGrass) {
    const auto decoration = Looks(*Map().Environment);
    const auto overlays = Looks(*Map().BackgroundOverlay);
    ASSERT_FALSE(decoration.empty());
    // Showing another island and then this one again forces a full redraw from the grid.
    Islands().SetIslandActive(&AddIsland());
    Islands().SetIslandActive(&Home());

    const RandomState before = RandomGenerator::State();
    Map().SyncGridToTiles();
    const Vec2i tuft = std::get<Vec2i>(decoration.front());
    // The decoration layer has several cells to a field along each axis, so the tuft's cell is
    // divided to find its field.
    Map().UpdateGrassVisibility(Home().GetField(tuft / MapManager::DECORATION_CELLS), false);
    // Hiding only makes the tile transparent; it stays in the layer, which is why the comparison
    // below still holds.
    EXPECT_EQ(Map().Environment->At(tuft).Tint.a, 0);
    EXPECT_EQ(Looks(*Map().Environment), decoration);
    EXPECT_EQ(Looks(*Map().BackgroundOverlay), overlays);
    EXPECT_EQ(RandomGenerator::State(), before);
}

TEST_F(MapManagerTest, WaterDeepensWithTheDistanceFromTheShore) {
    const auto shore = WhereF(Home().GridList, &GridField::IsBeach);
    Map().Water->ForEachTile(Map().Water->CellBounds(), [&](Vec2i cell, const TileData& data) {
        const int distance =
            MinF(shore, [&](const GridField* field) { return DistanceChebyshev(field->Coordinate, cell); });
        // Depth follows the distance to the nearest beach field, counted with diagonal steps as
        // one, and stops at 6: distance 3 gives -3 and distance 9 gives -6.
        ASSERT_EQ(data.Transform.Translation.z, -std::min(distance, 6));
        ASSERT_EQ(Map().Background->GetTile(cell) != nullptr, distance == 0);
    });
}

TEST_F(MapManagerTest, CloudsAndBordersGoAsSectorsFall) {
    for (const GridField* field : Home().GridList) {
        EXPECT_EQ(Map().Clouds->GetTile(field->Coordinate) != nullptr, !field->IsRevealed);
    }
    // Borders must exist at first, or the zero at the end would prove nothing.
    EXPECT_GT(Map().SectorBorderContainer->ChildCount(), 0);
    for (const auto& [id, sector] : Home().Sectors) sector->Conquer();
    EXPECT_TRUE(Looks(*Map().Clouds).empty());
    EXPECT_EQ(Map().SectorBorderContainer->ChildCount(), 0);
}

TEST_F(MapManagerTest, TheOptionsSwitchMaterialsAndDecoration) {
    // Toggle relies on both options being on at the start; the water option is set outright and
    // belongs to GraphicsManager.
    Map().EnableNiceBackground.Toggle();
    Map().EnableDecoration.Toggle();
    GraphicsManager::Instance()->EnableNiceWater.SetValue(false);
    EXPECT_EQ(Map().Background->Material, Home().RegionData()->SimplifiedGround.get());
    EXPECT_EQ(Map().Water->Material, Home().RegionData()->SimplifiedWater.get());
    EXPECT_FALSE(Map().Environment->IsInPlay());
}

TEST_F(MapManagerTest, RipplesRunDownstreamInEveryShapeOfRiver) {
    constexpr Vec2i CELL{10, 10};
    // The zero vector stands for a river that begins or ends in the cell itself. Five sources
    // times five destinations, less the five equal pairs, give 20 shapes.
    const auto sides = {Vec2i{}, Vec2i{-1, 0}, Vec2i{1, 0}, Vec2i{0, -1}, Vec2i{0, 1}};
    const Texture page;
    Sprite ripple;
    ripple.Page = &page;
    RiverMaterial material;
    material.Ripple = &ripple;
    for (const Vec2i source : sides) {
        for (const Vec2i destination : sides) {
            if (source == destination) continue;
            // Every field is assigned, which also wipes the river of the previous round.
            for (GridField* field : Home().GridList)
                field->IsRiver = ContainsF(std::array{CELL, CELL + source, CELL + destination}, field->Coordinate);
            Home().GetField(CELL)->RiverFlow = LineTile::MakeSourceDestinationMask(source, destination);
            Map().SyncGridToTiles();
            DrawList list;
            material.Draw(list, *Map().Rivers, {CELL.x, CELL.y, 1, 1});
            // The lower edge of a ripple's quad points the way it moves.
            const Vec2 heading = list.Vertices()[1].Position - list.Vertices()[0].Position;
            // A positive product accepts any heading within 90 degrees of the flow. For a bend
            // from (-1, 0) to (0, 1) the reference is the diagonal (1, 1).
            EXPECT_GT(Dot(heading, (destination - source).ToFloat()), 0) << int{Home().GetField(CELL)->RiverFlow};
        }
    }
}

TEST_F(MapManagerTest, RegionTabsListWhatIsAvailableAndLockWhatIsNotResearched) {
    RegionManager::Instance()->UpdateRegionTabs(
        Panel, EnumRegion::Normal, [](EnumRegion) {},
        [](EnumRegion region) { return region == EnumRegion::Normal ? 2 : -1; });
    EXPECT_EQ(Number("Tabs/0/NotificationType"), 2);
    EXPECT_FALSE(Flag("Tabs/1/HasNotification"));
    EXPECT_EQ(Number("Tabs/1/State") % 10, 0);
}

}  // namespace
}  // namespace rz
