/*
 * Stamps out scene objects from a shared recipe. Each instance starts as a dormant child that the
 * builder function fills in; `Instantiate` brings it to life only once it is complete and placed.
 */
#include "platform/scene/Template.h"

namespace rz {

Template::Template(std::string name, Builder builder)
    : Recipe(std::make_shared<Shared>(Shared{std::move(name), std::move(builder), nullptr})) {}

SceneObject& Template::Instantiate(SceneObject& parent, Vec2 localPosition) const {
    SceneObject& object = InstantiateDormant(parent);
    // Added to the position the builder set: an authored (10, 5) placed at (1, 2) ends at (11, 7).
    object.LocalPosition += localPosition;
    if (!parent.IsDormant()) object.Create();
    return object;
}

SceneObject& Template::InstantiateDormant(SceneObject& parent) const {
    const Shared& recipe = Required(Recipe.get(), "template");
    SceneObject& object = parent.AddDormantChild(recipe.Name);
    recipe.Build(object);
    return object;
}

SceneObject& Template::Prototype() const {
    Shared& recipe = Required(Recipe.get(), "template");
    if (!recipe.Prototype) {
        auto prototype = std::make_unique<SceneObject>(recipe.Name);
        recipe.Build(*prototype);
        // Stored only after the builder has returned, so one that throws leaves nothing cached.
        recipe.Prototype = std::move(prototype);
    }
    return *recipe.Prototype;
}

}  // namespace rz
