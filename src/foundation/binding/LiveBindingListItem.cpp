/*
 * Switches its object on and off with the flag of its node.
 */
#include "foundation/binding/LiveBindingListItem.h"

namespace rz {

void LiveBindingListItem::Register(NodePath path) {
    // Hidden first, as the subscription replays a flag only if the node has one; placed after it,
    // this would undo a replayed true.
    OnBoolChange(false);
    LiveBindingManager::Instance()->RegisterLiveBinding(
        path, OnLiveBindingHandler<bool>::Bind<&LiveBindingListItem::OnBoolChange>(this));
}

void LiveBindingListItem::Deregister(NodePath path) {
    LiveBindingManager::Instance()->DeregisterLiveBinding(
        path, OnLiveBindingHandler<bool>::Bind<&LiveBindingListItem::OnBoolChange>(this));
}

void LiveBindingListItem::OnBoolChange(bool newValue) {
    Object().SetActive(newValue);
}

}  // namespace rz
