#pragma once

#include <vector>

#include "core/entities/GameComponent.h"
#include "core/resources/ResourceItem.h"

namespace rz {

class ResourceStorage;

/// Raises the caps of the island storage while its building stands. Moving the building leaves them untouched.
class StorageExtension : public GameComponent {
public:
    /// Authored: extends the global storage instead.
    bool GlobalStorage = false;
    /// Authored: the room added per resource, where `None` means every slot.
    std::vector<ResourceItem> Space;

    [[nodiscard]] ResourceStorage* TargetStorage() const;

    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;

private:
    void ChangeCaps(int factor);

    /// The custodians can change while the building stands; removal takes back what placement gave.
    int AppliedFactor = 0;
};

}  // namespace rz
