#pragma once

#include "platform/scene/Routine.h"

namespace rz {

class Component;

/// Keeps the routines that wait and resumes them, in the order in which they were started.
class RoutineScheduler {
public:
    static void Start(Component& owner, Routine routine);
    static void Stop(Component& owner);

    static void ResumeDue();
    static void ResumeEndOfFrame();

private:
    static bool IsDue(const RunningRoutine& run, bool atEndOfFrame);
    static void ResumeAll(bool atEndOfFrame);
    static void Resume(RunningRoutine& run);
    static void Finish(RunningRoutine& run);
};

}  // namespace rz
