#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace rz {

std::vector<SceneObject*> Children(const SceneObject& object);

/// The children go at the end of the frame, the last one first.
void ClearChildren(SceneObject& object);
void ClearChildrenImmediate(SceneObject& object);

template <class T>
bool HasComponent(const SceneObject& object) {
    return object.Find<T>() != nullptr;
}

/// "/Canvas/Panel/Button"
std::string NameWithFullPath(const SceneObject& object);

}  // namespace rz
