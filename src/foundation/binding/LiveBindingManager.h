#pragma once

#include "foundation/Singleton.h"
#include "foundation/binding/LiveBindingNode.h"

namespace rz {

/// A widget that may hide its own object. Such objects are switched on once, or their widgets would never start.
class IVisibilityBinding {
public:
    virtual bool ControlsVisibility() const = 0;

protected:
    ~IVisibilityBinding() = default;
};

/// Owns the binding tree, and subscribes the widgets to it.
class LiveBindingManager final : public Singleton<LiveBindingManager> {
public:
    using NodePath = std::span<const std::string>;
    using TextHandler = OnLiveBindingHandler<const std::optional<std::string>&>;
    using ChildrenHandler = OnLiveBindingHandler<const LiveBindingNode::ChildList&>;

    LiveBindingNode Root;

    /// The root, or the node below it, created when missing.
    static LiveBindingNode& T() { return Instance()->Root; }
    static LiveBindingNode& T(std::string_view path) { return T().T(path); }
    static LiveBindingNode& T(std::string_view path, std::string_view subpath) { return T().T(path, subpath); }
    static LiveBindingNode& T(NodePath path) { return *Instance()->PathToTreeNode(true, path); }

    LiveBindingNode* PathToTreeNode(bool createIfNotFound, NodePath path);

    // Subscribing creates the node, and tells the new handler at once of the value that the node already holds.
    void RegisterLiveBinding(NodePath path, OnLiveBindingHandler<int> handler);
    void RegisterLiveBinding(NodePath path, OnLiveBindingHandler<bool> handler);
    void RegisterLiveBinding(NodePath path, OnLiveBindingHandler<Color> handler);
    void RegisterLiveBinding(NodePath path, TextHandler handler);
    void RegisterLiveBinding(NodePath path, ChildrenHandler handler);
    void RegisterLiveBindingFloat(NodePath path, OnLiveBindingHandler<float> handler);
    void RegisterLiveBindingSprite(NodePath path, OnLiveBindingHandler<const Sprite*> handler);

    void DeregisterLiveBinding(NodePath path, OnLiveBindingHandler<int> handler);
    void DeregisterLiveBinding(NodePath path, OnLiveBindingHandler<bool> handler);
    void DeregisterLiveBinding(NodePath path, OnLiveBindingHandler<Color> handler);
    void DeregisterLiveBinding(NodePath path, TextHandler handler);
    void DeregisterLiveBinding(NodePath path, ChildrenHandler handler);
    void DeregisterLiveBindingFloat(NodePath path, OnLiveBindingHandler<float> handler);
    void DeregisterLiveBindingSprite(NodePath path, OnLiveBindingHandler<const Sprite*> handler);

    /// Switches on every object of the tree under `top` that carries a visibility binding, parents first.
    static void SetBooleanBindingsToActive(SceneObject& top);

private:
    void OnCreate() override;
};

}  // namespace rz
