/*
 * Holds the timing and route building that walker tasks share. Progress is computed from the game
 * clock rather than added up per frame, so a task that was out of sight resumes where it would
 * have been.
 */
#include "economy/walkers/InhabitantTask.h"

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/content/EnumRegion.h"
#include "core/islands/Island.h"
#include "economy/walkers/PathSearch.h"
#include "meta/addons/AddOnManager.h"
#include "meta/addons/EnumAddOn.h"
#include "platform/system/RandomGenerator.h"
#include "world/map/MapManager.h"

namespace rz {

InhabitantTask::InhabitantTask(rz::Island* island, Color shirtColor, bool randomizeStart)
    : Island(island),
      ShirtColor(shirtColor),
      StartTimestamp(GameTimeManager::CurrentSeconds() + (randomizeStart ? RandomGenerator::Value() : 0)) {}

std::string_view InhabitantTask::AnimationGroup() const {
    if (AddOnManager::IsActive(EnumAddOn::OrcReskin)) return "Orc";
    return Island->Region() == EnumRegion::Southern ? "Southern" : "";
}

bool InhabitantTask::HasStarted() const {
    return GameTimeManager::CurrentSeconds() >= StartTimestamp;
}

void InhabitantTask::UpdateTimePassed() {
    // With InitialTimePassed 5 and a start at 100, the clock at 112 gives 17. The floor of 0
    // covers a start still far ahead.
    TimePassed =
        std::max(0.0f, InitialTimePassed + static_cast<float>(GameTimeManager::CurrentSeconds() - StartTimestamp));
}

Vec2 InhabitantTask::DoorOf(Vec2i building) {
    const MapManager& map = *MapManager::Instance();
    return map.CoordinateToWorld(building) - Vec2{0, map.CellSize() / 4};
}

std::vector<Vec2> InhabitantTask::ComputePath(Vec2i from, Vec2i to, std::optional<Vec2> toOffset,
                                              bool onlySideways) const {
    // From cells to world units, as PathSearch expects: with a cell size of 2, 0.5 becomes 1.
    if (toOffset) toOffset = *toOffset * MapManager::Instance()->CellSize();
    std::vector<Vec2> path = PathSearch(*Island, to, toOffset, onlySideways).Run(from);
    if (path.empty()) return path;
    path.insert(path.begin(), DoorOf(from));
    // The search ends on the building's lower edge, so the door is added; a free point is already
    // the end.
    if (!toOffset) path.push_back(DoorOf(to));
    return path;
}

}  // namespace rz
