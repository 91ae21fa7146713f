/*
 * Drives coroutines over many frames by keeping each started one in a per-run list, with a stack
 * of the frames it is inside. Start lists a routine and resumes it at once; a co_await then either
 * stores a wait and ends the step, or pushes another routine's frame, which runs next. The await
 * hooks find their routine through current, so they work only inside a Resume. Update, FixedUpdate
 * and EndFrame resume what is due, and EndFrame also frees what has ended.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/clock.h"

using WaitKind = RoutineWait::Kind;

// A started routine together with the routines it is awaiting.
class RunningRoutine : public Object {
public:
    RunningRoutine(const Object* routineOwner, Routine routine) : owner(routineOwner->Id()), root(std::move(routine)) {
        stack.push_back(root.frame);
    }

    bool IsOver() const { return stopped || stack.empty() || !owner.IsAlive(); }

    // Runs to the next wait, stepping into and out of awaited routines on the way.
    void Resume() {
        // Saved and put back because a routine may start another during its step, which nests one
        // Resume in the other.
        RunningRoutine* const outer = std::exchange(current, this);
        waiting = false;
        // If A awaits B, the stack grows from A to A, B and the loop resumes B. When B is done it
        // is popped, and the next turn resumes A, where B's error, if any, is rethrown.
        while (!waiting && !IsOver()) {
            const std::coroutine_handle<> top = stack.back();
            top.resume();
            if (top.done()) stack.pop_back();
        }
        current = outer;
        // An exception that ended the root was stored in its promise; await_resume throws it here,
        // inside Guarded.
        if (stack.empty()) Guarded([&] { root.await_resume(); });
    }

    bool IsDueInUpdate() {
        if (waitingSince == Time::FrameCount()) return false;
        switch (wait.kind) {
            case WaitKind::Frame: return true;
            case WaitKind::GameTime: return Time::Now() >= wait.due;
            case WaitKind::RealTime: return Time::UnscaledNow() >= wait.due;
            case WaitKind::Condition: return ConditionHolds();
            default: return false;
        }
    }

    static inline RunningRoutine* current = nullptr;

    ObjectId owner;
    Routine root;
    std::vector<std::coroutine_handle<>> stack;
    RoutineWait wait{WaitKind::Frame};
    int64_t waitingSince = 0;
    bool waiting = false;
    bool stopped = false;

private:
    bool ConditionHolds() {
        try {
            return wait.condition();
        } catch (const std::exception& exception) {
            Log::Exception(exception);
            // Without this the failing condition would be asked again every frame.
            stopped = true;
            return false;
        }
    }
};

namespace {

struct RoutineList {
    std::vector<std::unique_ptr<RunningRoutine>> all;
};

auto& AllRoutines() { return PerRun<RoutineList>().all; }

// Routines started on the way have had their first step and wait for the next pass.
template <class IsDue>
void ResumeWhere(IsDue isDue) {
    auto& all = AllRoutines();
    // Goes by index because a resumed routine may start others and grow the vector. The routine
    // itself stays put, being held by pointer.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        RunningRoutine& routine = *all[i];
        if (!routine.IsOver() && isDue(routine)) routine.Resume();
    }
}

}  // namespace

RoutineWait::RoutineWait(Kind waitKind, double dueTime, std::function<bool()> isDone)
    : kind(waitKind), due(dueTime), condition(std::move(isDone)) {}

void RoutineWait::await_suspend(std::coroutine_handle<>) {
    RunningRoutine& routine = *RunningRoutine::current;
    routine.wait = std::move(*this);
    routine.waitingSince = Time::FrameCount();
    routine.waiting = true;
}

void Routine::await_suspend(std::coroutine_handle<>) { RunningRoutine::current->stack.push_back(frame); }

// Less a hair, so that a sum of frame times that should reach the mark does.
constexpr double kTimeTolerance = 1e-6;

RoutineWait NextFrame() { return RoutineWait(WaitKind::Frame); }
RoutineWait EndOfFrame() { return RoutineWait(WaitKind::EndOfFrame); }
RoutineWait AfterFixedStep() { return RoutineWait(WaitKind::FixedStep); }
// The mark is set when Seconds is called. At time 2, half a second gives 2.499999, so a clock that
// has summed to 2.4999995 counts as there.
RoutineWait Seconds(float seconds) { return RoutineWait(WaitKind::GameTime, Time::Now() + seconds - kTimeTolerance); }
RoutineWait RealSeconds(float seconds) {
    return RoutineWait(WaitKind::RealTime, Time::UnscaledNow() + seconds - kTimeTolerance);
}
RoutineWait Until(std::function<bool()> condition) { return RoutineWait(WaitKind::Condition, 0, std::move(condition)); }

bool RoutineHandle::IsRunning() const { return routine && !routine->IsOver(); }

void RoutineHandle::Stop() {
    // Only sets a flag, since the caller may be inside this very routine; its frame lasts until
    // EndFrame.
    if (routine) routine->stopped = true;
}

namespace Routines {

RoutineHandle Start(const Object* owner, Routine routine) {
    RunningRoutine* started =
        AllRoutines().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    started->Resume();
    return RoutineHandle(started);
}

void StopAll(const Object* owner) {
    for (const auto& routine : AllRoutines())
        if (routine->owner == owner->Id()) routine->stopped = true;
}

void Update() {
    ResumeWhere([](RunningRoutine& routine) { return routine.IsDueInUpdate(); });
}

void FixedUpdate() {
    ResumeWhere([](const RunningRoutine& routine) { return routine.wait.kind == WaitKind::FixedStep; });
}

void EndFrame() {
    ResumeWhere([](const RunningRoutine& routine) { return routine.wait.kind == WaitKind::EndOfFrame; });

    // Freed only once the list is whole again: a routine's locals may start or stop others.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    // Moving out leaves null entries, which must be erased before the routines in ended are
    // destroyed and their locals run code that walks the list.
    for (auto& routine : AllRoutines())
        if (routine->IsOver()) ended.push_back(std::move(routine));
    if (!ended.empty()) std::erase(AllRoutines(), nullptr);
}

}  // namespace Routines
