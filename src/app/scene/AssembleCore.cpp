#include "app/scene/Assembly.h"
#include "core/save/LoadingManager.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

/// Some tens of milliseconds of replay: enough to dwarf the cost of a frame, little enough for the skip button.
constexpr int REPLAYED_EVENTS_PER_FRAME = 100'000;

}  // namespace

void AssembleCore(SceneObject& managers) {
    managers.Require<LoadingManager>().MaxEventsPerFrame = REPLAYED_EVENTS_PER_FRAME;
}

}  // namespace rz
