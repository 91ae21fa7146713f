/*
 * Runs actions later: queued ones in the frame update, delayed ones in routines that first wait on
 * a real or a game clock. The clock is passed to CallMethodWithDelay as a function, so both kinds
 * share one routine.
 */
#include "game/services/sdk/utility/dispatchers.h"

#include "engine/base/log.h"

namespace QuorvaleSDK {

namespace {

Routine CallMethodWithDelay(RoutineWait (*wait)(float), float seconds, std::function<void()> action) {
    co_await wait(seconds);
    if (action) action();
}

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::scoped_lock guard(lock);
    queue.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    const std::scoped_lock guard(lock);
    while (!queue.empty()) {
        // Taken off the queue before it runs, since it may add to the queue. What it adds still
        // runs in this same update, so an action must not queue itself again without end.
        const std::function<void()> action = std::move(queue.front());
        queue.pop_front();
        Guarded(action);
    }
}

RoutineHandle CoroutineRunner::Run(float realSeconds, std::function<void()> action) {
    return Run(CallMethodWithDelay(RealSeconds, realSeconds, std::move(action)));
}

RoutineHandle CoroutineRunner::RunInGameTime(float seconds, std::function<void()> action) {
    return Run(CallMethodWithDelay(Seconds, seconds, std::move(action)));
}

Routine SkippableWait::For(float seconds) {
    const double due = Time::UnscaledNow() + seconds;
    // Comparing counts instead of clearing a flag lets one Skip release everyone waiting, without
    // touching waits that begin later. A wait of 0 seconds ends without a frame's delay.
    for (const int skipsBefore = skips; skips == skipsBefore && Time::UnscaledNow() < due;) co_await NextFrame();
}

}  // namespace QuorvaleSDK
