/*
 * Generates islands over many regions, sizes and seeds and walks the finished grid to see that
 * terrain, rivers, deposits, sectors and the Kontor obey their rules. The Check functions each
 * test one of these areas, and CheckAndRemove runs them in turn before it drops the island. Their
 * ASSERT macros leave only the function they stand in, so the long loops also test HasFailure() to
 * stop at the first bad island. Further tests compare islands as text through Survey, or look at
 * special islands, options and researches.
 */
#include <cstdlib>

#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/Sector.h"
#include "military/camp/EnemyCamp.h"
#include "world/WorldTest.h"
#include "world/map/tiles/CornerTile.h"
#include "world/map/tiles/LineTile.h"

namespace rz {
namespace {

using testing::ElementsAre;

// The predicate takes a reference although the grid holds pointers, which lets callers pass a
// member such as &GridField::IsDeposit directly.
std::vector<GridField*> FieldsOf(const Island& island, const std::function<bool(const GridField&)>& predicate) {
    return WhereF(island.GridList, [&](const GridField* field) { return predicate(*field); });
}

int CountOf(const Island& island, EnumDeposit deposit) {
    return CountF(island.GridList, [&](const GridField* field) { return field->DepositType == deposit; });
}

/// Terrain, entities and camps, without what differs between two islands anyway.
std::string Survey(const Island& island) {
    std::string survey;
    for (const GridField* field : island.GridList) {
        // A field without a sector is written as -1 and one without an object as an empty name, so
        // the absence of either shows up as a difference too.
        survey += fmt::format("{} {} {} {} {}", ToInt(field->Type), ToInt(field->DepositType), field->RiverFlow,
                              field->SectorID.value_or(-1), field->Object ? field->Object->Data->Identifier : "");
        if (const auto* camp = field->TryGetComponent<EnemyCamp>()) {
            for (const UnitStorageItem& stack : camp->Units)
                survey += fmt::format(" {}x{}", ToInt(stack.Type), stack.Count);
        }
        survey += '\n';
    }
    // The fertilities are appended in their stored order, so two islands with the same set in
    // another order count as different.
    for (const EnumFertility fertility : island.Fertilities) survey += EnumName(fertility);
    return survey;
}

const Sector& SectorNearest(const Island& island, Vec2i cell) {
    std::vector<const Sector*> sectors;
    for (const auto& [id, sector] : island.Sectors) sectors.push_back(sector.get());
    // The half-cell shift keeps opposite map corners equally far from the middle. On a map of 12,
    // whose cells run from 0 to 11 around 5.5, corner -13 becomes -13.5 and corner 25 becomes
    // 24.5, both 19 away.
    const Vec2 point = cell.ToFloat() - Vec2{0.5f, 0.5f};
    return *SmallestF(sectors,
                      [&](const Sector* sector) { return DistanceTo(sector->Center->Coordinate.ToFloat(), point); });
}

void CheckTerrain(const Island& island) {
    const Vec2i size = island.MapSettings->MapSize;
    for (const GridField* field : island.GridList) {
        // For a map of 12 the inner rectangle starts at 1 and is 10 wide, so rows and columns 0
        // and 11 form the rim, which must be ocean.
        const bool isRim = !RectInt{1, 1, size.x - 2, size.y - 2}.Contains(field->Coordinate);
        ASSERT_TRUE(!isRim || field->IsOcean());
        // Only land may belong to a sector; land without one is accepted.
        ASSERT_TRUE(field->IsLand() || !field->SectorID);
        if (field->Type != EnumTileType::Mountain) continue;
        ASSERT_TRUE(CornerTile::IsValid(field->NeighbourTypeMask(EnumTileType::Mountain)))
            << "a mountain without a shape";
        // The continue above leaves only fields of type Mountain here, and those that still count
        // as grass are expected one level up.
        ASSERT_EQ(field->Height, field->IsGrass() ? 1 : 0);
    }
}

/// Each river runs from its spring to the sea, and touches nothing but its own next and last field.
void CheckRivers(const Island& island) {
    const auto springs =
        FieldsOf(island, [](const GridField& f) { return f.IsRiver && LineTile::IsStartPoint(f.RiverFlow); });
    // RiverCount is an upper limit, so an island with fewer rivers passes.
    ASSERT_LE(std::ssize(springs), island.MapSettings->RiverCount);
    for (const GridField* field : springs) {
        for (int length = 1;; ++length) {
            ASSERT_TRUE(field->IsRiver && !field->IsDeposit());
            // The length counts the spring and the mouth, and the mouth already lies in the ocean,
            // hence the extra one: a RiverSize of 8 allows 9 fields. The limit also ends the walk
            // should a river run in a circle.
            ASSERT_LE(length, island.MapSettings->RiverSize + 1);
            const bool isMouth = LineTile::IsEndPoint(field->RiverFlow);
            ASSERT_EQ(field->IsOcean(), isMouth);
            // The condition groups as (length == 1 || isMouth) ? 1 : 2. The two ends touch one
            // river field and those between touch two, so rivers that run side by side or merge
            // fail here.
            ASSERT_EQ(CountF(field->GetNeighbours(1, 1), &GridField::IsRiver), length == 1 || isMouth ? 1 : 2);
            if (isMouth) break;
            // The flow mask names the side the water leaves by; as a rounded direction it is the
            // offset to the next field.
            field = field->GetNeighbour(Round(LineTile::MaskToDirection(LineTile::Destination(field->RiverFlow))));
        }
    }
}

void CheckDeposits(const Island& island) {
    const MapGeneratorSettings& settings = *island.MapSettings;
    // Both limits are upper bounds, because an island may lack room for all its deposits. The
    // starting islands are held to the exact set in their own test.
    ASSERT_LE(island.DepositCount(), settings.DepositTypeCount + settings.DepositExtraCount);
    ASSERT_LE(std::ssize(island.DepositTypes()), settings.DepositTypeCount);
    for (const GridField* field : FieldsOf(island, &GridField::IsDeposit)) {
        const EnumTileType ground = EnumDepositMethods::DepositToTileType(field->DepositType, island.Region());
        // Each of these assertions is an implication: it passes at once unless the deposit's
        // ground is the type it names.
        ASSERT_TRUE(ground != EnumTileType::Mountain || field->CanBeMiningDeposit());
        ASSERT_TRUE(ground != EnumTileType::Grass || field->IsBuildableGrass());
        ASSERT_TRUE(ground != EnumTileType::Coast || (field->IsBuildableGrass() && field->IsNextToOcean()));
        ASSERT_TRUE(ground != EnumTileType::Water || (field->IsOcean() && !field->IsNextToLand()));
        // Marble also needs the field at offset (0, -1) to be buildable and free of deposits.
        if (field->DepositType != EnumDeposit::Marble) continue;
        const GridField& quarrySite = *field->GetNeighbour(0, -1);
        ASSERT_TRUE(quarrySite.IsBuildableGrass() && !quarrySite.IsDeposit());
    }
}

void CheckSectors(const Island& island) {
    const MapGeneratorSettings& settings = *island.MapSettings;
    int conquered = 0;
    int bosses = 0;
    for (const auto& [id, sector] : island.Sectors) {
        const EnemyCamp* camp = sector->Center->TryGetComponent<EnemyCamp>();
        // A sector has a camp exactly when it is not conquered, so neither an empty hostile sector
        // nor a conquered one with enemies passes.
        ASSERT_EQ(camp == nullptr, sector->IsConquered);
        ASSERT_TRUE(!camp || (camp->GuardedSectorID == id && !camp->Units.empty()));
        ASSERT_TRUE(sector->SectorDistanceToStart) << "a sector that can never be attacked";
        conquered += sector->IsConquered ? sector->FieldCount() : 0;
        bosses += camp && camp->HasBoss() ? 1 : 0;
    }
    ASSERT_GE(conquered, settings.SectorMinimumUnlockedFields);
    const int size = settings.EnemyMapSize;
    // The expected number of bosses grows with EnemyMapSize, not with the map: 1 below 18, 2 from
    // 18 on, and from 28 one more for every two steps, so 28 gives 3 and 30 gives 4.
    ASSERT_EQ(bosses, size >= 28 ? (size - 26) / 2 + 2 : size >= 18 ? 2 : 1);
    // The player starts at the low corner and a boss holds the opposite one. The points lie 13
    // cells outside the map, so the sector nearest to the corner is meant.
    ASSERT_TRUE(SectorNearest(island, {-13, -13}).IsConquered);
    const EnemyCamp* boss = SectorNearest(island, settings.MapSize + Vec2i{13, 13}).Camp();
    ASSERT_TRUE(boss && boss->HasBoss());
}

void CheckKontor(const Island& island) {
    // Mountains may wall a start sector off from the sea; the Kontor is then paid out.
    if (FieldsOf(island, [](const GridField& f) {
            return f.IsUnlocked && f.IsBuildableGrass() && f.IsNextToOcean();
        }).empty())
        return;
    // Past the early return there is at least one unlocked, buildable field by the sea, so a
    // missing Kontor is a failure.
    const GridField& kontor = *island.GetField(island.StartCoordinate);
    ASSERT_TRUE(kontor.Object && kontor.Object->Data->IsKontor);
    ASSERT_TRUE(kontor.IsUnlocked && kontor.IsNextToOcean());
    ASSERT_TRUE(kontor.IsReachable) << "the Kontor stands on an islet";
}

class MapGeneratorTest : public WorldTest {
protected:
    // A failed check returns to this loop, so the remaining checks still run and the island is
    // still removed. Callers must read what they need from the island before this call.
    static void CheckAndRemove(Island& island) {
        for (const auto check : {CheckTerrain, CheckRivers, CheckDeposits, CheckSectors, CheckKontor}) check(island);
        Islands().RemoveIsland(&island);
        RunFrames();
    }
};

class EveryRegion : public MapGeneratorTest, public testing::WithParamInterface<EnumRegion> {};

INSTANTIATE_TEST_SUITE_P(MapGenerator, EveryRegion,
                         testing::Values(EnumRegion::Normal, EnumRegion::Southern, EnumRegion::Northern),
                         [](const auto& info) { return EnumName(info.param); });

/// Islands of each size to generate; a longer sweep sets RZ_GENERATION_SEEDS.
int SeedsPerSize() {
    const char* seeds = std::getenv("RZ_GENERATION_SEEDS");
    // Text that is not a number makes atoi return 0, which is raised to 1, so the sweep cannot
    // become empty.
    return seeds ? std::max(1, std::atoi(seeds)) : 7;
}

TEST_P(EveryRegion, DiscoveredIslandsOfEverySizeAreSound) {
    const int islands = 15 * SeedsPerSize();
    for (int seed = 0; seed < islands && !HasFailure(); ++seed) {
        // The sizes run from 12 to 40 in steps of 2 and start again at seed 15. Since 15 shares no
        // factor with 2, 7 or 11, the variations below fall on different sizes in each pass; the
        // default 105 seeds pair every size with every extra count from 0 to 6.
        const int size = 12 + seed % 15 * 2;
        SCOPED_TRACE(fmt::format("seed {}, size {}", seed, size));
        MapGeneratorSettings settings = Shape(GetParam(), size, seed);
        settings.MountainCount = seed % 2 == 0 ? settings.MaxMountainCount() : settings.MountainBaseValue();
        // At least one river is requested even where the base value is 0, so that the river rules
        // get tested.
        settings.RiverCount = std::max(1, 2 * settings.RiverBaseValue());
        settings.DepositTypeCount = 4;
        settings.DepositExtraCount = seed % 7;
        settings.SquareIsland = seed % 11 == 0;
        // Planting the forests would take most of the time.
        settings.ClearForests = true;
        // This comes after all the assignments, so that it works on the final values.
        settings.PostProcessSizes();
        CheckAndRemove(Generate(settings));
    }
}

TEST_P(EveryRegion, StartingIslandsAreSoundAndHaveWhatTheFirstTiersNeed) {
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        // The perks add up: rounds 0 to 49 have none, 50 to 57 have one, and 58 and 59 have both.
        // They are granted before the settings are built, because the constructor reads them.
        if (round == 50) Grant(EnumCustodian::BetterStartingIsland);
        if (round == 58) Grant(EnumCustodian::HugeStartingIslands);
        SCOPED_TRACE(round);
        MapGeneratorSettings settings(GetParam());
        settings.ClearForests = true;
        Island& island = Generate(settings);
        // Unlike the upper limits in CheckDeposits, this demands the whole pool; the sets ignore
        // order and repeats.
        EXPECT_EQ(HashSet(island.DepositTypes()), settings.DepositPool);
        EXPECT_EQ(HashSet(island.Fertilities), settings.FertilityPool);
        EXPECT_GT(island.UnlockedRiverFieldCount().Total, 0);
        CheckAndRemove(island);
    }
}

TEST_F(MapGeneratorTest, TheSameSettingsGiveTheSameIslandWhateverIsShown) {
    MapGeneratorSettings settings = Shape(EnumRegion::Normal, 30);
    settings.FertilityTypeCount = settings.DepositTypeCount = 3;
    const std::string first = Survey(Generate(settings));

    Islands().SetIslandActive(&AddIsland());
    const RandomState before = RandomGenerator::State();
    // Neither the island now shown nor the current state of the global generator may influence the
    // result; only the settings do.
    EXPECT_EQ(Survey(Generate(settings)), first);
    EXPECT_NE(Survey(Generate(MapGeneratorSettings(settings, true))), first);

    // A starting island's name is not drawn, so nothing at all may move the global generator.
    RandomGenerator::SetState(before);
    Generate(MapGeneratorSettings(EnumRegion::Southern));
    EXPECT_EQ(RandomGenerator::State(), before);
}

TEST_F(MapGeneratorTest, TheFirstIslandOfANewGameHasItsBoss) {
    CheckSectors(Home());
}

TEST_F(MapGeneratorTest, ASquareIslandLeavesRoomForReefsAndSpreadsTheExtraDeposits) {
    MapGeneratorSettings settings = Shape(EnumRegion::Normal, 16);
    settings.SquareIsland = true;
    settings.DepositPool = {EnumDeposit::Reef, EnumDeposit::Clay};
    settings.DepositTypeCount = 2;
    settings.DepositExtraCount = 3;
    const Island& island = Generate(settings);
    // A square of 12 by 12 on a map of 16 leaves four rows and four columns for water, enough for
    // fields that do not touch land.
    EXPECT_EQ(island.UnlockedFieldCount().Total, 12 * 12);
    // Two types plus three extras make five deposits, shared out as evenly as possible: three of
    // clay and two of reef.
    EXPECT_EQ(CountOf(island, EnumDeposit::Clay), 3);
    EXPECT_EQ(CountOf(island, EnumDeposit::Reef), 2);
}

TEST_F(MapGeneratorTest, ARegionWithoutDepositsGetsNone) {
    MapGeneratorSettings settings = Shape(EnumRegion::HighSeas, 12);
    // Deposits are requested on purpose, so the zero below comes from the region and not from the
    // settings.
    settings.DepositTypeCount = settings.DepositExtraCount = 2;
    EXPECT_EQ(Generate(settings).DepositCount(), 0);
    EXPECT_TRUE(Logged("No deposits chosen!"));
}

TEST_F(MapGeneratorTest, TheIsleOfMagiciansHasStraightRiversAndItsBossInTheMiddle) {
    for (int seed = 0; seed < std::max(3, SeedsPerSize()) && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        MapGeneratorSettings settings(EnumSpecialIslandType::IsleOfMagicians);
        // Only the seed is borrowed from this shape, which makes each round repeatable.
        settings.MapGenerationRandomState = Shape(EnumRegion::HighSeas, 12, seed).MapGenerationRandomState;
        Island& island = Generate(settings);
        // The checks are called one by one because CheckSectors expects a boss at the far corner,
        // while this island has one in the middle.
        CheckTerrain(island);
        CheckRivers(island);
        CheckKontor(island);
        const auto rivers = FieldsOf(island, [](const GridField& field) { return field.IsRiver; });
        // Without this, an island with no rivers would pass the loop below unnoticed.
        EXPECT_FALSE(rivers.empty());
        for (const GridField* field : rivers)
            EXPECT_NE(LineTile::ExtractInOut(field->RiverFlow).first, EnumLineTileType::Corner);
        const Sector& middle = *island.GetSector(*island.GetField({20, 20})->SectorID);
        EXPECT_TRUE(middle.Camp() && middle.Camp()->HasBoss());
        EXPECT_GE(island.UnlockedFieldCount().Total, settings.SectorMinimumUnlockedFields);
        EXPECT_THAT(island.Fertilities, ElementsAre(EnumFertility::Potatoes, EnumFertility::Honey));
        Islands().RemoveIsland(&island);
        RunFrames();
    }
}

TEST_F(MapGeneratorTest, ResearchesAndOptionsFurnishANewIsland) {
    for (const EnumResearch research :
         {EnumResearch::DiscoveryPortal0, EnumResearch::DiscoveryOutpost, EnumResearch::DiscoveryMilitia,
          EnumResearch::ClearIslandPlanks, EnumResearch::ClearIslandStone}) {
        Research(research);
    }
    MapGeneratorSettings settings = Shape(EnumRegion::Normal, 20);
    // This island is the control: with the options still off it keeps its trees and yields no
    // limestone, although the researches are already done.
    const Island& wooded = Generate(settings);
    EXPECT_TRUE(AnyF(wooded.GridList, &GridField::HasTree));
    EXPECT_EQ(Stock(EnumResource::Limestone, wooded), 0);

    settings.ClearForests = settings.UnlockCorners = true;
    settings.KontorLevel = 3;
    const Island& island = Generate(settings);
    std::vector<std::string> built;
    for (const auto& [record, count] : island.BuildingCounts) built.push_back(record->Identifier);
    EXPECT_THAT(built, ElementsAre("Kontor1", "PortalOut0", settings.Garrison()->Identifier, "SectorCamp"));
    EXPECT_GT(Stock(EnumResource::Wood, island), 0);
    EXPECT_EQ(Stock(EnumResource::Plank, island), Stock(EnumResource::Wood, island));
    EXPECT_GT(Stock(EnumResource::Limestone, island), 0);
    // No free space means the garrison starts filled with militia.
    EXPECT_EQ(island.Units->FreeSpace(EnumUnit::Militia), 0);
    // On a map of 20, 33 is the size plus 13, so these are the two corners besides the start and
    // the boss, opened by UnlockCorners.
    EXPECT_TRUE(SectorNearest(island, {-13, 33}).IsConquered);
    EXPECT_TRUE(SectorNearest(island, {33, -13}).IsConquered);
}

}  // namespace
}  // namespace rz
