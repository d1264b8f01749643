#pragma once

#include <optional>
#include <vector>

#include "core/entities/RangedComponent.h"
#include "core/resources/EnumResource.h"
#include "platform/base/Color.h"

namespace rz {

class GridField;
class ResourceField;
struct CropCounts;

/// A building that works the spots of the crop and tree fields in its range.
class FieldWorker : public RangedComponent {
public:
    Color InhabitantShirtColor{0, 0, 0, 0};

    /// Something in range was built, removed or unlocked.
    void OnObjectsChanged();

    void RemoveFromGrid(GridField* field) override;

protected:
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

    /// A walker stands this far below the foot of a plant.
    static constexpr float STANDING_DISTANCE = 0.05f;

    const std::vector<GridField*>& FieldsInRange() const;
    /// Those on the unlocked fields in range.
    const std::vector<ResourceField*>& NearbyResourceFields();
    /// The counts of those of them where the good grows or may come to grow, in the same order.
    const std::vector<CropCounts*>& NearbyResourceFieldsOf(EnumResource good) {
        if (NearbyResourceFieldOfCache && NearbyResourceFieldOfGood == good) return *NearbyResourceFieldOfCache;
        return FindNearbyResourceFieldsOf(good);
    }

private:
    const std::vector<CropCounts*>& FindNearbyResourceFieldsOf(EnumResource good);
    void ForgetNearbyResourceFields();

    std::optional<std::vector<ResourceField*>> NearbyResourceFieldCache;
    std::optional<std::vector<CropCounts*>> NearbyResourceFieldOfCache;
    EnumResource NearbyResourceFieldOfGood = EnumResource::None;
};

}  // namespace rz
