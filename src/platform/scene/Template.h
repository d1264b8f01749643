#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

namespace rz {

/// The recipe of a scene object: a function that gives a dormant object its components and children. Copies share it.
class Template {
public:
    using Builder = std::function<void(SceneObject&)>;

    /// No template.
    Template() = default;
    Template(std::string name, Builder builder);

    explicit operator bool() const { return Recipe != nullptr; }

    /// A new last child of `parent`, alive if the parent is.
    SceneObject& Instantiate(SceneObject& parent, Vec2 localPosition = {}) const;
    /// The same, left dormant so that the caller can adjust it before `Create`.
    SceneObject& InstantiateDormant(SceneObject& parent) const;

    /// One shared instance outside the scene that never comes to life, for reading the authored values.
    [[nodiscard]] SceneObject& Prototype() const;

private:
    struct Shared {
        std::string Name;
        Builder Build;
        std::unique_ptr<SceneObject> Prototype;
    };

    std::shared_ptr<Shared> Recipe;
};

}  // namespace rz
