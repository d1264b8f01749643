#pragma once

#include "economy/tapping/TapYield.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "platform/base/Geometry.h"

namespace rz {

class GridField;
class LiveBindingNode;

/// The tap damage done to one coordinate, shown as a progress bar.
class DamagedField final : public ILiveBindingObject {
public:
    /// `field` is null on the open sea beyond the grid.
    DamagedField(Vec2i coordinate, GridField* field, bool splash);

    Vec2i Coordinate;
    GridField* Field;
    int LastTappedTick = 0;
    int CurrentDamage = 0;
    /// Started by a tap on a neighbour.
    bool Splash;
    TapYield FieldData;

    /// Gains a yield for each threshold passed; what is left over counts towards the next.
    void Damage(int amount);
    bool Expired() const;
    void UpdateLiveBindings(LiveBindingNode& node) override;
};

}  // namespace rz
