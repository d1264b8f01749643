/*
 * Pins down the figures a MapGeneratorSettings derives from region, perks, challenge and size,
 * without generating an island from them. The first test compares whole records, the next two look
 * at values computed from a given shape, and the last two cover the seed and the JSON form. Perks
 * and challenge are shared state that the constructor reads, so a record reflects what was in
 * force when it was built.
 */
#include "world/WorldTest.h"

namespace rz {
namespace {

using MapGeneratorSettingsTest = WorldTest;
using testing::FieldsAre;

// The tuple's order is the order of the numbers in each FieldsAre below: map width, mountains,
// rivers, river size, fertility types, deposit types, extra deposits, enemy map size.
auto Outline(const MapGeneratorSettings& s) {
    return std::tuple(s.MapSize.x, s.MountainCount, s.RiverCount, s.RiverSize, s.FertilityTypeCount, s.DepositTypeCount,
                      s.DepositExtraCount, s.EnemyMapSize);
}

TEST_F(MapGeneratorSettingsTest, PerksAndTheChallengeShapeTheStartingIslands) {
    EXPECT_THAT(Outline(MapGeneratorSettings(EnumRegion::Northern)), FieldsAre(16, 3, 3, 8, 0, 2, 3, 20));

    Take(EnumChallenge::UnluckyFellow);
    EXPECT_THAT(Outline(MapGeneratorSettings(EnumRegion::Normal)), FieldsAre(12, 0, 0, 0, 1, 0, 0, 12));
    EXPECT_THAT(Outline(MapGeneratorSettings(EnumRegion::Northern)), FieldsAre(12, 0, 0, 0, 0, 1, 2, 20));

    Grant(EnumCustodian::HugeStartingIslands);
    EXPECT_THAT(Outline(MapGeneratorSettings(EnumRegion::Southern)), FieldsAre(24, 0, 0, 0, 4, 1, 3, 14));
    // The perk stays granted while the challenge ends, so the same southern island grows from 24
    // to 44 and has mountains and rivers again.
    Take(EnumChallenge::None);
    EXPECT_THAT(Outline(MapGeneratorSettings(EnumRegion::Southern)), FieldsAre(44, 240, 5, 20, 4, 4, 11, 14));
    Grant(EnumCustodian::BetterStartingIsland);
    EXPECT_THAT(Outline(MapGeneratorSettings(EnumRegion::Normal)), FieldsAre(56, 320, 4, 20, 4, 3, 13, 12));
}

TEST_F(MapGeneratorSettingsTest, SizeDecidesSectorsAndCampStrengths) {
    // Sector size goes from 4 to 5 between map sizes 26 and 28, while the strengths stay at 160
    // and 800. In these rows the strongest camp is five times the weakest.
    for (const auto& [region, size, sectorSize, weakest, strongest] : {std::tuple(EnumRegion::Normal, 12, 4, 10, 50),
                                                                       {EnumRegion::Normal, 26, 4, 160, 800},
                                                                       {EnumRegion::Normal, 28, 5, 160, 800},
                                                                       {EnumRegion::Northern, 12, 4, 28, 140},
                                                                       {EnumRegion::Northern, 34, 5, 240, 1200}}) {
        const MapGeneratorSettings s = Shape(region, size);
        EXPECT_THAT(std::tuple(s.SectorSize, s.SectorMinimumUnitStrength, s.SectorMaximumUnitStrength),
                    FieldsAre(sectorSize, weakest, strongest))
            << size;
    }
}

TEST_F(MapGeneratorSettingsTest, OnlyMinedAndUnchosenDepositsNeedMountains) {
    MapGeneratorSettings settings = Shape(EnumRegion::Normal, 14);
    settings.DepositPool = {EnumDeposit::Clay, EnumDeposit::Copper};
    settings.DepositTypeCount = 2;
    settings.DepositExtraCount = 3;
    EXPECT_EQ(settings.NeededMountainSpots(), 3);
    EXPECT_TRUE(settings.MayBeTooFewMountains());
    EXPECT_FALSE(settings.MayBeTooSmallIsland());
    // The pool holds only two deposits, so a third type cannot be drawn from it; the expected need
    // rises from 3 spots to 4.
    settings.DepositTypeCount = 3;
    EXPECT_EQ(settings.NeededMountainSpots(), 4);
    EXPECT_TRUE(settings.MayBeTooSmallIsland());
}

TEST_F(MapGeneratorSettingsTest, RecordsOfOneMillisecondGetDifferentSeedsAndLeaveTheGeneratorAlone) {
    const RandomState before = RandomGenerator::State();
    const MapGeneratorSettings normal(EnumRegion::Normal);
    EXPECT_NE(normal.MapGenerationRandomState, MapGeneratorSettings(EnumRegion::Southern).MapGenerationRandomState);
    // Passing true asks for a new seed; with false, as in the next line, the copy matches its
    // source down to the seed.
    EXPECT_NE(normal.MapGenerationRandomState, MapGeneratorSettings(normal, true).MapGenerationRandomState);
    EXPECT_EQ(ToJson(normal), ToJson(MapGeneratorSettings(normal, false)));
    EXPECT_EQ(RandomGenerator::State(), before);
}

TEST_F(MapGeneratorSettingsTest, SurvivesASaveAndReadsOlderOnes) {
    MapGeneratorSettings saved(EnumRegion::Northern);
    saved.MapGenerationRandomState = {{-1, 2, MIN_INT, MAX_INT}};
    saved.UnlockCorners = true;
    std::string text = ToJson(saved);
    EXPECT_THAT(text, testing::HasSubstr(R"("{\"s0\":-1,\"s1\":2,\"s2\":-2147483648,\"s3\":2147483647}")"));
    MapGeneratorSettings loaded;
    loaded.LoadFromJson(JsonValue::Parse(text));
    EXPECT_EQ(ToJson(loaded), text);

    // Spoiling the key's first letter imitates a record saved without it. The field is set to None
    // first, so the load has to put RegionStarter there itself.
    text.replace(text.find("SpecialIslandType"), 1, "_");
    loaded.SpecialIslandType = EnumSpecialIslandType::None;
    loaded.LoadFromJson(JsonValue::Parse(text));
    EXPECT_EQ(loaded.SpecialIslandType, EnumSpecialIslandType::RegionStarter);

    // A northern start is 16 by 16, so the search finds the saved map size.
    text.replace(text.find("[16,16]"), 7, "[16,2000000000]");
    EXPECT_THROW(loaded.LoadFromJson(JsonValue::Parse(text)), Error);
}

}  // namespace
}  // namespace rz
