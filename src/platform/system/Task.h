#pragma once

#include <chrono>
#include <future>
#include <utility>

#include "platform/scene/Routine.h"
#include "platform/system/Time.h"

namespace rz {

/// Work on another thread, which must touch nothing of the scene. Dropping a task waits for it.
///
/// Under the simulated clock there is no thread: the work is done when the task is first asked in a later frame, or
/// waited for, so that scripted runs repeat exactly.
template <class T>
class [[nodiscard]] Task {
public:
    template <class Work>
    explicit Task(Work work)
        : Outcome(std::async(Time::IsSimulated() ? std::launch::deferred : std::launch::async, std::move(work))) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept {
        Wait();
        Outcome = std::move(other.Outcome);
        StartedInFrame = other.StartedInFrame;
        return *this;
    }
    ~Task() { Wait(); }

    [[nodiscard]] bool IsCompleted() const {
        if (!Outcome.valid()) return true;
        const auto status = [this] { return Outcome.wait_for(std::chrono::seconds(0)); };
        if (status() == std::future_status::deferred && Time::FrameCount() > StartedInFrame) Wait();
        return status() == std::future_status::ready;
    }

    void Wait() const {
        if (Outcome.valid()) Outcome.wait();
    }

    /// For a routine: `co_await task.Completion()`.
    RoutineWait Completion() const {
        return WaitWhile([this] { return !IsCompleted(); });
    }

    /// Waits, then hands over the result or throws what the work threw. Once only.
    T TakeResult() { return Outcome.get(); }

private:
    std::future<T> Outcome;
    std::int64_t StartedInFrame = Time::FrameCount();
};

}  // namespace rz
