#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/binding/LiveBindingManager.h"
#include "platform/scene/Component.h"

namespace rz {

/// A widget: it ties the controls of its object to one node of the binding tree. It registers once, at its start step,
/// and from then on receives the node's values even while its object is switched off.
class LiveBindingBase : public Component {
public:
    using NodePath = LiveBindingManager::NodePath;

    /// Identifiers joined by dots, from the root; or from the parent binding if it begins with a dot.
    std::string Identifier;
    /// The object whose first widget is the parent binding.
    Handle<SceneObject> Parent;

    [[nodiscard]] LiveBindingBase* ParentComponent() const;
    [[nodiscard]] bool IsIdentifierRelative() const { return Identifier.starts_with('.'); }
    [[nodiscard]] std::string AbsoluteIdentifier() const;
    /// Whether the chain of parent bindings ends without reaching an absolute identifier.
    [[nodiscard]] bool IsRelative() const { return AbsoluteIdentifier().starts_with('.'); }
    [[nodiscard]] std::vector<std::string> Path() const;

    [[nodiscard]] bool IsRegistered() const { return _RegisteredPath && LiveBindingManager::Instance(); }
    /// Empty until the widget has registered.
    [[nodiscard]] NodePath RegisteredPath() const { return _RegisteredPath ? NodePath(*_RegisteredPath) : NodePath(); }
    [[nodiscard]] std::string RegisteredPathText() const;

protected:
    virtual void Register(NodePath path) = 0;
    virtual void Deregister(NodePath path) = 0;

    void OnStart() override;
    void OnDestroy() override;

    /// The control of the widget's own object, if a flag asks for it.
    template <class Control>
    [[nodiscard]] Control* FindIf(bool isWanted) const {
        return isWanted ? Object().Find<Control>() : nullptr;
    }

private:
    std::optional<std::vector<std::string>> _RegisteredPath;
};

}  // namespace rz
