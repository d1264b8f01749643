#pragma once

#include "core/resources/EnumResource.h"
#include "economy/walkers/ActionTask.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Island;

/// A porter fetches a good from another building.
class TransportGoodTask final : public ActionTask {
public:
    TransportGoodTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2i toCoordinate, EnumResource good)
        : ActionTask(island, shirtColor, fromCoordinate, toCoordinate, good, {}, /*randomizeStart=*/true) {}
};

}  // namespace rz
