/*
 * Moves a walker along a path to its target, through the work there and back, all worked out from
 * TimePassed. Init measures the path, and WalkTime and ActionTime split the time into three
 * phases, by which Update picks position, animation and icon. Init must run first, because without
 * a path the distance is 0 and the task counts as finished.
 */
#include "economy/walkers/ActionTask.h"

#include <algorithm>
#include <optional>

#include "economy/walkers/Inhabitant.h"
#include "economy/walkers/InhabitantManager.h"
#include "foundation/collections/ListQueries.h"
#include "platform/base/Numbers.h"
#include "world/map/MapManager.h"

namespace rz {

ActionTask::ActionTask(rz::Island* island, Color shirtColor, Vec2i from, Vec2i to, EnumResource fetchedGood,
                       std::string_view animation, bool randomizeStart)
    : InhabitantTask(island, shirtColor, randomizeStart),
      Animation(animation),
      FromCoordinate(from),
      ToCoordinate(to),
      ToPosition(DoorOf(to)),
      FetchedGood(fetchedGood),
      TileToTile(true) {}

ActionTask::ActionTask(rz::Island* island, Color shirtColor, Vec2i from, Vec2 toPosition, EnumResource fetchedGood,
                       std::string_view animation, bool onlySideways, bool randomizeStart)
    : InhabitantTask(island, shirtColor, randomizeStart),
      Animation(animation),
      FromCoordinate(from),
      ToCoordinate(MapManager::Instance()->WorldToCoordinate(toPosition)),
      ToPosition(toPosition),
      FetchedGood(fetchedGood),
      OnlySideways(onlySideways) {}

void ActionTask::Init() {
    InhabitantTask::Init();
    std::optional<Vec2> offset;
    if (!TileToTile) offset = ToPosition - MapManager::Instance()->CoordinateToWorld(ToCoordinate);
    for (const Vec2 point : ComputePath(FromCoordinate, ToCoordinate, offset, OnlySideways)) {
        if (!Path.empty()) Distance += (point - Path.back().second).Length();
        // Each point is stored with the length so far: (0, 0), (3, 0) and (3, 4) give 0, 3 and 7,
        // and Distance ends at 7.
        Path.emplace_back(Distance, point);
    }
}

float ActionTask::WalkTime() const {
    return Distance * InhabitantManager::TimePerEdge;
}

float ActionTask::Progress() const {
    return TimePassed / std::max(0.001f, 2 * WalkTime() + ActionTime());
}

float ActionTask::TimeToWayBack() const {
    return std::max(0.0f, WalkTime() + ActionTime() - TimePassed);
}

int ActionTask::ActionCycle() const {
    // The first hit falls about 0.2 seconds into the work: at 0.1 seconds 0.11 - 0.22 floors to
    // -1, at 0.3 seconds 0.34 - 0.22 floors to 0.
    return IsInAction() ? FloorToInt((TimePassed - WalkTime()) / ActionDuration - ActionPointDuration) : 0;
}

bool ActionTask::TakeHit() {
    // Outside the work ActionCycle gives 0, which would pass as a hit against the initial -1, so
    // the phase is tested first.
    if (!IsInAction() || ActionCycle() <= LastActionCycle) return false;
    LastActionCycle = ActionCycle();
    return true;
}

Vec2 ActionTask::ActionDirection() const {
    return OnlySideways ? Vec2{0, 1} : MapManager::Instance()->CoordinateToWorld(ToCoordinate) - ToPosition;
}

void ActionTask::Update() {
    const bool isReturning = IsOnWayBack();
    const bool isCarrying = isReturning && FetchedGood != EnumResource::None;
    Inhabitant->ShowIcon(isCarrying ? EnumResourceExtensions::Icon(FetchedGood) : nullptr);
    if (IsInAction()) {
        if (!Animation.empty()) Inhabitant->Play(ActionDirection(), Animation, AnimationGroup());
        Inhabitant->PlaceAt(ToPosition);
        return;
    }

    // Falls from 1 to 0 on the way back: with 4 seconds of walking and 2 of work, second 7 gives 1
    // - 1 / 4 = 0.75.
    const float way = isReturning ? 1 - (TimePassed - WalkTime() - ActionTime()) / WalkTime() : TimePassed / WalkTime();
    const auto [near, far, share] = Lerp(Path, way * Distance);
    Inhabitant->Play(isReturning ? near - far : far - near, "Walk", AnimationGroup());
    Inhabitant->PlaceAt(near + (far - near) * Clamp01(share));
}

}  // namespace rz
