#pragma once

#include "economy/walkers/SpotTask.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Island;

/// A worker seeds a spot, which looks bare until the work is done.
class SeedTask final : public SpotTask {
public:
    SeedTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition, int spotIndex);

    float ActionTime() const override { return 3 * ActionDuration; }
    /// Holds the walker back while the spot is still being harvested.
    void Init() override;
    void Update() override;
    void Release() override { SetSpotSeeding(false); }

private:
    void SetSpotSeeding(bool seeding);

    bool SpotIsSeeding = false;
};

}  // namespace rz
