#include "economy/walkers/RoamingTask.h"

#include "economy/walkers/InhabitantManager.h"
#include "platform/system/RandomGenerator.h"

namespace rz {

RoamingTask::RoamingTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2i toCoordinate)
    : ActionTask(island, shirtColor, fromCoordinate, toCoordinate, EnumResource::None, "Idle",
                 /*randomizeStart=*/true) {
    // All strolls are made at one moment; this spreads them over the time until the next.
    StartTimestamp += RandomGenerator::Value() * InhabitantManager::RoamingSpawnInterval;
}

}  // namespace rz
