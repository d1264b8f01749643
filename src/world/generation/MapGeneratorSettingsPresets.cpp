// The islands that the player does not shape: the first of each region, and the special ones.

#include "meta/ascension/AscensionManager.h"
#include "platform/system/Log.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

using Settings = MapGeneratorSettings;
using enum EnumFertility;

constexpr int GIFTED_KONTOR_LEVEL = 3;
// Added to both sides of the map: 22 becomes 28, and the 12 of an unlucky start becomes 18.
constexpr Vec2i BETTER_ISLAND_GROWTH{6, 6};

void SetMountains(Settings& settings, int count, int size) {
    settings.MountainCount = count;
    settings.MountainSize = size;
}

void SetRivers(Settings& settings, int count, int size) {
    settings.RiverCount = count;
    settings.RiverSize = size;
}

void SetFertilities(Settings& settings, HashSet<EnumFertility> pool) {
    // Counted before the pool is moved away. As the count equals the pool's size, no place is left
    // to chance.
    settings.FertilityTypeCount = pool.Count();
    settings.FertilityPool = std::move(pool);
}

// The extra fields come on top of one for each type: 2 types with 3 extras make 5 fields, which
// DepositSpots splits into 3 and 2.
void SetDeposits(Settings& settings, HashSet<EnumDeposit> pool, int extraFields) {
    settings.DepositExtraCount = extraFields;
    settings.DepositTypeCount = pool.Count();
    settings.DepositPool = std::move(pool);
}

// Sets by hand what PostProcess would derive, because no preset calls it. Calling it afterwards
// would replace these values and enlarge the sectors of maps from 28 fields on.
void SetEnemies(Settings& settings, int enemyMapSize, int weakestCamp, int strongestCamp) {
    settings.EnemyMapSize = enemyMapSize;
    settings.SectorMinimumUnitStrength = weakestCamp;
    settings.SectorMaximumUnitStrength = strongestCamp;
}

/// The Normal island is what a record describes by default.
void ApplyRegion(Settings& settings) {
    if (settings.Region == EnumRegion::Southern) {
        SetMountains(settings, 0, 0);
        SetRivers(settings, 3, 10);
        SetFertilities(settings, {Tea, SugarCane});
        SetDeposits(settings, {}, 0);
        SetEnemies(settings, 14, 24, 120);
    } else if (settings.Region == EnumRegion::Northern) {
        settings.MapSize = {16, 16};
        SetMountains(settings, 3, 2);
        SetRivers(settings, 3, 8);
        SetFertilities(settings, {});
        SetDeposits(settings, {EnumDeposit::Coal, EnumDeposit::Halite}, 3);
        SetEnemies(settings, 20, 60, 300);
        settings.SectorMinimumUnlockedFields = 4;
    }
}

// Leaves the northern region as it is. Camp strengths stay as ApplyRegion set them.
void MakeBetter(Settings& settings) {
    if (settings.Region == EnumRegion::Normal) {
        settings.MapSize += BETTER_ISLAND_GROWTH;
        SetMountains(settings, 20, 1);
        settings.RiverSize = 10;
        SetFertilities(settings, {Apples, Wheat, Hops, Honey});
        SetDeposits(settings, {EnumDeposit::Copper, EnumDeposit::Coal}, 2);
    } else if (settings.Region == EnumRegion::Southern) {
        settings.MapSize += BETTER_ISLAND_GROWTH;
        settings.RiverSize = 15;
    }
}

void MakeHuge(Settings& settings, bool isBetter) {
    // Doubles whatever size came before: 22 becomes 44, or 56 after the growth to 28.
    settings.MapSize = settings.MapSize * 2;
    if (settings.Region == EnumRegion::Northern) {
        SetMountains(settings, isBetter ? 160 : 120, 1);
        SetRivers(settings, settings.RiverCount + 2, settings.RiverSize * 2);
        SetDeposits(settings, {EnumDeposit::Coal, EnumDeposit::Halite, EnumDeposit::SpermWhale, EnumDeposit::Zinc}, 16);
        return;
    }
    SetMountains(settings, isBetter ? 320 : 240, 1);
    SetRivers(settings, settings.RiverCount + 2, 20);
    if (settings.Region == EnumRegion::Normal) {
        SetFertilities(settings, {Apples, Wheat, Hops, Honey});
        // Three types with 11 extra fields get 5, 5 and 4 fields; with 13 they get 6, 5 and 5.
        SetDeposits(settings, {EnumDeposit::Copper, EnumDeposit::Coal, EnumDeposit::Iron}, isBetter ? 13 : 11);
    } else {
        SetFertilities(settings, {Tea, SugarCane, Coffee, Tobacco});
        SetDeposits(settings, {EnumDeposit::Copper, EnumDeposit::Coal, EnumDeposit::Clay, EnumDeposit::Gemstone}, 11);
    }
}

