#pragma once

namespace rz {

class LiveBindingNode;

/// Something that shows itself in the interface. (Read-only records need not derive from this: the list operations
/// take anything with an `UpdateLiveBindings` member.)
class ILiveBindingObject {
public:
    virtual ~ILiveBindingObject() = default;

    /// Writes values and commands into the node and below it, never into its parent.
    virtual void UpdateLiveBindings(LiveBindingNode& node) = 0;
};

}  // namespace rz
