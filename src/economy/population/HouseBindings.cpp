/*
 * Fills the house section of the field panel for the selected houses, or for a preview in which no
 * house stands yet. One house receives the handler but writes for the whole selection: inhabitants
 * are summed, satisfactions averaged, and the upgrade offered once at least one house is ready for
 * it. The upgrade event keeps handles to the houses and asks each again when it fires, because
 * their state may have moved on since the panel was filled.
 */
#include "economy/population/House.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/content/PopulationTierData.h"
#include "economy/construction/UpgradePanel.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/base/Handle.h"
#include "ui/selection/FieldPanelHandler.h"

namespace rz {
namespace {

using HouseList = std::vector<House*>;

// The order of the tests decides for a mixed selection: one house moving out outweighs those
// moving in. `IsGrowing` is an optional, so a house at its target equals neither false nor true
// and falls through to the last key.
std::string_view MovingKey(const HouseList& houses) {
    if (AllF(houses, &House::IsFull)) return "FieldPanel/House/Full";
    if (AnyF(houses, [](const House* house) { return house->IsGrowing() == false; }))
        return "FieldPanel/House/MovingOut";
    if (AnyF(houses, [](const House* house) { return house->IsGrowing() == true; })) return "FieldPanel/House/MovingIn";
    return "FieldPanel/House/NoMoving";
}

// The flag needs a satisfaction of exactly 1; 99/100 leaves it off.
void UpdateSatisfaction(LiveBindingNode& row, std::string_view key, Rational satisfaction, bool isPreview) {
    row.UpdateBool(satisfaction == 1)
        .UpdateString(isPreview ? "" : Trans::TranslateFormat("Strings", key, Helper::Percentage(satisfaction)));
}

/// Those that can, in selection order.
void UpgradeAll(const std::vector<Handle<House>>& houses) {
    std::vector<GridField*> upgraded;
    for (House* house : houses) {
        if (!house || !house->CanUpgrade()) continue;
        // The field has to be read before `Upgrade`, which destroys the house.
        upgraded.push_back(house->Field);
        house->Upgrade();
    }
    // Skipped houses count too: three upgraded out of five selected is a partial upgrade.
    UpgradePanel::Finish(upgraded, /*isPartial=*/upgraded.size() < houses.size());
}

}  // namespace

void House::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<House>();
    handler.hasHouse = true;
    handler.hasHelp = TutorialManager::Instance()->HasPopulationIntro(Data->Population);
    if (handler.hasHelp) {
        // Captures the tier by value rather than this house, which an upgrade may destroy before
        // the event fires.
        handler.nodeSelection->UpdateEvent(
            [tier = Data->Population] {
                TutorialManager::Instance()->ShowPopulationIntro(tier, /*onlyIfNotSeen=*/false);
            },
            "OnHelp");
    }

    // The houses under a preview are those it would replace.
    const HouseList houses = handler.isPreview ? HouseList() : handler.SelectedComponents<House>();
    const int count = handler.isPreview ? handler.ShownBuildingCount() : std::max(1, static_cast<int>(houses.size()));
    // A previewed house counts with the inhabitants a new one starts with, so three show 2 * 3 =
    // 6.
    const int inhabitants = handler.isPreview ? MinimalPopulation * count : SumF(houses, &House::CurrentPopulation);

    LiveBindingNode& node = *handler.nodeHouse;
    UIHelper::UpdateMultiIcon(node, {.Icon = Data->Icon()})
        .UpdateString(fmt::format("{}/{}", inhabitants, Data->MaxPopulationPerHouse() * count), "FillString");
    node.T("MovingText")
        .UpdateBool(!handler.isPreview && AllF(houses, &House::IsFull))
        .UpdateString(handler.isPreview ? "" : Trans::Translate("Strings", MovingKey(houses)));
    UpdateSatisfaction(node.T("BasicText"), "FieldPanel/House/BasicSatisfaction",
                       AverageF(houses, &House::LastBasicNeedsSatisfaction), handler.isPreview);
    UpdateSatisfaction(node.T("LuxusText"), "FieldPanel/House/LuxusSatistfaction",
                       AverageF(houses, &House::LastLuxuryNeedsSatisfaction), handler.isPreview);

    // Also guards the dereference of `UpgradesTo` below.
    if (node.IfUpdateBool(HasUpgrade() && !handler.isPreview, "HasUpgrade")) {
        // With two of five houses ready the cost is worked out for two, with none ready for all
        // five. Whether it can be paid is asked of this house alone.
        const int ready = CountF(houses, &House::CanUpgradeTheoretical);
        node.UpdateBool(ready > 0 && CanPayUpgrade(), "CanUpgrade");
        UpgradePanel::UpdateCost(node, *UpgradesTo, ready > 0 ? ready : count);
    }
    node.UpdateEvent([selected = std::vector<Handle<House>>(houses.begin(), houses.end())] { UpgradeAll(selected); },
                     "OnUpgrade");
}

}  // namespace rz
