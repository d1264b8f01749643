#pragma once

#include "foundation/Singleton.h"
#include "foundation/binding/ILiveBindingObject.h"

namespace rz {

class ShipData;
class Shipyard;
struct SoundClip;

/// The dialog in which the player picks a ship type and orders it from a shipyard.
class ShipyardManager final : public Singleton<ShipyardManager>, public ILiveBindingObject {
public:
    const SoundClip* BuildSound = nullptr;
    Handle<Shipyard> SelectedShipyard;
    /// The picked type; it is kept from one opening to the next.
    const ShipData* SelectedShip = nullptr;

    void SelectShipyard(Shipyard* shipyard);
    /// The shipyard offers the picked type, and its price can be paid.
    [[nodiscard]] bool CanBuild() const;
    /// Pays the price. The shipyard draws the materials later, as it builds.
    void BuildShip(const ShipData* shipData);
    void PlayBuild() const;

    void UpdateLiveBindings(LiveBindingNode& node) override;

private:
    [[nodiscard]] bool IsPickOffered() const;
};

}  // namespace rz
