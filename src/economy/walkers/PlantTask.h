#pragma once

#include "economy/walkers/SpotTask.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Island;

/// A worker plants a new spot, which is invisible until the work is done.
class PlantTask final : public SpotTask {
public:
    PlantTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition, int spotIndex);

    float ActionTime() const override { return 3 * ActionDuration; }
    void Update() override;
    void Release() override { SetSpotHidden(false); }

private:
    void SetSpotHidden(bool hidden);

    bool SpotIsHidden = false;
};

}  // namespace rz
