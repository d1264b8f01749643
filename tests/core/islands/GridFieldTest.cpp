/*
 * Checks how a field of an island's grid answers for itself and for the fields around it. Each
 * test charts a map, changes some fields by building, clearing, moving or direct writes, and then
 * asks again. The answers hang on shared state: buildings lay effects on the fields in their
 * reach, and neighbour lists depend on how far the grid extends. A change at one cell is therefore
 * often checked from another.
 */
#include "core/BareClock.h"
#include "core/ChartedGame.h"
#include "economy/production/EffectEmitter.h"
#include "economy/production/ResourceField.h"

namespace rz {
namespace {

class GridFieldTest : public ChartedGame {
protected:
    GridFieldTest() { StartWithoutTutorial(); }

    static std::vector<Vec2i> CellsOf(const std::vector<GridField*>& fields) {
        std::vector<Vec2i> cells;
        for (const GridField* field : fields) cells.push_back(field->Coordinate);
        return cells;
    }
};

TEST_F(GridFieldTest, AMountainHasAPlateauOnTopAndAFaceBelow) {
    // The last string is the row y = 0, so At(1, 2) lies in the top row and At(1, 1) has open
    // ground below it.
    Chart({"^^^.", "^^^~", "...~"});
    EXPECT_TRUE(At(1, 2).IsBuildableGrass());
    EXPECT_FALSE(At(1, 1).IsGrass());
    EXPECT_TRUE(At(1, 1).CanBeMiningDeposit());
    EXPECT_FALSE(At(2, 1).CanBeMiningDeposit());
    EXPECT_EQ(At(2, 1).NeighbourTypeMask(EnumTileType::Mountain), 128 | 16 | 8);
    // Two of the five bits stand for the charted water at (3, 0) and (3, 1), the other three for
    // the row y = -1.
    EXPECT_EQ(At(2, 0).NeighbourTypeMask(EnumTileType::Water), 64 | 4 | 32 | 2 | 1) << "beyond the grid is water";
}

TEST_F(GridFieldTest, ShapesAreWalkedColumnByColumn) {
    EXPECT_EQ(GridField::GetNeighbourCoordinateOffsets(1, 1, false),
              (std::vector<Vec2i>{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}));
    // The counts are those of a square of side 2 * Range + 1 with cut corners: range 2 has 25
    // cells, a cutting of 1 takes one from each corner (21), and a cutting of 2 takes three (13,
    // or 12 without the centre).
    const struct {
        int Range;
        int Cutting;
        bool Self;
        size_t Count;
    } shapes[] = {{2, 0, true, 25}, {2, 1, true, 21}, {2, 2, false, 12},
                  {0, 0, true, 1},  {0, 1, true, 0},  {-1, 0, true, 0}};
    for (const auto& [range, cutting, self, count] : shapes)
        EXPECT_EQ(GridField::GetNeighbourCoordinateOffsets(range, cutting, self).size(), count);

    ChartMeadow();
    At(1, 1).Height = 1;
    EXPECT_EQ(CellsOf(At(0, 0).GetNeighbours(1, 0)), (std::vector<Vec2i>{{0, 1}, {1, 0}, {1, 1}}));
    EXPECT_EQ(CellsOf(At(0, 0).GetNeighbours(1, 0, false, true)), (std::vector<Vec2i>{{0, 1}, {1, 0}}));
    const std::array pair{&At(0, 0), &At(1, 0)};
    // Both (0, 1) and (1, 1) border the two fields of the pair, yet each is listed once.
    EXPECT_EQ(CellsOf(GridField::GetNeighbours(pair, 1, 0, false, false, true)),
              (std::vector<Vec2i>{{0, 1}, {1, 1}, {2, 0}, {2, 1}}));
}

TEST_F(GridFieldTest, ANeighbourListSurvivesDemolitionAndANewOneSeesTheGridGrow) {
    Island& island = ChartMeadow();
    const std::vector<GridField*>& walked = At(0, 0).GetNeighbours(1, 0);
    At(0, 0).Clear();
    // This adds a field beyond the old corner, which becomes a fourth neighbour of (0, 0). The
    // list taken before must keep its three.
    island.GetField({-1, -1}, true);
    EXPECT_EQ(At(0, 0).GetNeighbours(1, 0).size(), 4u);
    EXPECT_EQ(walked.size(), 3u);
    EXPECT_EQ(At(7, 7).Coordinate, (Vec2i{7, 7}));
}

TEST_F(GridFieldTest, LookupsMatchTheExactClassAndPassOverLockedFields) {
    ChartMeadow();
    Build("Well", {2, 3});
    Build("Well", {4, 3});
    At(4, 3).IsUnlocked = false;
    EXPECT_EQ(At(3, 3).GetComponents<EffectEmitter>(1, 0), std::vector{At(2, 3).TryGetComponent<EffectEmitter>()});
    // Unlike GetComponents, the count includes the well on the locked field.
    EXPECT_EQ(At(3, 3).ComponentInRangeCount<EffectEmitter>(1, 0), 2);
    EXPECT_FALSE(At(2, 3).HasComponent<GameComponent>());
}

TEST_F(GridFieldTest, AnEffectLastsUntilItsLastSourceIsGone) {
    ChartMeadow();
    Build("Well", {2, 3});
    Build("Well", {4, 3});
    EXPECT_EQ(At(3, 3).EffectorCount(EnumFieldFlag::DrinkingWater), 2);
    At(2, 3).Clear();
    EXPECT_TRUE(At(3, 3).HasEffect(EnumFieldFlag::DrinkingWater | EnumFieldFlag::Heated));
    // The move must take the effect from the fields around (4, 3) and lay it around (7, 7).
    At(7, 7).PlaceFrom(&At(4, 3));
    EXPECT_FALSE(At(3, 3).HasEffect(EnumFieldFlag::DrinkingWater));
    EXPECT_EQ(At(6, 7).GatherValue(EnumFieldFlag::DrinkingWater), Rational(2));
    EXPECT_EQ(At(6, 7).GatherValue(EnumFieldFlag::None), Rational(1));
}

TEST_F(GridFieldTest, EffectCountsHoldBeyondAByteAndForFlagsOfSeveralBits) {
    ChartMeadow();
    GridField& field = At(3, 3);
    const EnumFieldFlag claims = EnumFieldFlag::UsedByGatherer | EnumFieldFlag::UsedByChicken;
    for (int source = 0; source < 300; ++source) field.ApplyEffect(EnumFieldFlag::UsedByHarvester);
    field.ApplyEffect(claims);
    field.ApplyEffect(EnumFieldFlag::None);
    EXPECT_EQ(field.EffectorCount(EnumFieldFlag::UsedByHarvester), 300);
    EXPECT_EQ(field.EffectorCount(claims), 1);
    EXPECT_EQ(field.EffectorCount(EnumFieldFlag::UsedByGatherer), 0) << "a flag of two bits counts apart";
    EXPECT_EQ(field.EffectorCount(EnumFieldFlag::None), 1);

    for (int source = 0; source < 299; ++source) field.RemoveEffect(EnumFieldFlag::UsedByHarvester);
    EXPECT_EQ(field.EffectorCount(EnumFieldFlag::UsedByHarvester), 1);
    EXPECT_TRUE(field.HasEffect(EnumFieldFlag::UsedByHarvester));
    field.RemoveEffect(EnumFieldFlag::UsedByHarvester);
    // The 301st removal for 300 sources. Were the count to fall to -1, the 256 sources added below
    // would give 255.
    field.RemoveEffect(EnumFieldFlag::UsedByHarvester);
    EXPECT_EQ(field.EffectorCount(EnumFieldFlag::UsedByHarvester), 0) << "a count never goes below none";
    EXPECT_FALSE(field.HasEffect(EnumFieldFlag::UsedByHarvester));
    for (int source = 0; source < 256; ++source) field.ApplyEffect(EnumFieldFlag::UsedByHarvester);
    EXPECT_EQ(field.EffectorCount(EnumFieldFlag::UsedByHarvester), 256);
}

TEST_F(GridFieldTest, SpotsAreCountedByResourceStateAndRoom) {
    ChartMeadow();
    const int spots = Build("Forest", {2, 3}).TryGetComponent<ResourceField>()->ResourceSpotCount();
    Build("WheatField", {4, 3});
    EXPECT_EQ(At(3, 3).ResourceCount(1, 0, false), spots + 1);
    EXPECT_EQ(At(3, 3).ResourceCount(1, 0, false, EnumResource::Wood), spots);
    EXPECT_EQ(At(3, 3).ResourceCount(1, 0, false, {}, true) + At(3, 3).ResourceCount(1, 0, false, {}, false),
              spots + 1);
    // The limit is exclusive: with as many spots as the limit there is no room for another.
    EXPECT_TRUE(At(2, 3).IsPlantable(EnumResource::Wood, spots + 1));
    EXPECT_FALSE(At(2, 3).IsPlantable(EnumResource::Wood, spots));

    At(2, 3).IsUnlocked = false;
    EXPECT_FALSE(At(2, 3).IsHarvestable());
}

TEST_F(GridFieldTest, SavesOnlyWhatDiffersFromPlainGrass) {
    ChartMeadow();
    EXPECT_EQ(JsonOf(At(1, 2)), R"({"Coordinate":[1,2]})");

    // SectorID 0 and the false flags are written, so a value is left out for matching plain grass,
    // not for being zero.
    const char* saved =
        R"({"Type":3,"DepositType":5,"Height":2,"Coordinate":[1,2],"SectorID":0,"IsUnlocked":false,"IsRevealed":false,"IsRiver":true,"RiverFlow":130})";
    At(1, 2).LoadFromJson(JsonValue::Parse(saved));
    EXPECT_EQ(JsonOf(At(1, 2)), saved);
}

}  // namespace
}  // namespace rz
