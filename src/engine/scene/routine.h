// Coroutines that run over many frames.
//
//     Routine Blink() { while (true) { Toggle(); co_await Seconds(0.5f); } }
//     StartRoutine(Blink());
//
// A routine outlives the call that starts it, so it takes its parameters by value and is never a
// capturing lambda. GCC 12 destroys the captures of a lambda written inside a co_await twice:
// there, capture only `this`, pointers, Refs and numbers, or capture by reference.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/object.h"

// What a routine is waiting for. Made by the functions below.
struct RoutineWait {
    enum class Kind { Frame, EndOfFrame, FixedStep, GameTime, RealTime, Condition };

    explicit RoutineWait(Kind waitKind, double dueTime = 0, std::function<bool()> isDone = {});

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

    Kind kind;
    double due;
    std::function<bool()> condition;
};

RoutineWait NextFrame();
RoutineWait EndOfFrame();
RoutineWait AfterFixedStep();
// Game time and real time; both wait at least one frame.
RoutineWait Seconds(float seconds);
RoutineWait RealSeconds(float seconds);
// Asked at once, then every frame.
RoutineWait Until(std::function<bool()> condition);

// Does nothing until it is started, or awaited by another routine, which then waits for its end.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> caller);
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> handle) : frame(handle) {}

    std::coroutine_handle<promise_type> frame;
};

class RunningRoutine;

// A started routine. Dropping the handle leaves it running; stopping an ended one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> started) : routine(started) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    Ref<RunningRoutine> routine;
};

namespace Routines {

// Runs the routine at once up to its first wait. It ends with its owner; what it throws is logged.
// Components use their own StartRoutine.
RoutineHandle Start(const Object* owner, Routine routine);
void StopAll(const Object* owner);

// For the frame loop.
void Update();
void FixedUpdate();
void EndFrame();

}  // namespace Routines
