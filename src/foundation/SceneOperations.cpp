/*
 * Lists or clears the direct children of a scene object, and spells out its place in the scene as
 * a path.
 */
#include "foundation/SceneOperations.h"

#include "platform/scene/Scene.h"

namespace rz {

std::vector<SceneObject*> Children(const SceneObject& object) {
    std::vector<SceneObject*> children;
    for (int i = 0; i < object.ChildCount(); ++i) children.push_back(&object.Child(i));
    return children;
}

void ClearChildren(SceneObject& object) {
    for (int i = object.ChildCount() - 1; i >= 0; --i) object.Child(i).DestroyAtEndOfFrame();
}

void ClearChildrenImmediate(SceneObject& object) {
    // Destroying works from a copied list, so the walk does not depend on indices that may shift
    // as children go.
    const std::vector<SceneObject*> children = Children(object);
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

std::string NameWithFullPath(const SceneObject& object) {
    std::string path;
    // Climbs towards the root, putting each name in front; the root adds nothing.
    for (const SceneObject* step = &object; step && step != &Scene::Root(); step = step->Parent()) {
        path.insert(0, "/" + step->Name);
    }
    return path;
}

}  // namespace rz
