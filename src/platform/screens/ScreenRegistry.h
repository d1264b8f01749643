#pragma once

#include <functional>
#include <memory>

#include "platform/base/Strings.h"
#include "platform/screens/ScreenNode.h"
#include "platform/screens/ScreenValue.h"

namespace rz {

class SceneObject;
class ScreenBuilder;

/// What relative identifiers are relative to: a prefix below the nearest list item, or below the root.
struct BindingScope {
    SceneObject* Item = nullptr;
    std::string Prefix;
    /// The scope of the list that `Item` belongs to.
    std::shared_ptr<const BindingScope> Outer;
};

/// An element while its object is being put together.
struct BuildSite {
    const ScreenBuilder& Builder;
    const ScreenNode& Node;
    SceneObject& Object;
    /// Passed on to the children.
    BindingScope Scope;
    /// Cleared by a directive that makes the children itself.
    bool BuildsChildren = true;
};

/// The words of the screen format. It starts with those of the controls; the game adds its own.
struct ScreenRegistry {
    /// Gives the object the components that an element of this kind has.
    using ElementMaker = std::function<void(SceneObject&)>;
    /// Sets something on the object. It may be called again later, with another value.
    using Property = std::function<void(SceneObject&, const ScreenValue&)>;
    /// Acts once, while the element is built.
    using Directive = std::function<void(BuildSite&, const ScreenAttribute&)>;
    /// Adds a component, described by a child element, once the objects around the element exist.
    using PartMaker = std::function<void(BuildSite&, const ScreenNode& part)>;
    using Action = std::function<void()>;
    /// Makes what a button does from the words after the action's name.
    using ActionMaker = std::function<Action(BuildSite&, const std::vector<std::string_view>& arguments)>;

    ScreenRegistry();

    StringMap<ElementMaker> Elements;
    StringMap<Property> Properties;
    /// Applied in this order and before the properties, whatever the order of the attributes.
    std::vector<std::pair<std::string, Directive>> Directives;
    StringMap<PartMaker> Parts;
    StringMap<ActionMaker> Actions;

    /// Is offered every property first, and returns true if it took over the setting of it.
    std::function<bool(BuildSite&, const ScreenAttribute&)> BindProperty;
    /// Runs when a button that has an action is clicked.
    std::function<void(SceneObject& button)> BeforeAction;
};

/// The component of that type, which is added first if the object has none.
template <class T, class Object>
T& Ensure(Object& object) {
    T* component = object.template Find<T>();
    return component ? *component : object.template AddComponent<T>();
}

/// The nearest object of that name: below `from`, else below its parent, and so on. Throws when there is none.
SceneObject& FindNear(SceneObject& from, std::string_view name);

void RegisterLayoutProperties(ScreenRegistry& registry);
void RegisterLookProperties(ScreenRegistry& registry);
void RegisterControlProperties(ScreenRegistry& registry);
void RegisterActions(ScreenRegistry& registry);

}  // namespace rz
