/*
 * Fills the record from which an island is generated, derives some of its numbers from others,
 * estimates whether the deposits find enough mountains, and writes and reads it all as JSON.
 * Constructors draw their random states through FreshRandomState, which shares one counter among
 * all records. PostProcess turns region, map size and mountain count into the remaining sizes and
 * the camp strengths, so these must be set first. Loading takes the derived values as they were
 * saved and does not derive them again.
 */
#include "world/generation/MapGeneratorSettings.h"

#include <algorithm>
#include <array>

#include "core/content/GameEntityData.h"
#include "core/content/RegionData.h"
#include "foundation/TypeExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/base/Error.h"
#include "platform/system/DateTime.h"

namespace rz {
namespace {

/// No research leads anywhere near this; a save that claims more is damaged.
constexpr int LARGEST_LOADED_SIZE = 256;
constexpr std::array<std::string_view, 4> STATE_WORD_NAMES{"s0", "s1", "s2", "s3"};

/// Tells apart the records that are made within one millisecond, such as the islands of a new game.
std::uint32_t seedsDrawn = 0;

RandomState FreshRandomState() {
    constexpr std::uint32_t SPREAD = 0x9E3779B9;
    const auto milliseconds = static_cast<std::int64_t>(DateTime::Now().UnixSeconds() * 1000);
    const RandomScope untouched;
    // Unsigned arithmetic may wrap. The first draw adds 0x9E3779B9 to the clock, the second twice
    // that modulo 2^32, which is 0x3C6EF372. As the factor is odd, the added values repeat only
    // after 2^32 draws.
    RandomGenerator::Seed(static_cast<std::int32_t>(static_cast<std::uint32_t>(milliseconds) + ++seedsDrawn * SPREAD));
    return RandomGenerator::State();
}

std::string ToText(RandomState state) {
    JsonWriter writer;
    writer.WriteStartObject();
    for (size_t i = 0; i < state.Words.size(); ++i)
        WritePropertyNameAndValue(writer, STATE_WORD_NAMES[i], state.Words[i]);
    writer.WriteEndObject();
    return writer.Finish();
}

RandomState ReadRandomState(const JsonValue& json, std::string_view name) {
    // ToText stores the state as JSON text inside a JSON string, so that string is parsed once
    // more here.
    const JsonValue words = JsonValue::Parse(RequiredValue<std::string>(json, name));
    RandomState state;
    for (size_t i = 0; i < state.Words.size(); ++i) state.Words[i] = RequiredValue<int>(words, STATE_WORD_NAMES[i]);
    return state;
}

// Stops at the last upgrade, so too high a level gives the top building. A null building stays
// null, and a level of 0 changes nothing.
const GameEntityData* Upgraded(const GameEntityData* building, int levels) {
    for (; levels > 0 && building && building->HasUpgrade(); --levels) building = building->UpgradesTo();
    return building;
}

int StrongestCamp(int enemyMapSize) {
    // For the sizes 12 to 27, two to an entry.
    constexpr std::array STRENGTHS{50, 90, 140, 240, 350, 490, 625, 800};
    constexpr int LAST_LISTED_SIZE = 26;
    // Sizes 12 and 13 give index 0 and strength 50, 26 and 27 give index 7 and 800. Smaller maps
    // are held at index 0.
    const int index = std::max(0, enemyMapSize / 2 - 6);
    if (HasIndex(STRENGTHS, index)) return STRENGTHS[index];
    // The inner division drops its remainder, so strength grows in steps: 28 gives 784 / 676 = 1
    // and 400 * 2 = 800, which holds up to 36, and 37 gives 1369 / 676 = 2 and 1200.
    return 400 * (enemyMapSize * enemyMapSize / (LAST_LISTED_SIZE * LAST_LISTED_SIZE) + 1);
}

}  // namespace

MapGeneratorSettings::MapGeneratorSettings()
    : MapGenerationRandomState(FreshRandomState()), MapRenderingRandomState(FreshRandomState()) {}

MapGeneratorSettings::MapGeneratorSettings(int size) : MapGeneratorSettings() {
    Region = EnumRegion::None;
    // The base values below read MapSize, so it comes first. Size 22 gives 22 / 2 - 5 = 6
    // mountains and 20 / 4 - 2 = 3 rivers.
    MapSize = {size, size};
    MountainCount = MountainBaseValue();
    RiverCount = RiverBaseValue();
    FertilityTypeCount = 0;
    FertilityPool.Clear();
    DepositTypeCount = 0;
    DepositPool.Clear();
    SectorMinimumUnlockedFields = 4;
    PostProcess();
}

MapGeneratorSettings::MapGeneratorSettings(const MapGeneratorSettings& other, bool randomize)
    : MapGeneratorSettings(other) {
    // A plain copy keeps both states, and thus the same island, and draws no seeds.
    if (!randomize) return;
    MapGenerationRandomState = FreshRandomState();
    MapRenderingRandomState = FreshRandomState();
}

void MapGeneratorSettings::RestartSeeds() {
    seedsDrawn = 0;
}

void MapGeneratorSettings::PostProcessSizes() {
    const bool isNorthern = Region == EnumRegion::Northern;
    // Outside the northern region this is half the count, rounded up: 6 mountains give 7 / 2 = 3
    // steps, and 0 still gives 1.
    MountainSize = isNorthern ? MountainCount : std::max(1, (MountainCount + 1) / 2);
    RiverSize = MapSize.x - 8;
    EnemyMapSize = MapSize.x + (isNorthern ? 4 : 0);
}

void MapGeneratorSettings::PostProcess() {
    constexpr int WIDE_ISLAND = 28;
    PostProcessSizes();
    if (MapSize.x >= WIDE_ISLAND) ++SectorSize;
    // Needs the EnemyMapSize that PostProcessSizes has just set. An enemy size of 22 gives 490,
    // and 490 / 5 = 98 as the minimum.
    SectorMaximumUnitStrength = StrongestCamp(EnemyMapSize);
    SectorMinimumUnitStrength = SectorMaximumUnitStrength / 5;
}

const GameEntityData* MapGeneratorSettings::Kontor() const {
    return Upgraded(EnumRegionExtensions::Data(Region)->Kontor, KontorLevel);
}

const GameEntityData* MapGeneratorSettings::Garrison() const {
    return Upgraded(EnumRegionExtensions::Data(Region)->Garrison, KontorLevel);
}

int MapGeneratorSettings::DepositSpots(int typeIndex) const {
    if (DepositTypeCount < 1) return 0;
    // Extras are dealt out evenly and the first types take the rest: 3 extras for 2 types give 1 +
    // 1 + 1 = 3 and 1 + 1 + 0 = 2, together types plus extras.
    return 1 + DepositExtraCount / DepositTypeCount + (typeIndex < DepositExtraCount % DepositTypeCount ? 1 : 0);
}

int MapGeneratorSettings::NeededMountainSpots() const {
    // Pool entries that the region does not offer drop out, and their places count as left to
    // chance. The order of the region's list sets the positions, and so which types get an extra
    // field.
    const auto chosen = WhereF(EnumRegionExtensions::Data(Region)->AvailableDeposits(),
                               [this](const RegionDepositData& entry) { return DepositPool.Contains(entry.Deposit); });
    int spots = 0;
    for (int i = 0; i < DepositTypeCount; ++i) {
        if (!HasIndex(chosen, i) || EnumDepositMethods::IsMiningDeposit(chosen[i].Deposit, Region))
            spots += DepositSpots(i);
    }
    return spots;
}

// The highest values that ProbableMountainSpots reaches for counts up to MaxMountainCount: at size
// 14 a count of 4 gives 3, at size 16 the counts 5 and 6 both give 4.
int MapGeneratorSettings::MaximumProbableMountainSpots() const {
    if (MapSize.x == 12) return 2;
    if (MapSize.x == 14) return 3;
    return MaxMountainCount() - 2;
}

int MapGeneratorSettings::ProbableMountainSpots() const {
    // The nearer the count comes to its limit, the more mountains run into each other and lose their faces.
    const int spare = std::max(0, MaxMountainCount() - MountainCount);
    // At size 22 the limit is 12: counts of 9, 10 and 11 all give 9, and 12 gives 10.
    if (MapSize.x == 12 || spare > 2) return MountainCount;
    const bool losesOne = spare == 2 || (MapSize.x == 14 && spare == 0) || (MapSize.x == 16 && spare == 1);
    return MountainCount - (losesOne ? 1 : 2);
}

bool MapGeneratorSettings::MayBeTooSmallIsland() const {
    return DepositTypeCount >= 1 && NeededMountainSpots() > MaximumProbableMountainSpots();
}

bool MapGeneratorSettings::MayBeTooFewMountains() const {
    // Without deposit types the need is 0, which could still exceed an estimate below zero, such
    // as 0 - 1 for no mountains at size 13. The first test rules that out.
    return DepositTypeCount >= 1 && NeededMountainSpots() > ProbableMountainSpots();
}

void MapGeneratorSettings::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Region", Region);
    WritePropertyNameAndValue(writer, "MapGenerationRandomState", ToText(MapGenerationRandomState));
    WritePropertyNameAndValue(writer, "MapRenderingRandomState", ToText(MapRenderingRandomState));
    WritePropertyNameAndValue(writer, "MapSize", MapSize);
    WritePropertyNameAndValue(writer, "WaterBorderSize", WaterBorderSize);
    WritePropertyNameAndValue(writer, "MountainCount", MountainCount);
    WritePropertyNameAndValue(writer, "MountainSize", MountainSize);
    WritePropertyNameAndValue(writer, "RiverCount", RiverCount);
    WritePropertyNameAndValue(writer, "RiverSize", RiverSize);
    WritePropertyNameAndValue(writer, "FertilityTypeCount", FertilityTypeCount);
    WriteHashSet(writer, "FertilityPool", FertilityPool);
    WritePropertyNameAndValue(writer, "DepositExtraCount", DepositExtraCount);
    WritePropertyNameAndValue(writer, "DepositTypeCount", DepositTypeCount);
    WriteHashSet(writer, "DepositPool", DepositPool);
    WritePropertyNameAndValue(writer, "EnemyMapSize", EnemyMapSize);
    WritePropertyNameAndValue(writer, "SectorSize", SectorSize);
    WritePropertyNameAndValue(writer, "SectorMinimumUnlockedFields", SectorMinimumUnlockedFields);
    WritePropertyNameAndValue(writer, "SectorMinimumUnitStrength", SectorMinimumUnitStrength);
    WritePropertyNameAndValue(writer, "SectorMaximumUnitStrength", SectorMaximumUnitStrength);
    WritePropertyNameAndValue(writer, "KontorLevel", KontorLevel);
    WritePropertyNameAndValue(writer, "ClearForests", ClearForests);
    WritePropertyNameAndValue(writer, "SquareIsland", SquareIsland);
    WritePropertyNameAndValue(writer, "UnlockCorners", UnlockCorners);
    WritePropertyNameAndValue(writer, "SpecialIslandType", SpecialIslandType);
}

