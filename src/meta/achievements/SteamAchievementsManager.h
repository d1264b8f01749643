#pragma once

#include "foundation/Singleton.h"
#include "meta/achievements/EnumAchievement.h"
#include "meta/achievements/EnumStat.h"

namespace rz {

/// The one door to the platform's achievements service. Reporting never changes the game, and on a platform without
/// such a service it does nothing at all.
class SteamAchievementsManager final : public Singleton<SteamAchievementsManager> {
public:
    /// Call it whenever the condition arises; the service knows what was earned before.
    static void AwardAchievement(EnumAchievement achievement);
    static void TrackStat(EnumStat stat, int value);
};

}  // namespace rz
