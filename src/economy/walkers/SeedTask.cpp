/*
 * Keeps a spot in its seeding look until the walker turns back, and delays the departure while a
 * harvest is still playing.
 */
#include "economy/walkers/SeedTask.h"

#include <algorithm>
#include <utility>

#include "core/clock/GameTimeManager.h"
#include "economy/production/Resource.h"
#include "economy/walkers/InhabitantManager.h"

namespace rz {
namespace {

/// Seconds between the end of a harvest and the arrival of the seeder.
constexpr float PAUSE_AFTER_HARVEST = 6;

}  // namespace

SeedTask::SeedTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition, int spotIndex)
    : SpotTask(island, shirtColor, fromCoordinate, toPosition, EnumResource::None, "Interact", spotIndex,
               /*randomizeStart=*/true) {
    if (IsOnActiveIsland()) SetSpotSeeding(true);
}

void SeedTask::Init() {
    SpotTask::Init();
    const Resource* spot = FindSpot();
    if (!spot || !spot->InHarvestingAnimation()) return;
    // If the harvest ends at 100 and the walk takes 10, departure is 96 and arrival 106. At 90 the
    // start moves 6 seconds later; a departure already past moves nothing.
    const double departure = spot->HarvestingAnimationFinishedAt() + PAUSE_AFTER_HARVEST - WalkTime();
    StartTimestamp += std::max(0.0, departure - GameTimeManager::CurrentSeconds());
}

void SeedTask::Update() {
    // Reads the flag before SetSpotSeeding clears it, so the sound plays once at the turn.
    if (SpotIsSeeding && IsOnWayBack()) InhabitantManager::Instance()->PlaySeedSound(ToPosition);
    SetSpotSeeding(!IsOnWayBack());
    SpotTask::Update();
}

void SeedTask::SetSpotSeeding(bool seeding) {
    if (std::exchange(SpotIsSeeding, seeding) == seeding) return;
    if (Resource* spot = FindSpot()) spot->SetInSeedingAnimation(seeding);
}

}  // namespace rz
