/*
 * Marks a spot as under harvest until the worker starts back, and plays a sound, and for felling
 * an animation of the spot, at the hits in between.
 */
#include "economy/walkers/HarvestTask.h"

#include "economy/production/Resource.h"
#include "economy/walkers/InhabitantManager.h"

namespace rz {

HarvestTask::HarvestTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition,
                         EnumResource fetchedGood, std::string_view animation, int spotIndex)
    : SpotTask(island, shirtColor, fromCoordinate, toPosition, fetchedGood, animation, spotIndex,
               /*randomizeStart=*/false) {
    if (IsOnActiveIsland()) SetSpotHarvesting(true);
}

const SoundClip* HarvestTask::HarvestAnimationToSound(std::string_view animation) {
    const InhabitantManager& walkers = *InhabitantManager::Instance();
    if (animation == "Chop") return walkers.ChopSound;
    return animation == "Harvest" ? walkers.ScytheSound : walkers.PluckSound;
}

float HarvestTask::ActionTime() const {
    // Four strokes last about 2.33 seconds and seven last 5.
    return StrokesEndingOnHit(Animation == "Harvest" ? 4 : 7);
}

void HarvestTask::Update() {
    SetSpotHarvesting(!IsOnWayBack());
    if (TakeHit()) {
        InhabitantManager::PlaySound(ToPosition, Sound());
        // FindSpot can give null; the sound and the walk then go on without the spot.
        Resource* spot = FindSpot();
        if (spot && Animation == "Chop") spot->Animate("Harvested");
    }
    SpotTask::Update();
}

void HarvestTask::SetSpotHarvesting(bool harvesting) {
    // Makes repeated calls cheap, and lets Release clear only a mark that this task has set.
    if (harvesting == SpotIsHarvesting) return;
    if (Resource* spot = FindSpot()) {
        spot->SetInHarvestingAnimation(harvesting, TimeToWayBack());
        // Changed only when a spot was found, so that a later Update tries again.
        SpotIsHarvesting = harvesting;
    }
}

}  // namespace rz
