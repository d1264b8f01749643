#pragma once

#include <string_view>

#include "core/resources/EnumResource.h"
#include "economy/walkers/SpotTask.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Island;
class SoundClip;

/// A worker fells a tree or reaps a crop, which looks ripe until the work is done.
class HarvestTask final : public SpotTask {
public:
    HarvestTask(rz::Island* island, Color shirtColor, Vec2i fromCoordinate, Vec2 toPosition, EnumResource fetchedGood,
                std::string_view animation, int spotIndex);

    static const SoundClip* HarvestAnimationToSound(std::string_view animation);
    const SoundClip* Sound() const { return HarvestAnimationToSound(Animation); }

    float ActionTime() const override;
    void Update() override;
    void Release() override { SetSpotHarvesting(false); }

private:
    void SetSpotHarvesting(bool harvesting);

    bool SpotIsHarvesting = false;
};

}  // namespace rz
