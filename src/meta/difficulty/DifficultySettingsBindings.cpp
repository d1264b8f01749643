// The description of a preset, and the editor of a custom difficulty.

#include "foundation/binding/LiveBindingNode.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "meta/difficulty/DifficultySettings.h"

namespace rz {
namespace {

// Writes one line of text per topic. The texts are looked up by the preset's name and not built
// from its numbers, so a changed preset value needs its translations changed as well.
void DescribePreset(LiveBindingNode& node, const DifficultySettings& preset) {
    const auto describe = [&](std::string_view entry, std::string_view topic, bool isEnabled = true) {
        // For the Easy preset the topic Consumption gives the key
        // Difficulty/Stat/Consumption/Easy. The entry names the node and the topic names the text;
        // they differ only for the palace.
        const std::string key = fmt::format("Difficulty/Stat/{}/{}", topic, EnumName(preset.Difficulty));
        node.T(entry).UpdateString(Trans::Translate("Strings", key), "Text").UpdateBool(!isEnabled, "Disabled");
    };
    describe("Consumption", "Consumption");
    describe("Creativity", "Creativity");
    describe("MoveBuildings", "MoveBuildings", preset.CanMoveBuildings);
    // One line stands for both refunds. The building switch can decide alone because the presets
    // turn both refunds on or off together.
    describe("Refund", "Refund", preset.HasBuildingRefund);
    describe("BattleHints", "BattleHints", preset.BattleHints);
    describe("BattlePreview", "BattlePreview", preset.BattlePreview);
    describe("CampSize", "CampSize");
    describe("RegionCrossingTime", "RegionCrossingTime");
    describe("PalaceUpgradeCostModifier", "PalaceUpgradeCost");
}

/// Writes the controls of the editor. Using any of them makes the difficulty a custom one.
struct Editor {
    LiveBindingNode& Node;
    EnumDifficulty& Difficulty;

    /// Moves the value in steps of 25 percent.
    void Stepper(std::string_view name, Rational& value, int minPercent, int maxPercent, bool isShown = true) const {
        const Rational step(1, 4);
        const auto changeBy = [&](Rational amount) {
            // Captures references to the settings' own members and not the Editor, which is a
            // local of UpdateLiveBindings and gone by the time a command runs. The settings object
            // must outlive the bound commands.
            return [&value, &difficulty = Difficulty, amount] {
                value += amount;
                difficulty = EnumDifficulty::Custom;
            };
        };
        Node.T(name)
            .UpdateBool(isShown)
            .UpdateString(Helper::Percentage(value), "Value")
            .UpdateBool(value - step >= Rational(minPercent, 100), "CanDec")
            .UpdateEvent(changeBy(-step), "OnDec")
            .UpdateBool(value + step <= Rational(maxPercent, 100), "CanInc")
            .UpdateEvent(changeBy(step), "OnInc");
    }

    void Toggle(std::string_view name, bool& value) const {
        const auto flip = [&value, &difficulty = Difficulty] {
            value = !value;
            difficulty = EnumDifficulty::Custom;
        };
        Node.T(name).UpdateBool(value).UpdateEvent(flip, "OnToggle");
    }
};

}  // namespace

void DifficultySettings::UpdateLiveBindings(LiveBindingNode& node) {
    // The texts exist per preset, so a custom difficulty shows only the editor. The editor's nodes
    // are written in both cases.
    if (Difficulty != EnumDifficulty::Custom) DescribePreset(node, *this);

    const Editor editor{node, Difficulty};
    editor.Stepper("ConsumptionModifier", ConsumptionModifier, 50, 200);
    editor.Stepper("CreativityModifier", CreativityModifier, 25, 125);
    editor.Stepper("CampSizeModifier", CampSizeModifier, 50, 200);
    editor.Toggle("BattleHints", BattleHints);
    editor.Toggle("BattlePreview", BattlePreview);
    editor.Toggle("HasShipRefund", HasShipRefund);
    // A rate is shown only while the switch above it is on, matching IsEqual, which ignores it
    // otherwise.
    editor.Stepper("ShipRefundRate", ShipRefundRate, 25, 100, HasShipRefund);
    editor.Stepper("RegionCrossingTimeModifier", RegionCrossingTimeModifier, 25, 200);
    editor.Toggle("CanMoveBuildings", CanMoveBuildings);
    // The only stepper that may reach 0, which makes moving buildings free.
    editor.Stepper("MoveBuildingsCost", MoveBuildingsCost, 0, 100, CanMoveBuildings);
    editor.Toggle("HasBuildingRefund", HasBuildingRefund);
    editor.Stepper("BuildingRefundRate", BuildingRefundRate, 25, 100, HasBuildingRefund);
    editor.Stepper("PalaceUpgradeCostModifier", PalaceUpgradeCostModifier, 50, 200);
}

}  // namespace rz
