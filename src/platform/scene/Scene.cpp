/*
 * Drives the components of one object tree through lists of handles. A component that comes into
 * play is queued in `starting`, or in `stepping` if it has started before; the start pass moves it
 * from the first to the second, and the frame pass drops it once it is out of play or has no frame
 * step. `IsScheduled` keeps it from being queued twice.
 */
#include "platform/scene/Scene.h"

#include <utility>

#include "platform/base/Graveyard.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/system/Log.h"

namespace rz {
namespace {

std::vector<Handle<Component>> starting;
std::vector<Handle<Component>> stepping;
std::vector<Handle<SceneObject>> doomed;

}  // namespace

SceneObject& Scene::Root() {
    // Never freed: at exit the statics that components use may be gone already.
    static SceneObject* const root = [] {
        auto* object = new SceneObject("");
        object->Create();
        return object;
    }();
    return *root;
}

void Scene::RunFrame() {
    RunStartSteps();
    RunFrameSteps();
    RoutineScheduler::ResumeDue();
    // What frame steps and routines brought into play starts now, but has its first frame step in
    // the next frame.
    RunStartSteps();
    RoutineScheduler::ResumeEndOfFrame();
    // The list is emptied first, so an object doomed during this loop waits for the next frame.
    for (SceneObject* object : std::exchange(doomed, {})) {
        if (object) object->Destroy();
    }
    EmptyGraveyard();
}

void Scene::Clear() {
    while (Root().ChildCount() > 0) Root().Child(Root().ChildCount() - 1).Destroy();
    starting.clear();
    stepping.clear();
    doomed.clear();
    EmptyGraveyard();
}

void Scene::Schedule(Component& component) {
    if (component.IsScheduled || (component.Started && !component.HasFrameStep)) return;
    component.IsScheduled = true;
    (component.Started ? stepping : starting).emplace_back(&component);
}

void Scene::Doom(SceneObject& object) {
    doomed.emplace_back(&object);
}

void Scene::RunStartSteps() {
    // A start step may bring further components into play; they start in the same pass.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (!component) continue;
        component->IsScheduled = component->InPlay;
        if (!component->InPlay) continue;
        component->Started = true;
        stepping.emplace_back(component);
        Log::Guard([component] { component->OnStart(); });
    }
    starting.clear();
}

void Scene::RunFrameSteps() {
    // Components queued during the pass land behind this count and are first stepped in the next
    // frame.
    const size_t count = stepping.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = stepping[i];
        if (component && component->InPlay) Log::Guard([component] { component->OnFrame(); });
    }
    std::erase_if(stepping, [](Component* component) {
        if (!component) return true;
        // The base `OnFrame` clears `HasFrameStep`, so a component without an override leaves the
        // list after one call.
        component->IsScheduled = component->InPlay && component->HasFrameStep;
        return !component->IsScheduled;
    });
}

}  // namespace rz
