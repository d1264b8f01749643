#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/resources/EnumResource.h"
#include "economy/walkers/InhabitantTask.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Island;

/// A walker leaves its building, works at a target, and comes back the same way.
class ActionTask : public InhabitantTask {
public:
    /// Seconds of one work stroke.
    static constexpr float ActionDuration = 0.8888889f;
    /// The share of a stroke after which the tool hits.
    static constexpr float ActionPointDuration = 0.2222222f;
    /// Seconds cut from the last strokes, so that the walker leaves on a hit.
    static constexpr float ActionRecoverDuration = 1.2222222f;

    /// The work animation, a literal; empty for none.
    std::string_view Animation;
    Vec2i FromCoordinate;
    Vec2i ToCoordinate;
    /// Where the work is done.
    Vec2 ToPosition;
    /// Carried on the way back.
    EnumResource FetchedGood;
    /// The target is a building rather than a point.
    bool TileToTile = false;
    /// A point is approached only from the left or right.
    bool OnlySideways = false;
    /// Each point with the length of the way up to it.
    std::vector<std::pair<float, Vec2>> Path;
    float Distance = 0;

    bool IsFinished() const override { return Distance <= 0 || Progress() >= 1; }
    void Init() override;
    void Update() override;

    /// Seconds spent at the target.
    virtual float ActionTime() const { return 0; }
    virtual Vec2 ActionDirection() const;

    /// Seconds each way.
    float WalkTime() const;
    float Progress() const;
    bool IsOnWayThere() const { return TimePassed < WalkTime(); }
    bool IsOnWayBack() const { return TimePassed >= WalkTime() + ActionTime(); }
    bool IsInAction() const { return !IsOnWayThere() && !IsOnWayBack(); }
    float TimeToWayBack() const;
    /// Steps up each time the tool hits: -1 before the first hit, 0 outside the action.
    int ActionCycle() const;

protected:
    /// To a building.
    ActionTask(rz::Island* island, Color shirtColor, Vec2i from, Vec2i to, EnumResource fetchedGood,
               std::string_view animation, bool randomizeStart);
    /// To a point.
    ActionTask(rz::Island* island, Color shirtColor, Vec2i from, Vec2 toPosition, EnumResource fetchedGood,
               std::string_view animation, bool onlySideways, bool randomizeStart);

    static constexpr float StrokesEndingOnHit(float strokes) {
        return strokes * ActionDuration - ActionRecoverDuration;
    }
    /// True once for each hit of the tool.
    bool TakeHit();

private:
    int LastActionCycle = -1;
};

}  // namespace rz
