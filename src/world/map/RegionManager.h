#pragma once

#include <functional>
#include <vector>

#include "core/content/EnumRegion.h"
#include "core/content/RegionData.h"
#include "foundation/Singleton.h"
#include "foundation/collections/ListWithDictionary.h"

namespace rz {

class LiveBindingNode;

/// The registry of the region records.
class RegionManager final : public Singleton<RegionManager> {
public:
    /// In the order in which regions are listed everywhere.
    ListWithDictionary<EnumRegion, rz::RegionData> RegionData;

    /// Throws for a region without a record.
    [[nodiscard]] static const rz::RegionData* GetRegionData(EnumRegion region);

    /// The regions that are available, and those in which the player has an island all the same.
    [[nodiscard]] std::vector<EnumRegion> AvailableRegions() const;

    /// Writes one tab for each available region. `notificationTypeFunc` gives a tab's badge, below 0 for none.
    void UpdateRegionTabs(LiveBindingNode& node, EnumRegion selectedTab,
                          const std::function<void(EnumRegion)>& onSelect,
                          const std::function<int(EnumRegion)>& notificationTypeFunc = {}) const;
};

}  // namespace rz
