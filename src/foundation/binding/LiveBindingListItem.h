#pragma once

#include "foundation/binding/LiveBindingBase.h"

namespace rz {

/// Shows a list's item while the list is long enough to hold it. It must be the first widget of the item.
class LiveBindingListItem final : public LiveBindingBase {
private:
    void Register(NodePath path) override;
    void Deregister(NodePath path) override;
    void OnBoolChange(bool newValue);
};

}  // namespace rz
