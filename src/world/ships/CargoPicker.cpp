/*
 * Fills the two pick lists and reports a click on an entry through the caller's callback, as a
 * Cargo made from a good or a unit type.
 */
#include "world/ships/CargoPicker.h"

#include "core/islands/Island.h"
#include "core/resources/ResourceStorageItem.h"
#include "foundation/binding/UIHelper.h"
#include "military/units/UnitStorage.h"

namespace rz {

void CargoPicker::UpdateGoods(LiveBindingNode& node, const std::vector<const ResourceStorageItem*>& goods,
                              EnumResourceCategory& shownCategory, const OnPick& onPick) {
    LiveBindingNode& storage = node.T("IslandStorage");
    UIHelper::UpdateTabView(
        storage, EnumResourceCategoryExtensions::CategoriesWithoutAvailable, shownCategory,
        [&shownCategory](EnumResourceCategory category) { shownCategory = category; },
        [](LiveBindingNode& tab, EnumResourceCategory category) {
            tab.UpdateString(EnumResourceCategoryExtensions::TabIcon(category), "Icon");
        });
    // The goods are listed as given; choosing those of the shown category is up to the caller.
    const auto updateGood = [&](LiveBindingNode& child, const ResourceStorageItem* good) {
        // Callback and type are copied, as the click comes after this call has ended.
        child.UpdateObject(good).UpdateEvent([onPick, type = good->Type] { onPick(type); }, "OnClick");
    };
    storage.UpdateList(goods, updateGood, "Resources");
}

void CargoPicker::UpdateUnits(LiveBindingNode& node, Island& island, const OnPick& onPick) {
    const auto updateUnit = [&](LiveBindingNode& child, const UnitStorageItem* units) {
        units->UpdateLiveBindings(child, true);
        child.UpdateEvent([onPick, type = units->Type] { onPick(type); }, "OnClick");
    };
    node.UpdateList(island.Units->AvailableUnitList(), updateUnit, "IslandUnits");
}

}  // namespace rz
