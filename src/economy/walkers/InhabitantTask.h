#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rz {

class Inhabitant;
class Island;

/// Something a walker does, timed in game seconds. Tasks only show work that is already booked, and are not saved.
class InhabitantTask {
public:
    virtual ~InhabitantTask() = default;

    bool Initialized = false;
    rz::Island* Island;
    /// Lent by the manager while the task runs on the active island.
    rz::Inhabitant* Inhabitant = nullptr;
    Color ShirtColor;
    double StartTimestamp;
    /// How far into its timeline the task starts.
    float InitialTimePassed = 0;
    float TimePassed = 0;

    virtual bool IsFinished() const { return true; }
    /// Runs once, in the first frame in which the task could be seen.
    virtual void Init() { Initialized = true; }
    /// Undoes what the task did to the look of the island, when it ends or goes out of sight.
    virtual void Release() {}
    /// Moves the walker, each frame in which the task has one.
    virtual void Update() = 0;

    /// Which people the walker belongs to: the last part of its animation names.
    std::string_view AnimationGroup() const;
    bool HasStarted() const;
    void UpdateTimePassed();
    /// The way along the cell edges from a building to another, or to the point `toOffset` (in cells) from the middle
    /// of a cell. Empty when there is none.
    std::vector<Vec2> ComputePath(Vec2i from, Vec2i to, std::optional<Vec2> toOffset, bool onlySideways) const;

protected:
    /// `randomizeStart` delays the task by up to a second, so that walkers do not leave in step.
    InhabitantTask(rz::Island* island, Color shirtColor, bool randomizeStart);

    /// Where a walker leaves and enters the building on that cell.
    static Vec2 DoorOf(Vec2i building);
};

}  // namespace rz
