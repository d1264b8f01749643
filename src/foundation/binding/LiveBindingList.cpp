/*
 * Builds the objects for the children of a list node. The node hands over its whole child list on
 * Register and again for each new child, and OnChildrenChange adds just the items still missing,
 * judged by counting the objects already there. Position i in the scene thus belongs to child i,
 * so nothing may remove or reorder the items.
 */
#include "foundation/binding/LiveBindingList.h"

#include "foundation/SceneOperations.h"

namespace rz {

void LiveBindingList::OnCreate() {
    // Objects already placed here would count as finished items, and the first nodes would get
    // none.
    ClearChildrenImmediate(Object());
}

void LiveBindingList::Register(NodePath path) {
    LiveBindingManager::Instance()->RegisterLiveBinding(
        path, OnLiveBindingHandler<const LiveBindingNode::ChildList&>::Bind<&LiveBindingList::OnChildrenChange>(this));
}

void LiveBindingList::Deregister(NodePath path) {
    LiveBindingManager::Instance()->DeregisterLiveBinding(
        path, OnLiveBindingHandler<const LiveBindingNode::ChildList&>::Bind<&LiveBindingList::OnChildrenChange>(this));
}

void LiveBindingList::OnChildrenChange(const LiveBindingNode::ChildList& children) {
    if (!ControlsChildren || !ListItemPrefab) return;
    for (int i = 0; i < std::ssize(children); ++i) {
        const LiveBindingNode& child = *children[static_cast<size_t>(i)];
        // Without columns the items sit directly below the object; this branch also keeps a zero
        // out of the divisions below.
        if (Columns < 1) {
            if (Object().ChildCount() <= i) InstantiateItem(child, Object());
            continue;
        }
        // With 3 columns, child 7 goes to row 2, cell 1, both counted from 0. A new row is emptied
        // so that its cell count starts at zero.
        if (Object().ChildCount() <= i / Columns) ClearChildrenImmediate(RowPrefab.Instantiate(Object()));
        SceneObject& row = Object().Child(i / Columns);
        if (row.ChildCount() <= i % Columns) InstantiateItem(child, row);
    }
}

void LiveBindingList::InstantiateItem(const LiveBindingNode& node, SceneObject& parent) {
    // The item stays dormant until Create, so that its widgets start with their final identifier
    // and parent.
    SceneObject& item = ListItemPrefab.InstantiateDormant(parent);
    for (LiveBindingBase* widget : item.FindAll<LiveBindingBase>()) {
        if (!widget->Identifier.empty() && !widget->IsRelative()) continue;
        // For node 3, .Name becomes .3.Name and an empty identifier becomes .3, with the list's
        // object as parent.
        widget->Identifier = "." + node.Identifier + widget->Identifier;
        widget->Parent = &Object();
    }
    LiveBindingManager::SetBooleanBindingsToActive(item);
    item.Create();
}

}  // namespace rz
