#include "economy/walkers/CheerTask.h"

#include "platform/system/RandomGenerator.h"

namespace rz {
namespace {

constexpr int FEWEST_JUMPS = 8;
constexpr int MOST_JUMPS = 11;

}  // namespace

CheerTask::CheerTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition)
    : ActionTask(island, shirtColor, fromCoordinate, toPosition, EnumResource::None, "Cheer", /*onlySideways=*/false,
                 /*randomizeStart=*/false),
      Jumps(RandomGenerator::Range(FEWEST_JUMPS, MOST_JUMPS + 1)) {}

void CheerTask::Init() {
    ActionTask::Init();
    // Up to a stroke early, so that the crowd does not jump as one.
    InitialTimePassed = WalkTime() - RandomGenerator::Value() * ActionDuration;
}

}  // namespace rz
