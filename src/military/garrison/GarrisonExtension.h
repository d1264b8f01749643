#pragma once

#include "core/entities/GameComponent.h"

namespace rz {

/// Raises the cap of every unit slot of its island for as long as it stands.
class GarrisonExtension final : public GameComponent {
public:
    int Space = 0;

    /// The space with the custodians' bonus.
    [[nodiscard]] int FinalSpace() const;

    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;

private:
    /// An ascension changes the custodians while the old islands still stand.
    int _GrantedSpace = 0;
};

}  // namespace rz
