#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Handle.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Component.h"

namespace rz {

/// A named node of the scene tree, which owns its components and its children.
///
/// An object is dormant until `Create`: it can be put together and read, but none of its components' steps run. What is
/// added to an object that is alive is created at once.
class SceneObject final : public Tracked {
public:
    /// A dormant object outside the scene.
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string Name;
    Vec2 LocalPosition;
    Vec2 LocalScale{1, 1};
    /// Degrees, counter-clockwise.
    float LocalRotation = 0;

    /// Distinct for every object of a run.
    [[nodiscard]] int Id() const { return Number; }

    [[nodiscard]] Affine LocalToWorld() const;
    [[nodiscard]] Vec2 Position() const { return LocalToWorld().Origin; }
    void SetPosition(Vec2 worldPosition);

    [[nodiscard]] SceneObject* Parent() const { return ParentObject; }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(ChildObjects.size()); }
    [[nodiscard]] SceneObject& Child(int index) const { return *ChildObjects.at(static_cast<size_t>(index)); }
    /// The first direct child of that name.
    [[nodiscard]] SceneObject* FindChild(std::string_view name) const;
    /// The first object of that name below this one, depth first.
    [[nodiscard]] SceneObject* FindDescendant(std::string_view name) const;

    /// A new last child, alive if this object is.
    SceneObject& AddChild(std::string name);
    /// A new last child that waits for its own `Create`.
    SceneObject& AddDormantChild(std::string name);

    /// Brings this object and those below it to life: component by component, parents before children.
    void Create();
    [[nodiscard]] bool IsDormant() const { return Dormant; }

    /// Runs the destruction steps here and below and leaves the tree at once. The memory lasts until the frame ends.
    void Destroy();
    void DestroyAtEndOfFrame();

    /// The object's own switch.
    [[nodiscard]] bool IsActive() const { return Active; }
    /// Switched on together with all its ancestors.
    [[nodiscard]] bool IsActiveInTree() const { return ActiveInTree; }
    void SetActive(bool active);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Adopt(std::unique_ptr<Component> component);
    /// Counts the components that any object has taken, so that a search that found nothing is known to still hold
    /// while the count stands.
    [[nodiscard]] static std::uint64_t AdoptionCount() { return Adoptions; }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return OwnComponents; }

    /// The first component that is a `T` or derives from it.
    template <class T>
    [[nodiscard]] T* Find() const {
        for (const std::unique_ptr<Component>& component : OwnComponents) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// As `Find`, where having none is an error.
    template <class T>
    [[nodiscard]] T& Require() const {
        if (T* match = Find<T>()) return *match;
        throw Error("{} has no {}", Name, TypeName(typeid(T)));
    }

    template <class T>
    [[nodiscard]] std::vector<T*> FindAll() const {
        std::vector<T*> matches;
        Collect(matches, false);
        return matches;
    }

    /// Here or below, depth first, switched on or not.
    template <class T>
    [[nodiscard]] T* FindInTree() const {
        if (T* match = Find<T>()) return match;
        for (const std::unique_ptr<SceneObject>& child : ChildObjects) {
            if (T* match = child->FindInTree<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] std::vector<T*> FindAllInTree() const {
        std::vector<T*> matches;
        Collect(matches, true);
        return matches;
    }

    /// Here or on the nearest ancestor that has one.
    template <class T>
    [[nodiscard]] T* FindUpwards() const {
        if (T* match = Find<T>()) return match;
        return ParentObject ? ParentObject->FindUpwards<T>() : nullptr;
    }

private:
    friend class Component;

    template <class T>
    void Collect(std::vector<T*>& matches, bool descend) const {
        for (const std::unique_ptr<Component>& component : OwnComponents) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        if (!descend) return;
        for (const std::unique_ptr<SceneObject>& child : ChildObjects) child->Collect(matches, true);
    }

    void Awaken();
    void PropagateActive();
    void Retire();
    void Release(Component& component);

    SceneObject* ParentObject = nullptr;
    std::vector<std::unique_ptr<Component>> OwnComponents;
    std::vector<std::unique_ptr<SceneObject>> ChildObjects;
    int Number;
    bool Active = true;
    bool ActiveInTree = true;
    bool Dormant = true;
    static inline std::uint64_t Adoptions = 0;
    bool Retiring = false;
};

}  // namespace rz
