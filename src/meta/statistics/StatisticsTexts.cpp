/*
 * Formats the statistics' durations and titles and binds the difficulty icon.
 */
#include "meta/statistics/StatisticsTexts.h"

#include "core/clock/GameTimeManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"

namespace rz::StatisticsTexts {

std::string Duration(int ticks) {
    // The part of a second left over is dropped before formatting, so a duration shorter than
    // TICKS_PER_SECOND is shown as 0 seconds.
    const int seconds = ticks / GameTimeManager::TICKS_PER_SECOND;
    return Helper::SecondsToShortHumanTimeString(static_cast<float>(seconds));
}

std::string PlaythroughTitle(int playthrough) {
    return Trans::TranslateFormat("Strings", "Statistics/Playthrough", playthrough);
}

void ShowDifficulty(LiveBindingNode& node, EnumDifficulty difficulty) {
    UIHelper::UpdateMultiIcon(node, {.Icon = EnumDifficultyHelper::Icon(difficulty)});
}

}  // namespace rz::StatisticsTexts
