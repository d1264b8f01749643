/*
 * Gives a stroll between two houses its fixed stay of ten seconds; the walk itself is left to
 * ActionTask.
 */
#pragma once

#include "economy/walkers/ActionTask.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Island;

/// A resident visits another house.
class RoamingTask final : public ActionTask {
public:
    RoamingTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2i toCoordinate);

    float ActionTime() const override { return VISIT_SECONDS; }

private:
    static constexpr float VISIT_SECONDS = 10;
};

}  // namespace rz
