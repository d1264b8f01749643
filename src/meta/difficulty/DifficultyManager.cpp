/*
 * Keeps an applied and an edited copy of the difficulty settings and moves values between them.
 * The dialog's bindings change only the edited copy, and Apply copies it over the applied one and
 * updates the statistics. Only the applied copy is saved, and loading fills both from it.
 */
#include "meta/difficulty/DifficultyManager.h"

#include "core/save/GameManager.h"
#include "foundation/EnumOperations.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/translation/Trans.h"
#include "meta/statistics/StatisticsManager.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

constexpr float SAVE_DELAY = 0.2f;

void ShowIcon(LiveBindingNode& node, EnumDifficulty difficulty) {
    UIHelper::UpdateMultiIcon(node, {.Icon = DifficultyManager::DifficultyToIcon(difficulty)});
}

}  // namespace

const Sprite* DifficultyManager::DifficultyToIcon(EnumDifficulty difficulty) {
    return Instance()->Icons[difficulty]->CurrentIcon();
}

void DifficultyManager::Apply() {
    Current = Changed;
    GameStatistics& statistics = *StatisticsManager::Current();
    // The record can keep its former value: at Hard, applying Easy records Easy, but applying Hard
    // again later still leaves Easy.
    statistics.Difficulty = statistics.DifficultyAfterChange(Current.Difficulty);
    UIManager::Instance()->CloseDialog(false);
    GameManager::OnPlayerAction(SAVE_DELAY);
}

void DifficultyManager::UpdateLiveBindings(LiveBindingNode& node) {
    const EnumDifficulty chosen = Changed.Difficulty;
    // Picking a tab replaces the whole edited copy with a fresh preset, so earlier edits in it are
    // gone.
    const auto choose = [this](EnumDifficulty difficulty) { Changed = DifficultySettings(difficulty); };
    UIHelper::UpdateTabView(node, Helper::EnumToArrayWithoutFirst<EnumDifficulty>(), chosen, choose, ShowIcon);

    node.UpdateString(Trans::Translate("Strings", "Difficulty/Hint/" + EnumName(chosen)), "Hint")
        .UpdateBool(StatisticsManager::Current()->DifficultyWouldChange(chosen), "ShowWarning")
        .UpdateBool(!Changed.IsEqual(Current), "CanApply")
        .UpdateBool(chosen == EnumDifficulty::Custom, "CanCustomize")
        .UpdateEvent([this] { Apply(); }, "OnApply")
        .UpdateObject(Changed, "Settings");
}

void DifficultyManager::UpdateLiveBindingsForSettings(LiveBindingNode& node) const {
    ShowIcon(node, Current.Difficulty);
}

void DifficultyManager::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndObject(writer, "Settings", Current);
}

void DifficultyManager::LoadFromJson(const JsonValue& json) {
    Current.LoadFromJson(AsObject(json, "Settings"));
    // A game saved at the tutorial's difficulty choice shows the editor without opening the dialog.
    Changed = Current;
}

}  // namespace rz
