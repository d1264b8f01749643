/*
 * Links widgets to the nodes of the binding tree. Registering finds or creates the node,
 * subscribes the handler to the event of its kind and replays the stored value, so a widget that
 * starts late still shows the present state. Deregistering needs the same path and handler, and
 * creates nothing. When the manager itself is created, it switches on the scene's objects with
 * visibility bindings, so that their widgets can start and register.
 */
#include "foundation/binding/LiveBindingManager.h"

#include "platform/scene/Scene.h"

namespace rz {
namespace {

/// The handler gets a copy of the last value, since it may push the next one.
template <class Value, class Last>
void SubscribeAndReplay(Event<Value>& event, OnLiveBindingHandler<Value> handler, Last last) {
    // Subscribed before the replay, so that a value the handler pushes during the replay reaches
    // it too.
    event.Subscribe(handler);
    // A node never written to has nothing to replay, while a stored 0 or false counts as a value.
    // A null sprite looks the same as none and is not replayed.
    if (!last) return;
    // The int, float, bool and colour slots are optionals around the value and get unwrapped. The
    // text handler takes the optional itself and the sprite handler the bare pointer, so those go
    // through whole.
    if constexpr (std::is_same_v<Last, std::optional<Value>>) {
        handler(*last);
    } else {
        handler(last);
    }
}

template <class Value>
void Unsubscribe(LiveBindingNode* node, Event<Value> LiveBindingNode::*event, OnLiveBindingHandler<Value> handler) {
    // Null when the path leads to no node; there is then nothing to leave.
    if (node) (node->*event).Unsubscribe(handler);
}

}  // namespace

void LiveBindingManager::OnCreate() {
    Singleton::OnCreate();
    SetBooleanBindingsToActive(Scene::Root());
}

void LiveBindingManager::SetBooleanBindingsToActive(SceneObject& top) {
    for (const IVisibilityBinding* binding : top.FindAll<IVisibilityBinding>()) {
        // Objects are only switched on here; hiding them is left to the widgets once they run.
        if (binding->ControlsVisibility()) top.SetActive(true);
    }
    for (int i = 0; i < top.ChildCount(); ++i) SetBooleanBindingsToActive(top.Child(i));
}

LiveBindingNode* LiveBindingManager::PathToTreeNode(bool createIfNotFound, NodePath path) {
    // The result can be null only without createIfNotFound, which lets the Register methods
    // dereference it unchecked. An empty path gives the root.
    return Root.ResolvePath(path, createIfNotFound);
}

void LiveBindingManager::RegisterLiveBinding(NodePath path, ChildrenHandler handler) {
    LiveBindingNode& node = *PathToTreeNode(true, path);
    node.ChildrenEvent.Subscribe(handler);
    // Unlike the values, the children are handed over even when there are none yet.
    handler(node.Children());
}

void LiveBindingManager::RegisterLiveBinding(NodePath path, OnLiveBindingHandler<int> handler) {
    LiveBindingNode& node = *PathToTreeNode(true, path);
    SubscribeAndReplay(node.IntEvent, handler, node.LastIntValue);
}

void LiveBindingManager::RegisterLiveBinding(NodePath path, OnLiveBindingHandler<bool> handler) {
    LiveBindingNode& node = *PathToTreeNode(true, path);
    SubscribeAndReplay(node.BoolEvent, handler, node.LastBoolValue);
}

void LiveBindingManager::RegisterLiveBinding(NodePath path, OnLiveBindingHandler<Color> handler) {
    LiveBindingNode& node = *PathToTreeNode(true, path);
    SubscribeAndReplay(node.ColorEvent, handler, node.LastColorValue);
}

void LiveBindingManager::RegisterLiveBinding(NodePath path, TextHandler handler) {
    LiveBindingNode& node = *PathToTreeNode(true, path);
    SubscribeAndReplay(node.StringEvent, handler, node.LastStringValue);
}

void LiveBindingManager::RegisterLiveBindingFloat(NodePath path, OnLiveBindingHandler<float> handler) {
    LiveBindingNode& node = *PathToTreeNode(true, path);
    SubscribeAndReplay(node.FloatEvent, handler, node.LastFloatValue);
}

void LiveBindingManager::RegisterLiveBindingSprite(NodePath path, OnLiveBindingHandler<const Sprite*> handler) {
    LiveBindingNode& node = *PathToTreeNode(true, path);
    SubscribeAndReplay(node.SpriteEvent, handler, node.LastSpriteValue);
}

void LiveBindingManager::DeregisterLiveBinding(NodePath path, ChildrenHandler handler) {
    // Looking up without creating matters here and in the overloads below: a new node would be
    // announced to its parent's subscribers, and a list might build an item for it.
    Unsubscribe(PathToTreeNode(false, path), &LiveBindingNode::ChildrenEvent, handler);
}

void LiveBindingManager::DeregisterLiveBinding(NodePath path, OnLiveBindingHandler<int> handler) {
    Unsubscribe(PathToTreeNode(false, path), &LiveBindingNode::IntEvent, handler);
}

void LiveBindingManager::DeregisterLiveBinding(NodePath path, OnLiveBindingHandler<bool> handler) {
    Unsubscribe(PathToTreeNode(false, path), &LiveBindingNode::BoolEvent, handler);
}

void LiveBindingManager::DeregisterLiveBinding(NodePath path, OnLiveBindingHandler<Color> handler) {
    Unsubscribe(PathToTreeNode(false, path), &LiveBindingNode::ColorEvent, handler);
}

void LiveBindingManager::DeregisterLiveBinding(NodePath path, TextHandler handler) {
    Unsubscribe(PathToTreeNode(false, path), &LiveBindingNode::StringEvent, handler);
}

void LiveBindingManager::DeregisterLiveBindingFloat(NodePath path, OnLiveBindingHandler<float> handler) {
    Unsubscribe(PathToTreeNode(false, path), &LiveBindingNode::FloatEvent, handler);
}

void LiveBindingManager::DeregisterLiveBindingSprite(NodePath path, OnLiveBindingHandler<const Sprite*> handler) {
    Unsubscribe(PathToTreeNode(false, path), &LiveBindingNode::SpriteEvent, handler);
}

}  // namespace rz
