/*
 * Reports achievements and figures to the store service by the names of their enum values, so
 * renaming a value changes what is sent.
 */
#include "meta/achievements/SteamAchievementsManager.h"

#include "platform/system/Services.h"

namespace rz {

void SteamAchievementsManager::AwardAchievement(EnumAchievement achievement) {
    Services::Current().Store->AwardAchievement(EnumName(achievement));
}

void SteamAchievementsManager::TrackStat(EnumStat stat, int value) {
    Services::Current().Store->ReportStat(EnumName(stat), value);
}

}  // namespace rz