// A missing WaterBorderSize keeps the value the object already has, while missing mountain and
// river numbers become 0, not their defaults. MapSize is read before EnemyMapSize, which falls
// back to its width, and SectorSize before the island type, which is inferred from it. A refused
// size throws after the region and both random states have been replaced.
void MapGeneratorSettings::LoadFromJson(const JsonValue& json) {
    Region = AsValueCast(json, "Region", EnumRegion::Normal);
    MapGenerationRandomState = ReadRandomState(json, "MapGenerationRandomState");
    MapRenderingRandomState = ReadRandomState(json, "MapRenderingRandomState");
    MapSize = RequiredValue<Vec2i>(json, "MapSize");
    if (MinValue(MapSize) < 1 || std::max(MapSize.x, MapSize.y) > LARGEST_LOADED_SIZE) {
        throw Error("An island cannot be {} x {} fields large", MapSize.x, MapSize.y);
    }
    WaterBorderSize = AsValue(json, "WaterBorderSize", WaterBorderSize);
    MountainCount = AsValue(json, "MountainCount", 0);
    MountainSize = AsValue(json, "MountainSize", 0);
    RiverCount = AsValue(json, "RiverCount", 0);
    RiverSize = AsValue(json, "RiverSize", 0);
    FertilityTypeCount = RequiredValue<int>(json, "FertilityTypeCount");
    DeserializeHashSet(json, "FertilityPool", FertilityPool);
    DepositExtraCount = RequiredValue<int>(json, "DepositExtraCount");
    DepositTypeCount = RequiredValue<int>(json, "DepositTypeCount");
    DeserializeHashSet(json, "DepositPool", DepositPool);
    EnemyMapSize = AsValue(json, "EnemyMapSize", MapSize.x);
    SectorSize = RequiredValue<int>(json, "SectorSize");
    SectorMinimumUnlockedFields = RequiredValue<int>(json, "SectorMinimumUnlockedFields");
    SectorMinimumUnitStrength = RequiredValue<int>(json, "SectorMinimumUnitStrength");
    SectorMaximumUnitStrength = RequiredValue<int>(json, "SectorMaximumUnitStrength");
    KontorLevel = AsValue(json, "KontorLevel", 0);
    ClearForests = AsValue(json, "ClearForests", false);
    SquareIsland = AsValue(json, "SquareIsland", false);
    UnlockCorners = AsValue(json, "UnlockCorners", false);
    // A save without the key tells a starting island by its small sectors.
    const bool hasSmallSectors = SectorSize == STARTING_SECTOR_SIZE;
    SpecialIslandType =
        AsValueCast(json, "SpecialIslandType",
                    hasSmallSectors ? EnumSpecialIslandType::RegionStarter : EnumSpecialIslandType::None);
}

}  // namespace rz
