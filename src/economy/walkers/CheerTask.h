#pragma once

#include "economy/walkers/ActionTask.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Island;

/// One of the crowd at a palace's opening: appears almost at its place, cheers, and walks into the palace.
class CheerTask final : public ActionTask {
public:
    CheerTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition);

    int Jumps;

    float ActionTime() const override { return static_cast<float>(Jumps) * ActionDuration; }
    Vec2 ActionDirection() const override { return {0, -1}; }
    void Init() override;
};

}  // namespace rz
