#pragma once

#include "platform/scene/SceneObject.h"

namespace rz {

/// The one scene tree and its frame.
class Scene {
public:
    /// The living parent of all top-level objects. It is no part of an object's path.
    static SceneObject& Root();

    /// Start steps, frame steps, due routines, the start steps of what those made, end-of-frame routines, and last the
    /// deferred destruction. No exception leaves it.
    static void RunFrame();

    /// Destroys every object, the latest first.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static void Schedule(Component& component);
    static void Doom(SceneObject& object);
    static void RunStartSteps();
    static void RunFrameSteps();
};

}  // namespace rz
