/*
 * Checks the number, enum, grid, geometry, random and noise helpers against literal answers, with
 * the weight on ends, ties and empty input. The random tests share one global generator, so they
 * seed it before they draw, and what they see depends on how many draws came before.
 */
#include <gmock/gmock.h>

#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "foundation/math/Line2D.h"

namespace rz {
namespace {

using testing::ElementsAre;

RZ_ENUM(Gapped, None = 0, One = 1, Two = 2, Hundred = 100);

// A result halfway between two integers goes to the even one: 2.5 gives 2 and 3.5 gives 4. Lerp
// runs past its ends, while LerpClamp and the keyed LerpArray stop there. A length of 0 leaves an
// index unwrapped, and an inverted Clamp range gives its lower bound.
TEST(ArithmeticTest, IntegersRoundToEvenAndSaturate) {
    const std::array keys{0, 10, 20};
    const std::array values{100, 200, 400};
    const std::pair<int, int> cases[] = {
        {Helper::Lerp(0, 10, 0.25f), 2},
        {Helper::Lerp(0, 10, 0.35f), 4},
        {Helper::Lerp(0, 10, 1.5f), 15},
        {Helper::LerpClamp(1080, 2160, 2), 2160},
        {Helper::LerpArray(keys, values, -5), 100},
        {Helper::LerpArray(keys, values, 15), 300},
        {Helper::LerpArray(keys, values, 20), 400},
        {Helper::IntPow(3, 4), 81},
        {Helper::IntPow2(-1), 0},
        {Helper::IntPow2(40), MAX_INT},
        {Helper::IntPow2KeepSign(-3), -8},
        {Helper::WrapIndex(-1, 36), 35},
        {Helper::WrapIndex(7, 0), 7},
        {Helper::Clamp(5, 9, 1), 9},
        {Helper::CountBits(-1), 32},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    // Three items span two steps, so 0.75 lands at 1.5, halfway from B to C. At 1 the pair is
    // still B and C, because nothing follows C.
    EXPECT_EQ(Helper::LerpArray(std::vector{'A', 'B', 'C'}, 0.75f), std::tuple('B', 'C', 0.5f));
    EXPECT_EQ(Helper::LerpArray(std::vector{'A', 'B', 'C'}, 1), std::tuple('B', 'C', 1));
}

TEST(EnumTest, StepsOverGapsAndStopsAtTheEnds) {
    EXPECT_EQ(Next(Gapped::Two), Gapped::Hundred);
    EXPECT_EQ(Next(Gapped::Hundred), Gapped::Hundred);
    EXPECT_EQ(Prev(Gapped::Hundred), Gapped::Two);
    EXPECT_EQ(Prev(Gapped::None), Gapped::None);
    // An undeclared value has no place in the order, so it leads to the first one.
    EXPECT_EQ(Next(Gapped{50}), Gapped::None);
    EXPECT_EQ(ParseEnum<Gapped>("hUNDRED"), Gapped::Hundred);
    EXPECT_THROW(ParseEnum<Gapped>("Three"), Error);
}

TEST(VectorTest, GridShapesAndDirections) {
    EXPECT_THAT(Neighbours({5, 5}, 1, 1), ElementsAre(Vec2i{4, 5}, Vec2i{5, 4}, Vec2i{5, 6}, Vec2i{6, 5}));
    // 21 is a block of 5 by 5 without its four corners.
    EXPECT_EQ(Neighbours({0, 0}, 2, 1, true).size(), 21u);
    // Equal distances on both axes resolve to y.
    EXPECT_EQ(DirectionToManhatten({0, 0}, {3, -3}), (Vec2i{0, -1}));
    EXPECT_EQ(DirectionToManhatten({0, 0}, {4, 1}), (Vec2i{1, 0}));
    EXPECT_EQ(DistanceToRectBorder({-5, 20}, {0, 0, 10, 10}), 5);
    EXPECT_EQ(CantorPair({1, 2}), 8);
    // The product wraps at 32 bits before it is halved: 65536 * 65537 leaves 65536, half of that
    // is 32768, and adding y gives 32769.
    EXPECT_EQ(CantorPair({65535, 1}), 32769);
}

TEST(VectorTest, SegmentsRectanglesAndColours) {
    EXPECT_EQ(NearestPointOnLine({9, 9}, {0, 0}, {4, 0}), (Vec2{4, 0}));
    EXPECT_EQ(NearestPointOnLine({9, 9}, {1, 1}, {1, 1}), (Vec2{1, 1}));
    EXPECT_LT(DistanceTo(Line2D{{0, 0}, {3, 4}}.Project({0, 5}), {2.4f, 3.2f}), 1e-5f);
    EXPECT_LT(DistanceTo(RotateCW({1, 0}, PI / 2), {0, -1}), 1e-5f);
    // The insets run top, right, bottom, left: x is 20, y is 5, the width 100 - 20 - 10 and the
    // height 50 - 5 - 15.
    EXPECT_EQ(Shrink({0, 0, 100, 50}, {5, 10, 15, 20}), (Rect{20, 5, 70, 30}));
    EXPECT_EQ(ToHex({1, 0.5f, 0, 1}), "#FF8000");
}

TEST(RandomTest, EveryOperationMakesItsFixedNumberOfDraws) {
    std::vector<int> none;
    std::vector four{1, 2, 3, 4};
    const auto weightless = [](int) { return 0.0f; };
    // The rows run in order on the same vector: the weightless pick expects the last item, 4, so
    // it has to come before the shuffle.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { RandomItem(none); }, 0},
        {[&] { RandomItem(none, weightless); }, 0},
        {[&] { RandomRemove(none); }, 0},
        {[&] { EXPECT_EQ(RandomItem(four, weightless), 4); }, 1},
        {[&] { Shuffle(four); }, 3},
        {[&] { RandomRemove(four); }, 1},
        {[] {
             RandomPosition({0, 0, 1, 1});
         },
         2},
        {[] {
             RandomEdgePosition({0, 0, 1, 1});
         },
         3},
        {[] {
             Line2D{{0, 0}, {1, 0}}.Random(0);
         },
         3},
        {[] { EXPECT_EQ(Helper::RandomFromSeed(7), Helper::RandomFromSeed(7)); }, 0},
        {[] { EXPECT_NE(Helper::RandomUID(), Helper::RandomUID()); }, 0},
    };
    for (const auto& [operation, draws] : cases) {
        RandomGenerator::Seed(1);
        operation();
        const RandomState after = RandomGenerator::State();
        // Replaying the same seed with plain draws must end in the same state, which counts the
        // draws without a hook in the generator.
        RandomGenerator::Seed(1);
        for (int i = 0; i < draws; ++i) RandomGenerator::Value();
        EXPECT_EQ(after, RandomGenerator::State()) << "expected " << draws << " draws";
    }
}

TEST(RandomTest, WeightsDecideTheShares) {
    RandomGenerator::Seed(1);
    const std::array weights{1, 0, 3};
    std::array<int, 3> chosen{};
    for (int i = 0; i < 4000; ++i) ++chosen[RandomItem(std::array{0, 1, 2}, [&](int item) { return weights[item]; })];
    EXPECT_NEAR(chosen[0], 1000, 100);
    EXPECT_EQ(chosen[1], 0);
}

TEST(RandomTest, AClampedUnitSegmentKeepsItsPointsBetweenItsEnds) {
    RandomGenerator::Seed(1);
    for (int i = 0; i < 200; ++i) EXPECT_NEAR((Line2D{{0, 0}, {1, 0}}.Random(0.5f, true, true).x), 0.5f, 0.5001f);
}

TEST(NoiseTest, IsBoundedAndSmoothOnBothSidesOfTheOrigin) {
    EXPECT_EQ(Helper::GradientNoise({-3, 2}, 1), 0.5f);
    // The walk starts at coordinate -3, a lattice point, where the noise is 0.5.
    float previous = 0.5f;
    float largestSwing = 0;
    for (int step = -300; step <= 300; ++step) {
        const float noise = Helper::GradientNoise({static_cast<float>(step), static_cast<float>(step)}, 0.01f);
        ASSERT_NEAR(noise, previous, 0.05f) << step;
        largestSwing = std::max(largestSwing, std::abs(noise - 0.5f));
        previous = noise;
    }
    // The lower bound rules out a constant, which would pass the smoothness check.
    EXPECT_THAT(largestSwing, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.75f)));
}

}  // namespace
}  // namespace rz
