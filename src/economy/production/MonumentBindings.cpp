/*
 * Puts a palace stage into the selection panel, answers its upgrade button and runs the
 * celebration for a finished palace. UpdateFieldPanelLiveBinding decides from the stage and
 * IsUpgrading which sections show, and lets UpdateCostRows and UpdateRequirementSection fill them.
 * The button's event comes back through a handle into OnUpgradeCommand, which checks the
 * conditions again before it starts the stage.
 */
#include "economy/production/Monument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "core/content/RegionData.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/production/Deliveries.h"
#include "economy/walkers/CheerTask.h"
#include "economy/walkers/InhabitantManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/collections/RandomChoice.h"
#include "foundation/math/Randomness.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "meta/tutorial/EnumTutorialIntro.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/base/Enum.h"
#include "platform/base/Geometry.h"
#include "platform/base/Numbers.h"
#include "platform/system/RandomGenerator.h"
#include "ui/input/InputManager.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/EnumDialog.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

constexpr int CROWD_SIZE = 200;
constexpr int CROWD_RANGE = 5;
constexpr int CROWD_CORNER_CUTTING = 3;
constexpr float FLASH_FADE_IN = 0.1f;
constexpr float FLASH_FADE_OUT = 2;

/// Any hue, fully saturated.
Color FestiveShirt() {
    constexpr float brightness = 0.79f;
    const float sextant = RandomGenerator::Value() * 6;
    // Each channel follows the same curve over the six sextants of the hue circle, shifted by its
    // phase. With sextant 0 the positions are 5, 3 and 1, which gives 0.79, 0 and 0, a red; with
    // sextant 2 they are 1, 5 and 3, a green.
    const auto channel = [sextant](float phase) {
        const float position = std::fmod(phase + sextant, 6.0f);
        return brightness * (1 - Clamp01(std::min(position, 4 - position)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

// Takes the result of TimeToRequirementMet, where a negative value means never and 0 means already
// met. Both are answered here, before a time is formatted.
std::string DurationText(float seconds) {
    if (seconds < 0) return "-";
    if (seconds == 0) return Trans::Translate("Strings", "FieldPanel/Monument/UpgradeReady");
    return Helper::SecondsToShortHumanTimeString(seconds);
}

}  // namespace

void Monument::ExecuteCompletionAnimation() {
    InputManager::Instance()->MoveCameraTo(Field->Position());
    UIManager::Instance()->PlayMonumentFinished();
    UIManager::Instance()->ShowBlank(Color::White(), FLASH_FADE_IN, FLASH_FADE_OUT);

    InhabitantManager& walkers = *InhabitantManager::Instance();
    // The camera move and the flash come in any case; only the cheering crowd is left out when no
    // new walkers are allowed.
    if (!walkers.AllowNewTask()) return;
    std::vector<GridField*> places = WhereF(
        Field->GetNeighbours(CROWD_RANGE, CROWD_CORNER_CUTTING),
        [](GridField* field) { return field->IsLand() && !field->HasEffect(EnumFieldFlag::BlockedByOversized); });
    // An empty list would make the modulo below divide by zero.
    if (places.empty()) return;
    Shuffle(places);
    // Dealing out the shuffled places in turn spreads the crowd evenly: with 60 places for 200
    // walkers, 20 random places get four and the other 40 get three.
    for (std::size_t i = 0; i < CROWD_SIZE; ++i) {
        const GridField& place = *places[i % places.size()];
        const Vec2 point = place.IsEmpty() ? RandomPosition(place.Rect()) : RandomEdgePosition(place.Rect());
        walkers.AddTask(std::make_unique<CheerTask>(Island(), FestiveShirt(), Field->Coordinate, point));
    }
}

void Monument::OnUpgradeCommand() {
    // A second press must not start the running stage over, and pay for it again.
    if (IsUpgrading || !CanUpgrade()) return;
    StartUpgrade();
    if (IsPreFinalStage()) {
        ExecuteCompletionAnimation();
    } else {
        UIManager::Instance()->PlayMonumentUpgrade();
    }
}

void Monument::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<Monument>();
    GameTimeComponent::UpdateFieldPanelLiveBinding(handler);
    handler.hasHelp = true;
    handler.nodeSelection->UpdateEvent([] { TutorialManager::Instance()->ShowIntro(EnumTutorialIntro::Palace); },
                                       "OnHelp");
    // The last stage has nothing to upgrade to, so it leaves before the cost and requirement code
    // and offers the ascension dialog instead.
    if (IsFinalStage()) {
        handler.canBePaused = false;
        handler.dialogShortcut = EnumDialog::Ascension;
        handler.dialogShortcutText = Trans::Translate("Strings", "FieldPanel/Monument/ChooseCustodian");
        return;
    }

    const bool isPreFinal = IsPreFinalStage();
    // A running stage shows its progress, a waiting one the section with the button, never both.
    // The cost rows go with either, except before the last stage, whose cost is listed inside that
    // section instead. A preview shows none of the three.
    handler.hasMonumentUpgradeProgress = IsUpgrading && !handler.isPreview;
    handler.hasMonumentUpgradeCost = !isPreFinal && !handler.isPreview;
    handler.hasMonumentUpgradeSection = !IsUpgrading && !handler.isPreview;

    LiveBindingNode& node = *handler.nodeMonument;
    node.UpdateSprite(IslandManager::CurrentIsland()->RegionData()->MonumentIcon, "Icon");
    node.T("UpgradeProgress")
        .UpdateString(Helper::IntToTextWithUnits(TotalDelivered()) + "/" + Helper::IntToTextWithUnits(TotalCost()))
        .UpdateFloat(UpgradeProgress());
    if (handler.hasMonumentUpgradeCost) UpdateCostRows(node);
    if (!handler.hasMonumentUpgradeSection) {
        // Only UpdateRequirementSection can turn this on, so the paths around it turn it off.
        node.UpdateBool(false, "ShowInfo");
        return;
    }

    node.UpdateBool(CanUpgrade(), "CanUpgrade").UpdateBool(isPreFinal, "IsPreFinalStage");
    if (isPreFinal) {
        node.UpdateBool(false, "ShowInfo")
            .UpdateList(UpgradeCost(), "Cost")
            .UpdateString(Trans::Translate("Strings", "FieldPanel/Monument/Finish"), "UpgradeText");
    } else {
        UpdateRequirementSection(node);
    }
    // The event can fire after this component is gone, since completing a stage destroys it. The
    // handle notices that, where a plain pointer would dangle.
    node.UpdateEvent(
        [monument = Handle(this)] {
            if (monument) monument->OnUpgradeCommand();
        },
        "OnUpgrade");
}

void Monument::UpdateCostRows(LiveBindingNode& node) const {
    const auto updateRow = [this](LiveBindingNode& row, ResourceItem item) {
        // Rows show what is still to be delivered, not the full price; a good counts as paid once
        // nothing of it is missing.
        const int missing = Deliveries::Missing(item, DeliveredResources);
        UIHelper::UpdateMultiIcon(row, {.Icon = EnumResourceExtensions::Icon(item.Resource)})
            .UpdateString(Helper::IntToTextWithUnits(missing), "FillString")
            .UpdateBool(missing == 0, "IsPayed");
    };
    const char* heading = IsUpgrading ? "FieldPanel/MonumentCostRemaining" : "FieldPanel/MonumentCost";
    node.UpdateString(Trans::Translate("Strings", heading), "CostText").UpdateList(UpgradeCost(), updateRow, "Cost");
}

void Monument::UpdateRequirementSection(LiveBindingNode& node) const {
    const PopulationManager& population = *PopulationManager::Instance();
    const int inhabitants = population.TotalPopulation(PalaceOf);
    const float satisfaction = population.AverageSatisfaction(PalaceOf);

    UIHelper::UpdateMultiIcon(node.T("Exemplar"), {.Icon = EnumPopulationExtensions::Icon(PalaceOf)})
        .UpdateString(inhabitants, "FillString");
    // The bar and its label tell different things: the bar how near the requirement is, the label
    // how satisfied the tier is on average.
    node.T("UpgradeRequirementProgress")
        .UpdateFloat(UpgradeRequirementProgress())
        .UpdateString(
            Trans::TranslateFormat("Strings", "Population/LuxuryNeedSatisfaction", Helper::Percentage(satisfaction)));
    node.UpdateString(DurationText(TimeToRequirementMet()), "UpgradeRequirementDuration")
        .UpdateString(Trans::Translate("Strings", "FieldPanel/Monument/Upgrade"), "UpgradeText");
    if (!node.IfUpdateBool(!CanUpgrade(), "ShowInfo")) return;

    // Where all are content, or nobody lives yet, only more inhabitants will speed things up.
    const bool needsMore = satisfaction >= 1 || inhabitants == 0;
    // With 12 inhabitants at a satisfaction of 0.8 in the Northern region the key is
    // FieldPanel/Monument/Info/Northern; at a satisfaction of 1, or with no inhabitants, it is
    // FieldPanel/Monument/InfoMore/Northern.
    const std::string key =
        fmt::format("FieldPanel/Monument/Info{}/{}", needsMore ? "More" : "", EnumName(IslandManager::CurrentRegion()));
    node.UpdateString(Trans::Translate("Strings", key), "InfoText");
}

}  // namespace rz
