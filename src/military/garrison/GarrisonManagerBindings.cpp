/*
 * Writes the recruit dialog: a row for each visible unit slot, then the slider, price and button
 * of the selected type. The refresh also changes state, since it lowers UnitsToRecruit to what is
 * possible, and its click handlers write the selection and amount that the next refresh reads.
 */
#include <algorithm>

#include "core/resources/GlobalResourceManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/translation/Trans.h"
#include "military/garrison/GarrisonManager.h"
#include "military/units/UnitPrices.h"
#include "military/units/UnitStorage.h"

namespace rz {

void GarrisonManager::UpdateLiveBindings(LiveBindingNode& node) {
    std::vector<UnitStorageItem*> listed;
    for (UnitStorageItem& slot : IslandUnits()->UnitList) {
        if (UnitVisible(slot.Type)) listed.push_back(&slot);
    }
    // The click handler copies the type and does not hold on to the slot pointer, as it runs long
    // after this refresh.
    const auto writeRow = [&](LiveBindingNode& row, UnitStorageItem* slot) {
        const bool isSelected = slot->Type == _SelectedUnit;
        slot->UpdateLiveBindings(row, true);
        row.UpdateInt(UIHelper::ButtonStateFromBool(isSelected), "State")
            .UpdateEvent([this, type = slot->Type] { SetSelectedUnit(type); }, "OnClick");
        if (isSelected) node.UpdateObject(slot, "SelectedUnit");
    };
    node.UpdateList(listed, writeRow, "Units")
        .UpdateString(Trans::TranslateFormat("Strings", "Garrison/Size", IslandUnits()->SharedCap()), "SizeText")
        .UpdateBool(ResearchManager::Instance()->IsResearched(EnumResearch::Mercenaries), "MercenariesResearched");
    UpdateRecruitBindings(node.T("Recruit"));
}

void GarrisonManager::UpdateRecruitBindings(LiveBindingNode& node) {
    const std::vector<ResourceItem>& unitPrice = GetUnitData(_SelectedUnit)->Cost;
    const int limit = std::min(GlobalResourceManager::CanPayTimes(unitPrice), IslandUnits()->FreeSpace(_SelectedUnit));
    // This only ever lowers the amount. With money for 7 and room for 4, the initial 100000 drops
    // to 4 while a choice of 3 stays; if the limit grows later, the amount does not follow until
    // the player moves the slider or selects a unit.
    UnitsToRecruit = std::min(UnitsToRecruit, limit);

    const auto chooseAmount = [this](int amount) { UnitsToRecruit = amount; };
    UIHelper::UpdateSlider(node, limit, UnitsToRecruit, chooseAmount, "UnitsToRecruit")
        .UpdateString(fmt::format("{}/{}", UnitsToRecruit, limit), "LimitText")
        .UpdateBool(UnitsToRecruit > 0, "CanPay")
        .UpdateEvent([this] { Recruit(); }, "OnRecruit");
    // With nothing chosen, the price of one unit tells the player what is missing.
    UnitPrices::UpdateLiveBindings(node, UnitPrices::Times(unitPrice, std::max(1, UnitsToRecruit)));
}

}  // namespace rz
