#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace rz {

struct RunningRoutine;

/// Work that spans frames: a coroutine that a component starts with `StartRoutine` and owns.
///
/// It can `co_await` the waits below and other routines, whose exceptions reach it. Take parameters by value, since it
/// outlives the call. g++ 12 destroys the captures of a lambda written inside a `co_await` expression twice: capture
/// only pointers and references there.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        RunningRoutine* Run = nullptr;
        std::coroutine_handle<> Caller;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : Body(std::exchange(other.Body, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (Body) Body.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Frame body) : Body(body) {}

    Frame Body;
};

/// What a routine waits for; made by the functions below.
class [[nodiscard]] RoutineWait {
public:
    enum class Kind { Frame, EndOfFrame, FrameTime, RealTime, Condition };

    explicit RoutineWait(Kind kind, double until = 0, std::function<bool()> holds = {})
        : For(kind), Until(until), Holds(std::move(holds)) {}

    bool await_ready() const { return For == Kind::Condition && !Holds(); }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}

private:
    friend class RoutineScheduler;

    Kind For;
    double Until;
    std::function<bool()> Holds;
};

/// Until the components have had their next frame step.
RoutineWait NextFrame();
/// Until this frame's steps and other routines are done; when awaited there, until the next frame's are.
RoutineWait EndOfFrame();
/// Frame time stands still while the application is paused.
RoutineWait FrameSeconds(double seconds);
RoutineWait RealSeconds(double seconds);
/// Until the next of the fifty fixed steps of a second.
RoutineWait FixedStep();
/// Asks at once and then once a frame.
RoutineWait WaitWhile(std::function<bool()> condition);

}  // namespace rz
