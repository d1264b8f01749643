/*
 * Sets how long a gatherer works by its animation and plays a sound at the hits of mining, leaving
 * the walk to ActionTask.
 */
#include "economy/walkers/GatherGoodTask.h"

#include "economy/walkers/InhabitantManager.h"

namespace rz {

GatherGoodTask::GatherGoodTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition,
                               EnumResource fetchedGood, std::string_view animation, bool onlySideways)
    : ActionTask(island, shirtColor, fromCoordinate, toPosition, fetchedGood, animation, onlySideways,
                 /*randomizeStart=*/true) {}

float GatherGoodTask::ActionTime() const {
    if (Animation.empty()) return 0;
    // Eleven strokes last about 8.56 seconds and seven last 5, after the cut in
    // StrokesEndingOnHit.
    return StrokesEndingOnHit(Animation == "Mine" ? 11 : 7);
}

void GatherGoodTask::Update() {
    if (Animation == "Mine" && TakeHit())
        InhabitantManager::PlaySound(ToPosition, InhabitantManager::Instance()->MineSound);
    ActionTask::Update();
}

}  // namespace rz
