#pragma once

#include "foundation/binding/LiveBindingBase.h"
#include "platform/scene/Template.h"

namespace rz {

/// Makes an item for each numbered child of its node. Items are never destroyed: a surplus one hides itself. The list
/// must be the first widget of its object, and that object holds nothing but the items.
class LiveBindingList final : public LiveBindingBase {
public:
    bool ControlsChildren = true;
    Template ListItemPrefab;
    /// From 1 up, the items go into rows of this many, made from `RowPrefab`.
    int Columns = 0;
    Template RowPrefab;

private:
    void Register(NodePath path) override;
    void Deregister(NodePath path) override;
    void OnChildrenChange(const LiveBindingNode::ChildList& children);
    void OnCreate() override;
    void InstantiateItem(const LiveBindingNode& node, SceneObject& parent);
};

}  // namespace rz
