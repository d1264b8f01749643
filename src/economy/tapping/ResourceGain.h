#pragma once

#include "core/resources/AnyItem.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "platform/base/Geometry.h"

namespace rz {

class LiveBindingNode;

/// A pop-up that tells what the player gained, or gave, at a coordinate.
class ResourceGain final : public ILiveBindingObject {
public:
    ResourceGain(Vec2i coordinate, const AnyItem& item);

    Vec2i Coordinate;
    AnyItem Item;
    /// Real seconds since start-up.
    double SpawnTime;

    bool Expired() const;
    void UpdateLiveBindings(LiveBindingNode& node) override;
};

}  // namespace rz
