// The range of losses and the hint that the player sees before attacking.

#include <algorithm>

#include "foundation/binding/UIHelper.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "military/battle/BattleHints.h"
#include "military/battle/BattleManager.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitData.h"
#include "military/units/UnitTexts.h"
#include "platform/system/Time.h"

namespace rz {
namespace {

/// A preview takes two whole battles, so it waits until the slider has rested this long.
constexpr double PREVIEW_DELAY_SECONDS = 0.5;
// A longer text leaves no room for its glyph on the unit's tile.
constexpr std::size_t MAX_LOSS_TEXT_WITH_GLYPH = 5;
constexpr std::size_t MAX_HEALTH_TEXT_WITH_GLYPH = 6;

// Losses of 3 and 7 give "3-7", which is short enough for the glyph; "100-250" has 7 characters
// and goes without. A boss that survives the worst case is described by its lost health, since a
// count of 0 would say nothing about the damage.
std::string PreviewText(const BattleUnit& worst, const BattleUnit& best) {
    if (worst.Data()->IsBoss && worst.UnitLostCount <= 0) {
        std::string text = Helper::IntToTextWithUnits(worst.TotalHealthLost);
        if (best.TotalHealthLost != worst.TotalHealthLost)
            text += "-" + Helper::IntToTextWithUnits(best.TotalHealthLost);
        return text.size() <= MAX_HEALTH_TEXT_WITH_GLYPH ? UnitTexts::WithGlyph(text, UnitTexts::HEART) : text;
    }
    // The two cases are named from the player's view. The camp tends to lose fewer units in the
    // player's worst case, and the attackers more, so the numbers are put in order before they are
    // printed.
    const auto [least, most] = std::minmax(worst.UnitLostCount, best.UnitLostCount);
    const std::string text = least == most ? std::to_string(least) : fmt::format("{}-{}", least, most);
    return text.size() <= MAX_LOSS_TEXT_WITH_GLYPH ? UnitTexts::WithGlyph(text, UnitTexts::SKULL) : text;
}

}  // namespace

// Builds fresh stacks from the assignment and the camp and fights them, leaving both sources
// unchanged. Previews and StartBattle share it, so both follow the same rules. SelectedCamp must
// not be null, and both sides have to be filled before ExecuteBattle runs.
BattleResult BattleManager::ComputeResult(EnumBattleResultCase resultCase) const {
    BattleResult battle;
    for (const auto& [type, count] : AssignedUnits) {
        if (count >= 1) battle.AttackingUnits.emplace_back(type, count);
    }
    for (const UnitStorageItem& stack : SelectedCamp->Units) {
        if (!stack.IsEmpty()) battle.DefendingUnits.emplace_back(stack.Type, stack.Count);
    }
    battle.ExecuteBattle(resultCase);
    return battle;
}

// Marks the preview as stale and restarts the delay. The old texts are kept, so the display does
// not flicker while the slider moves.
void BattleManager::ResetBattlePreview() {
    BattlePreviewThrottle = Time::RealTime();
    BattlePreviewComputed = false;
}

void BattleManager::ComputeBattlePreview() {
    const BattleResult worst = ComputeResult(EnumBattleResultCase::WorstCase);
    const BattleResult best = ComputeResult(EnumBattleResultCase::BestCase);

    BattlePreviews.Clear();
    for (const auto side : {&BattleResult::AttackingUnits, &BattleResult::DefendingUnits}) {
        // Summoning happens before the first roll, so both battles end with the same stacks in the same order.
        for (std::size_t i = 0; i < (best.*side).size(); ++i) {
            // The two battles are paired by index. Should the sides ever differ in length, at()
            // throws instead of reading past the end of the shorter one.
            BattlePreviews.Set((best.*side)[i].Type, PreviewText((worst.*side).at(i), (best.*side)[i]));
        }
    }
    // Without hints the icon and the hint text keep their former values; just the loss ranges are
    // renewed.
    if (DifficultyManager::Settings()->BattleHints) {
        const BattleHints::Verdict verdict = BattleHints::ForOutcome(worst, best);
        BattlePreviewIcon = verdict.Icon;
        BattlePreviewHint = Trans::Translate("Strings", verdict.Key);
    }
    BattlePreviewComputed = true;
}

void BattleManager::ComputeBattleHint() {
    BattlePreviewHint = Trans::Translate("Strings", BattleHints::ForCamp(*SelectedCamp));
    BattlePreviewIcon.clear();
}

void BattleManager::UpdateBattlePreview(LiveBindingNode& node) {
    const DifficultySettings& settings = *DifficultyManager::Settings();
    node.UpdateBool(settings.BattlePreview, "HasPreview")
        .UpdateBool(settings.BattleHints && !AscensionManager::Has(EnumChallenge::Pacifist), "ShowPreviewHint");
    // With both settings off no battle is simulated at all.
    if (!settings.BattlePreview && !settings.BattleHints) return;

    // While a changed assignment waits, the texts of the one before stay on show.
    if (!CanAttack()) {
        // The timer restarts on each update as long as no attack is possible, so the delay counts
        // from the moment one becomes possible. If that happens at 10.0 s, the battles are
        // computed on the first update after 10.5 s.
        ResetBattlePreview();
        BattlePreviews.Clear();
        ComputeBattleHint();
    } else if (!BattlePreviewComputed && Time::RealTime() - BattlePreviewThrottle > PREVIEW_DELAY_SECONDS) {
        // This sets BattlePreviewComputed, so the two battles are not fought again on later
        // updates until ResetBattlePreview is called.
        ComputeBattlePreview();
    } else if (!BattlePreviewComputed && settings.BattleHints && BattlePreviews.IsEmpty()) {
        // The waiting text appears only when there are no earlier loss ranges to leave on show, as
        // after a spell in which no attack was possible.
        BattlePreviewIcon.clear();
        BattlePreviewHint = Trans::Translate("Strings", "BattlePreparation/ResultHint/Throttled");
    }

    node.UpdateString(BattlePreviewHint, "PreviewHint");
    if (node.IfUpdateBool(!BattlePreviewIcon.empty(), "PreviewIcon")) {
        UIHelper::UpdateMultiIcon(node.T("PreviewIcon"), {.TextIcon = BattlePreviewIcon});
    }
}

}  // namespace rz
