/*
 * Keeps the tree of objects with their components and carries creation, switching and destruction
 * down it. A dormant object holds its components uncreated until `Create` wakes the subtree; from
 * then on `Adopt` creates new ones at once. `ActiveInTree` caches whether an object and all its
 * ancestors are on, so a switch is passed down to refresh it. Destruction retires the whole
 * subtree first and then hands the memory over to be freed when the frame ends.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>

#include "platform/base/Graveyard.h"
#include "platform/scene/Scene.h"

namespace rz {
namespace {

int nextNumber = 1;

/// Steps may add and destroy neighbours, so they are run over a copy of the list. What is destroyed meanwhile stays in
/// memory until the frame ends.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owners) {
    std::vector<T*> items;
    items.reserve(owners.size());
    for (const std::unique_ptr<T>& owner : owners) items.push_back(owner.get());
    return items;
}

template <class T>
void Bury(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found = std::find_if(owners.rbegin(), owners.rend(), [&](auto& owner) { return owner.get() == &item; });
    FreeAtEndOfFrame(std::move(*found));
    // The base of a reverse iterator lies one element behind the one it refers to, hence the step:
    // with the item at index 2, `next(found)` refers to index 1 and its base to index 2.
    owners.erase(std::next(found).base());
}

}  // namespace

SceneObject::SceneObject(std::string name) : Name(std::move(name)), Number(nextNumber++) {}

SceneObject::~SceneObject() {
    ChildObjects.clear();
    // Later components rely on earlier ones.
    while (!OwnComponents.empty()) OwnComponents.pop_back();
}

Affine SceneObject::LocalToWorld() const {
    const Affine local = Affine::Of(LocalPosition, LocalRotation, LocalScale);
    return ParentObject ? ParentObject->LocalToWorld() * local : local;
}

void SceneObject::SetPosition(Vec2 worldPosition) {
    // Children store positions in the parent's space: under an unrotated parent at (10, 0) with
    // scale 2, the world position (14, 0) is stored as (2, 0).
    LocalPosition = ParentObject ? ParentObject->LocalToWorld().Inverse()(worldPosition) : worldPosition;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto found = std::ranges::find_if(ChildObjects, [&](auto& child) { return child->Name == name; });
    return found != ChildObjects.end() ? found->get() : nullptr;
}

// Depth first: a match deep under an earlier child wins over a direct child that comes later.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const std::unique_ptr<SceneObject>& child : ChildObjects) {
        if (child->Name == name) return child.get();
        if (SceneObject* match = child->FindDescendant(name)) return match;
    }
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = AddDormantChild(std::move(name));
    child.Dormant = Dormant;
    return child;
}

SceneObject& SceneObject::AddDormantChild(std::string name) {
    if (!IsAlive()) throw Error("{} was destroyed and cannot take the child {}", Name, name);
    SceneObject& child = *ChildObjects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    child.ParentObject = this;
    child.ActiveInTree = ActiveInTree;
    return child;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw Error("{} was destroyed and cannot take a component", Name);
    Component& adopted = *OwnComponents.emplace_back(std::move(component));
    ++Adoptions;
    // Must precede `Create`, which reads the owner to decide whether the component is in play.
    adopted.Owner = this;
    if (!Dormant) adopted.Create();
    return adopted;
}

void SceneObject::Create() {
    // The whole subtree wakes before the first `OnCreate`, so that `Adopt` creates at once
    // whatever such a step adds in it.
    Awaken();
    for (Component* component : FindAllInTree<Component>()) component->Create();
}

void SceneObject::Awaken() {
    Dormant = false;
    for (const std::unique_ptr<SceneObject>& child : ChildObjects) child->Awaken();
}

void SceneObject::SetActive(bool active) {
    if (active == Active) return;
    Active = active;
    PropagateActive();
}

void SceneObject::PropagateActive() {
    const bool activeInTree = Active && (!ParentObject || ParentObject->ActiveInTree);
    // An unchanged result ends the walk: under an ancestor that is off, switching an object alters
    // nothing below it.
    if (activeInTree == ActiveInTree) return;
    ActiveInTree = activeInTree;
    for (Component* component : Snapshot(OwnComponents)) component->UpdateInPlay();
    for (SceneObject* child : Snapshot(ChildObjects)) child->PropagateActive();
}

void SceneObject::Destroy() {
    if (Retiring) return;
    Retire();
    if (!ParentObject) return;
    Bury(ParentObject->ChildObjects, *this);
    ParentObject = nullptr;
}

void SceneObject::DestroyAtEndOfFrame() {
    Scene::Doom(*this);
}

void SceneObject::Retire() {
    // Set before the steps run, so a `Destroy` call on this object from one of them returns at
    // once.
    Retiring = true;
    for (Component* component : Snapshot(OwnComponents)) component->Retire();
    for (SceneObject* child : Snapshot(ChildObjects)) child->Retire();
    ExpireHandles();
}

void SceneObject::Release(Component& component) {
    Bury(OwnComponents, component);
}

}  // namespace rz