/// Without mountains only the deposits of open ground and the sea are left.
void MakeBarren(Settings& settings, bool isHuge) {
    SetMountains(settings, 0, 0);
    SetRivers(settings, 0, 0);
    if (settings.Region == EnumRegion::Northern && isHuge) {
        SetDeposits(settings, {EnumDeposit::Coal, EnumDeposit::SpermWhale}, 8);
    } else if (settings.Region == EnumRegion::Northern) {
        SetDeposits(settings, {EnumDeposit::Coal}, 2);
    } else if (settings.Region == EnumRegion::Southern && isHuge) {
        SetDeposits(settings, {EnumDeposit::Clay}, 3);
    } else {
        SetDeposits(settings, {}, 0);
    }
}

}  // namespace

MapGeneratorSettings::MapGeneratorSettings(EnumRegion region) : MapGeneratorSettings() {
    Region = region;
    SectorSize = STARTING_SECTOR_SIZE;
    SpecialIslandType = EnumSpecialIslandType::RegionStarter;
    if (AscensionManager::Has(EnumCustodian::StartResources)) KontorLevel = GIFTED_KONTOR_LEVEL;
    // Region, sector size and island type are set by now, so an unknown region keeps them along
    // with the default numbers.
    if (region != EnumRegion::Normal && region != EnumRegion::Southern && region != EnumRegion::Northern) {
        Log::Error("No default settings for region {0}", EnumName(region));
        return;
    }
    ApplyRegion(*this);

    const bool isUnlucky = AscensionManager::Has(EnumChallenge::UnluckyFellow);
    const bool isBetter = AscensionManager::Has(EnumCustodian::BetterStartingIsland);
    const bool isHuge = AscensionManager::Has(EnumCustodian::HugeStartingIslands);
    // The order matters: ApplyRegion may set the size, so the 12 comes after it, but before growth
    // and doubling. All three together give (12 + 6) * 2 = 36.
    if (isUnlucky) MapSize = {12, 12};
    if (isBetter) MakeBetter(*this);
    if (isHuge) MakeHuge(*this, isBetter);
    if (isUnlucky) MakeBarren(*this, isHuge);
}

MapGeneratorSettings::MapGeneratorSettings(EnumSpecialIslandType specialIslandType) : MapGeneratorSettings() {
    SectorSize = STARTING_SECTOR_SIZE;
    SpecialIslandType = specialIslandType;
    if (specialIslandType != EnumSpecialIslandType::IsleOfMagicians) {
        Log::Error("No default settings for special island {0}", EnumName(specialIslandType));
        return;
    }
    // Both custodians are needed here, while the first island of a region gets its level from
    // StartResources alone.
    if (AscensionManager::Has(EnumCustodian::StartResources) &&
        AscensionManager::Has(EnumCustodian::StarterIsleOfMagicians)) {
        KontorLevel = GIFTED_KONTOR_LEVEL;
    }
    Region = EnumRegion::HighSeas;
    MapSize = {40, 40};
    SetMountains(*this, 265, 1);
    SetRivers(*this, 4, 20);
    // Not done through SetFertilities, which would make the count 1: with one pool entry for two
    // places, chance fills the second.
    FertilityTypeCount = 2;
    FertilityPool = {Potatoes};
    SetDeposits(*this, {}, 0);
    // The camps follow size 22, not the 40 of the map; 490 is also what StrongestCamp gives for
    // 22.
    SetEnemies(*this, 22, 60, 490);
    SectorMinimumUnlockedFields = 2;
}

}  // namespace rz
