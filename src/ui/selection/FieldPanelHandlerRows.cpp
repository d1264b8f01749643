/*
 * Writes the rows of the production panel and formats the rates shown in them. The row forms all
 * end in Storage and differ in the parent node and in whether the row is disabled. The rate forms
 * end in MakeRateString; the live ones first sum over selectedComponents, which
 * UpdateSelectedComponents must have filled during the same refresh.
 */
#include "core/entities/GameTimeComponent.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/math/TimeUnits.h"
#include "foundation/text/DisplayText.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

bool ShowsRates() {
    return UIManager::Instance()->ShowSelectionRates.Value();
}

PanelRow Disabled(PanelRow row) {
    row.Disabled = true;
    return row;
}

}  // namespace

LiveBindingNode& FieldPanelHandler::Storage(LiveBindingNode& parent, PanelRow row) {
    LiveBindingNode& node = parent.T(row.Index);
    // An explicit icon takes precedence over that of the resource. With neither, the icon stays
    // null and the unit is passed on alone.
    const bool usesResourceIcon = !row.Icon && row.Resource != EnumResource::None;
    const Sprite* icon = usesResourceIcon ? EnumResourceExtensions::Icon(row.Resource) : row.Icon;
    UIHelper::UpdateMultiIcon(node, {.Icon = icon, .Unit = row.Unit});
    node.T("Ratio").UpdateBool(row.Ratio != 0).UpdateInt(row.Ratio).UpdateBool(false, "Highlighted");
    // Switches the row on again after ResetProduction may have hidden it. The other values are
    // written every time, because the node still holds those of the previous building.
    return node.UpdateBool(true)
        .UpdateBool(row.Disabled, "Disabled")
        .UpdateString(row.Text, "FillString")
        .UpdateEvent(std::move(row.OnClick), "OnClick");
}

LiveBindingNode& FieldPanelHandler::Input(PanelRow row) {
    return Storage(*nodeInput, std::move(row));
}

LiveBindingNode& FieldPanelHandler::InputSpecial(PanelRow row) {
    return Input(Disabled(std::move(row)));
}

LiveBindingNode& FieldPanelHandler::Output(PanelRow row) {
    return Storage(*nodeOutput, std::move(row));
}

LiveBindingNode& FieldPanelHandler::OutputSpecial(PanelRow row) {
    return Output(Disabled(std::move(row)));
}

LiveBindingNode& FieldPanelHandler::Special(PanelRow row) {
    return Storage(*nodeSpecialCenter, Disabled(std::move(row)));
}

std::string FieldPanelHandler::MakeRateString(float value, int cooldown) {
    // An amount of 3 per 30 seconds is 3 / (30 / 60) = 6 per minute. The cast keeps whole numbers
    // from cutting the quotient down to 0, and the cooldown must not be 0.
    return Helper::FloatToPreciseRateString(value / (static_cast<float>(cooldown) / SECONDS_PER_MINUTE)) + "/m";
}

std::string FieldPanelHandler::MakeRateString(float value, int cooldown, std::string defaultValue) {
    return ShowsRates() ? MakeRateString(value, cooldown) : defaultValue;
}

std::string FieldPanelHandler::MakeRateLive(const std::function<float(GameComponent*)>& valueFunc, int cooldown) const {
    const auto isWorking = [](const GameComponent* component) {
        const auto* timed = dynamic_cast<const GameTimeComponent*>(component);
        // A component that is no GameTimeComponent cannot be paused by hand, so it counts as
        // working.
        return !timed || !timed->IsPausedByHand;
    };
    return MakeRateString(SumF(SelectedComponents<GameComponent>(), valueFunc, isWorking), cooldown);
}

std::string FieldPanelHandler::MakeRateFixed(float value, int cooldown) const {
    // A preview has no placed components to sum over, so the value is multiplied instead: 4
    // buildings at 2 give 8 per cycle. With 4 placed buildings, one of them paused by hand, the
    // live sum gives 6.
    if (isPreview) return MakeRateString(static_cast<float>(ShownBuildingCount()) * value, cooldown);
    return MakeRateLive([value](GameComponent*) { return value; }, cooldown);
}

std::string FieldPanelHandler::MakeRateFixed(int value, int cooldown, std::string defaultValue) const {
    // With rates switched off the default is returned as it is, with neither the building count
    // nor pauses applied.
    return ShowsRates() ? MakeRateFixed(static_cast<float>(value), cooldown) : defaultValue;
}

std::string FieldPanelHandler::MakeRateFixed(int value, int cooldown, int defaultValue) const {
    return MakeRateFixed(value, cooldown, std::to_string(defaultValue));
}

std::string FieldPanelHandler::MakeRateFixedWithUnits(int value, int cooldown, int defaultValue) const {
    return MakeRateFixed(value, cooldown, Helper::IntToTextWithUnits(defaultValue));
}

}  // namespace rz
