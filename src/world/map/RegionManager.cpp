/*
 * Looks up region records and fills the row of region tabs. AvailableRegions decides which tabs
 * appear and in what order, and GetRegionData supplies each tab's icon and lock state.
 */
#include "world/map/RegionManager.h"

#include "core/islands/IslandManager.h"
#include "foundation/binding/UIHelper.h"
#include "platform/base/Error.h"

namespace rz {

const RegionData* RegionManager::GetRegionData(EnumRegion region) {
    // Within the class, RegionData names the member, so the type has to be written as
    // rz::RegionData.
    const rz::RegionData* record = Instance()->RegionData.Find(region);
    if (!record) throw Error("The region {} has no record", EnumName(region));
    return record;
}

std::vector<EnumRegion> RegionManager::AvailableRegions() const {
    std::vector<EnumRegion> regions;
    for (const rz::RegionData* record : RegionData) {
        const EnumRegion region = record->Identifier();
        // An island already held keeps its region listed even when the record says that it is not
        // available.
        if (record->Available() || IslandManager::Instance()->IslandCount(region) > 0) regions.push_back(region);
    }
    return regions;
}

void RegionManager::UpdateRegionTabs(LiveBindingNode& node, EnumRegion selectedTab,
                                     const std::function<void(EnumRegion)>& onSelect,
                                     const std::function<int(EnumRegion)>& notificationTypeFunc) const {
    const auto updateTab = [&](LiveBindingNode& tab, EnumRegion region) {
        tab.UpdateSprite(GetRegionData(region)->Icon, "Icon");
        // Without a callback the value is -1, so no badge is shown; 0 is already a valid badge
        // type.
        const int notification = notificationTypeFunc ? notificationTypeFunc(region) : -1;
        if (tab.IfUpdateBool(notification >= 0, "HasNotification")) tab.UpdateInt(notification, "NotificationType");
    };
    UIHelper::UpdateTabView(node, AvailableRegions(), selectedTab, onSelect, updateTab,
                            [](EnumRegion region) { return !GetRegionData(region)->Unlocked(); });
}

}  // namespace rz
