/*
 * Places an enemy camp at the centre of every sector that is not yet conquered and sizes it by the
 * sector's place between the start and the boss. The boss camp uses that progress as it is, while
 * the others have it adjusted for the size of their sector. Ordinary camps are collected with
 * their progress, and once all stand, large islands turn some of them into further boss camps.
 */
#include <algorithm>
#include <cmath>

#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/Sector.h"
#include "economy/research/ResearchManager.h"
#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "meta/difficulty/DifficultyManager.h"
#include "military/camp/EnemyCamp.h"
#include "world/generation/MapGenerator.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

/// On the Isle of Magicians, the camps this near the middle have the full strength and all others the least.
constexpr int MAGICIANS_CORE_RADIUS = 11;
/// Lets a sector's size count even next to the starting area, where the progress is 0.
constexpr float PROGRESS_BIAS = 0.1f;
// The enemy map sizes from which an island has one further boss, and several.
constexpr int SIZE_WITH_SECOND_BOSS = 18;
constexpr int SIZE_WITH_MANY_BOSSES = 28;

// An ordinary camp with its progress after the adjustment for sector size. A null `Camp` means
// that the search found none.
struct PlacedCamp {
    EnemyCamp* Camp = nullptr;
    float Progress = 0;
};

int CampStrength(const MapGeneratorSettings& settings, float progress) {
    const int strength =
        Helper::LerpClamp(settings.SectorMinimumUnitStrength, settings.SectorMaximumUnitStrength, progress);
    // With limits of 4 and 20, a progress of 0.5 gives 12, and a modifier of 1.5 makes that 18.
    // The lower bound keeps a small modifier from rounding a camp down to nothing.
    return std::max(1, (strength * DifficultyManager::Settings()->CampSizeModifier).Round());
}

void RevealIfResearched(const EnemyCamp& bossCamp) {
    if (ResearchManager::Instance()->IsResearched(EnumResearch::DiscoveryRevealBosses))
        bossCamp.GuardedSector()->Reveal();
}

void AddBossNear(float progress, const std::vector<PlacedCamp>& camps, EnumRegion region, int bossSize) {
    // Camps that already have a boss are passed over, so repeated calls spread the bosses over
    // different camps.
    const PlacedCamp nearest = SmallestF(
        camps, [&](const PlacedCamp& placed) { return std::abs(placed.Progress - progress); },
        [](const PlacedCamp& placed) { return !placed.Camp->HasBoss(); });
    // With no camp left to take it, the boss is dropped.
    if (!nearest.Camp) return;
    nearest.Camp->AddBoss(region, bossSize);
    RevealIfResearched(*nearest.Camp);
}

/// A large island also holds the bosses of the smaller sizes.
void AddExtraBosses(const std::vector<PlacedCamp>& camps, const MapGeneratorSettings& settings) {
    constexpr int LARGEST_LESSER_BOSS = 22;
    const int size = settings.EnemyMapSize;
    if (size >= SIZE_WITH_MANY_BOSSES) {
        // Size 28 adds bosses of 24 and 22; size 30 adds 26, 24 and 22.
        for (int bossSize = size - 4; bossSize >= LARGEST_LESSER_BOSS; bossSize -= 2) {
            AddBossNear(RandomGenerator::Value(), camps, settings.Region, bossSize);
        }
    } else if (size >= SIZE_WITH_SECOND_BOSS) {
        // One boss for the camp nearest the halfway point: size 18 gives it 14, and size 27 is
        // capped at 22.
        AddBossNear(0.5f, camps, settings.Region, std::min(size - 4, LARGEST_LESSER_BOSS));
    }
}

}  // namespace

void MapGenerator::GenerateCamps(const Sector& boss) {
    int fieldCount = 0;
    for (const auto& [id, sector] : Island->Sectors) fieldCount += sector->FieldCount();
    // Conquered sectors count towards the average too, though they get no camp.
    const float averageFields = static_cast<float>(fieldCount) / static_cast<float>(Island->Sectors.Count());

    std::vector<PlacedCamp> ordinaryCamps;
    for (const auto& [id, sector] : Island->Sectors) {
        if (sector->IsConquered) continue;
        sector->Center->Clear();
        auto* camp = Island->InstantiateToGrid(SectorCamp, sector->Center->Coordinate)->TryGetComponent<EnemyCamp>();
        if (!camp) continue;
        camp->GuardedSectorID = id;

        const bool isBoss = sector.get() == &boss;
        float progress = ProgressTowardsBoss(*sector);
        if (!isBoss) {
            const float relativeSize = static_cast<float>(sector->FieldCount()) / averageFields;
            // A sector of average size keeps its progress. At progress 0, one of 1.5 times the
            // average gets 0.1 * 1.5 - 0.1 = 0.05, while one of half the average would fall to
            // -0.05 and is clamped to 0.
            progress = Clamp01((progress + PROGRESS_BIAS) * relativeSize - PROGRESS_BIAS);
        }
        camp->GenerateUnits(Island->Region(), Settings().EnemyMapSize, CampStrength(Settings(), progress), isBoss);
        if (isBoss) {
            RevealIfResearched(*camp);
        } else {
            ordinaryCamps.push_back({camp, progress});
        }
    }
    // Runs after the loop so that every ordinary camp can be chosen; the main boss is not in the
    // list.
    AddExtraBosses(ordinaryCamps, Settings());
}

float MapGenerator::ProgressTowardsBoss(const Sector& sector) const {
    if (IsIsleOfMagicians())
        return DistanceManhattan(sector.Center->Coordinate, GridCenter()) <= MAGICIANS_CORE_RADIUS ? 1 : 0;
    // A sector at distance 1 from the start counts as 0, and so does one without a known distance.
    const int fromStart = sector.SectorDistanceToStart.value_or(1) - 1;
    const int toBoss = sector.SectorDistanceToBoss.value_or(0);
    // Distances of 3 to the start and 2 to the boss give 2 / (2 + 2) = 0.5. The lower bound of 1
    // prevents a division by zero when both parts are 0.
    return static_cast<float>(fromStart) / static_cast<float>(std::max(1, toBoss + fromStart));
}

}  // namespace rz
