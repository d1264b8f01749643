#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

#include "core/entities/RangedComponent.h"
#include "core/resources/EnumResource.h"
#include "economy/production/ResourceField.h"
#include "platform/base/Color.h"

namespace rz {

class GridField;

/// A building that works the spots of the crop and tree fields in its range.
class FieldWorker : public RangedComponent {
public:
    Color InhabitantShirtColor{0, 0, 0, 0};

    FieldWorker() = default;
    FieldWorker(const FieldWorker&) = delete;
    FieldWorker& operator=(const FieldWorker&) = delete;
    ~FieldWorker() override;

    /// Something in range was built, removed or unlocked.
    void OnObjectsChanged();

    void RemoveFromGrid(GridField* field) override;

protected:
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

    /// A walker stands this far below the foot of a plant.
    static constexpr float STANDING_DISTANCE = 0.05f;

    const std::vector<GridField*>& FieldsInRange() const;
    /// This worker's wake-up among the `SpotListeners`, for hearing of the spots in range.
    std::uint32_t SpotListener();
    /// Those on the unlocked fields in range.
    const std::vector<ResourceField*>& NearbyResourceFields();
    /// The counts of those of them where the good grows or may come to grow, in the same order.
    auto NearbyResourceFieldsOf(EnumResource good) {
        if (!NearbyCountsKnown || NearbyCountsGood != good) FindNearbyResourceFieldsOf(good);
        const std::uint32_t* places = NearbyCountsSize <= INLINE_COUNTS ? InlineCounts.data() : MoreCounts.get();
        return std::span(places, NearbyCountsSize) |
               std::views::transform([](std::uint32_t place) { return &CropCountsPool::At(place); });
    }

private:
    void FindNearbyResourceFieldsOf(EnumResource good);
    void ForgetNearbyResourceFields();

    std::optional<std::vector<ResourceField*>> NearbyResourceFieldCache;
    /// Taken when first asked for, given back as the worker goes.
    std::uint32_t SpotListenerPlace = 0;

    // What a cycle reads of the fields in range begins a cache line, which the kind's own members that a cycle reads
    // fill up.

    static constexpr std::size_t INLINE_COUNTS = 8;
    alignas(64) EnumResource NearbyCountsGood = EnumResource::None;
    bool NearbyCountsKnown = false;
    std::uint16_t NearbyCountsSize = 0;
    /// The places of the counts in their pool: here where they fit, else all of them behind the pointer.
    std::unique_ptr<std::uint32_t[]> MoreCounts;
    std::array<std::uint32_t, INLINE_COUNTS> InlineCounts{};
};

}  // namespace rz
