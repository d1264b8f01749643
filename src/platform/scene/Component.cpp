/*
 * Moves a component through its life by flags: creation, switching and retirement each set their
 * own and leave it to `UpdateInPlay` to run a step when the combined result changes.
 */
#include "platform/scene/Component.h"

#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Log.h"

namespace rz {

Component::~Component() {
    StopRoutines();
}

void Component::SetEnabled(bool enabled) {
    Enabled = enabled;
    UpdateInPlay();
}

void Component::StartRoutine(Routine routine) {
    if (IsAlive()) RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (RoutineCount > 0) RoutineScheduler::Stop(*this);
}

void Component::DestroyComponent() {
    if (Retiring) return;
    Retire();
    Owner->Release(*this);
}

void Component::Create() {
    if (Created || Retiring) return;
    Created = true;
    OnCreate();
    UpdateInPlay();
}

void Component::UpdateInPlay() {
    const bool inPlay = Created && Enabled && !Retiring && Owner->IsActiveInTree();
    if (inPlay == InPlay) return;
    // Stored before the step runs, so a step that calls `SetEnabled` is compared with the new
    // state.
    InPlay = inPlay;
    if (inPlay) {
        Scene::Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Retire() {
    if (Retiring) return;
    // Comes first, so that `UpdateInPlay` finds the component out of play and runs `OnDisable` if
    // it was in.
    Retiring = true;
    Log::Guard([this] { UpdateInPlay(); });
    StopRoutines();
    if (Created) Log::Guard([this] { OnDestroy(); });
    StopRoutines();
    ExpireHandles();
}

}  // namespace rz
