#include "platform/scene/RoutineScheduler.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"

namespace rz {

struct RunningRoutine {
    /// Null once the routine has ended or was stopped.
    Component* Owner;
    std::optional<Routine> Outermost;
    std::coroutine_handle<> Innermost;
    RoutineWait Wait{RoutineWait::Kind::Frame};
    std::int64_t SuspendedInFrame = 0;
    bool IsExecuting = false;
};

namespace {

constexpr double FIXED_STEP_SECONDS = 0.02;

std::vector<std::unique_ptr<RunningRoutine>> routines;
/// The running routines of each owner that has any, in the order they were started: stopping an owner's reads only
/// those, however many others wait. Placing thousands of buildings before a frame runs leaves as many appearing
/// animations waiting, and each building that replaces a tree stops the tree's.
std::unordered_map<const Component*, std::vector<RunningRoutine*>> byOwner;

void Forget(const Component& owner, const RunningRoutine& run) {
    const auto found = byOwner.find(&owner);
    if (found == byOwner.end()) return;
    std::vector<RunningRoutine*>& runs = found->second;
    std::erase(runs, &run);
    if (runs.empty()) byOwner.erase(found);
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    return promise.Caller && promise.Run->Owner ? promise.Caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    Body.promise().Run = caller.promise().Run;
    Body.promise().Caller = caller;
    return Body;
}

void Routine::await_resume() const {
    if (Body.promise().Failure) std::rethrow_exception(Body.promise().Failure);
}

void RoutineWait::await_suspend(Routine::Frame waiting) {
    RunningRoutine& run = *waiting.promise().Run;
    run.Innermost = waiting;
    run.Wait = *this;
    run.SuspendedInFrame = Time::FrameCount();
}

RoutineWait NextFrame() {
    return RoutineWait(RoutineWait::Kind::Frame);
}

RoutineWait EndOfFrame() {
    return RoutineWait(RoutineWait::Kind::EndOfFrame);
}

RoutineWait FrameSeconds(double seconds) {
    return RoutineWait(RoutineWait::Kind::FrameTime, Time::FrameTime() + seconds);
}

RoutineWait RealSeconds(double seconds) {
    return RoutineWait(RoutineWait::Kind::RealTime, Time::RealTime() + seconds);
}

RoutineWait FixedStep() {
    return FrameSeconds(FIXED_STEP_SECONDS - std::fmod(Time::FrameTime(), FIXED_STEP_SECONDS));
}

RoutineWait WaitWhile(std::function<bool()> condition) {
    return RoutineWait(RoutineWait::Kind::Condition, 0, std::move(condition));
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    const Routine::Frame body = routine.Body;
    RunningRoutine& run = *routines.emplace_back(new RunningRoutine{&owner, std::move(routine), body});
    body.promise().Run = &run;
    ++owner.RoutineCount;
    byOwner[&owner].push_back(&run);
    Resume(run);
}

void RoutineScheduler::Stop(Component& owner) {
    // Ending one may end or start others of the owner's, so the list is looked up again after each.
    for (auto found = byOwner.find(&owner); found != byOwner.end(); found = byOwner.find(&owner)) {
        Finish(*found->second.front());
    }
}

void RoutineScheduler::ResumeDue() {
    ResumeAll(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeAll(true);
    std::erase_if(routines, [](const auto& run) { return !run->Outermost; });
}

void RoutineScheduler::ResumeAll(bool atEndOfFrame) {
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& run = *routines[i];
        try {
            if (run.Owner && IsDue(run, atEndOfFrame)) Resume(run);
        } catch (const std::exception& failure) {
            Finish(run);
            Log::Exception(failure);
        }
    }
}

bool RoutineScheduler::IsDue(const RunningRoutine& run, bool atEndOfFrame) {
    using enum RoutineWait::Kind;
    if (atEndOfFrame) return run.Wait.For == EndOfFrame;
    if (run.SuspendedInFrame == Time::FrameCount()) return false;
    switch (run.Wait.For) {
        case Frame: return true;
        case FrameTime: return Time::FrameTime() >= run.Wait.Until;
        case RealTime: return Time::RealTime() >= run.Wait.Until;
        case Condition: return !run.Wait.Holds();
        case EndOfFrame: break;
    }
    return false;
}

void RoutineScheduler::Resume(RunningRoutine& run) {
    run.IsExecuting = true;
    run.Innermost.resume();
    run.IsExecuting = false;
    if (run.Owner && !run.Outermost->Body.done()) return;
    const std::exception_ptr failure = run.Outermost->Body.promise().Failure;
    Finish(run);
    if (failure) Log::Guard([&] { std::rethrow_exception(failure); });
}

void RoutineScheduler::Finish(RunningRoutine& run) {
    if (Component* owner = std::exchange(run.Owner, nullptr)) {
        --owner->RoutineCount;
        Forget(*owner, run);
    }
    // A routine that stops itself is still on the call stack; `Resume` comes back here at its next wait.
    if (!run.IsExecuting) run.Outermost.reset();
}

}  // namespace rz
