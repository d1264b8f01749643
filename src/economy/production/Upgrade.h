#pragma once

#include <string>

#include "core/entities/GameComponent.h"

namespace rz {

class FieldPanelHandler;
class GameEntityData;

/// Lets the player replace the building by a better one, for that one's full price.
class Upgrade final : public GameComponent {
public:
    const rz::GameEntityData* UpgradesTo = nullptr;
    /// A key of the table "Buildings".
    std::string UpgradeText;

    bool HasUpgrade() const { return UpgradesTo != nullptr; }
    bool CanUpgrade() const;
    /// Destroys this component along with the old building.
    void ExecuteUpgrade();
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler);
};

}  // namespace rz
