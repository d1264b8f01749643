#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Routine.h"

namespace rz {

class SceneObject;

/// A behaviour on a scene object. Its life: constructed and given its authored values while dormant; `OnCreate`;
/// `OnEnable` and `OnDisable` as often as it is switched; `OnDestroy`; freed at the end of that frame. A component of a
/// template's prototype stays dormant and gets none of the steps.
///
/// An exception from `OnStart`, `OnFrame`, `OnDestroy` or a routine is logged and the frame goes on; one from the other
/// steps reaches whoever made or switched the object.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Not available in the constructor.
    [[nodiscard]] SceneObject& Object() const { return *Owner; }

    [[nodiscard]] bool IsEnabled() const { return Enabled; }
    void SetEnabled(bool enabled);
    /// Created, enabled, and on an object that is switched on together with all its ancestors.
    [[nodiscard]] bool IsInPlay() const { return InPlay; }

    /// Runs the routine up to its first wait. It goes on whether or not the object is switched on, and dies with this
    /// component.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Takes this component off its object at once.
    void DestroyComponent();

protected:
    /// Once, when the object comes to life, even if it is switched off. The object's other components and children
    /// exist, but may not have had their own turn.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, in the first frame in which the component is in play, before its first `OnFrame`.
    virtual void OnStart() {}
    /// Every frame while in play. A component that does not override it costs nothing, so do not call this base.
    virtual void OnFrame() { HasFrameStep = false; }
    virtual void OnDisable() {}
    /// Once, if `OnCreate` ran. Handles to the component expire right after it.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class RoutineScheduler;

    void Create();
    void UpdateInPlay();
    void Retire();

    // The flags as bits and the count first: they fill the room the tracking base leaves at its end, which keeps every
    // component, and with it the state that a building's cycle reads, two words shorter.
    bool Enabled : 1 = true;
    bool Created : 1 = false;
    bool Started : 1 = false;
    bool InPlay : 1 = false;
    bool Retiring : 1 = false;
    bool HasFrameStep : 1 = true;
    bool IsScheduled : 1 = false;
    int RoutineCount = 0;
    SceneObject* Owner = nullptr;
};

}  // namespace rz
