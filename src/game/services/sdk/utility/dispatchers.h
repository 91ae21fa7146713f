// Doing things later, on the SDK's root object, which outlives every scene.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/component.h"

namespace QuorvaleSDK {

// Runs in the next frame update what any thread has queued.
class MainThreadDispatcher : public Component {
public:
    void Enqueue(std::function<void()> action);

private:
    void Update() override;

    std::recursive_mutex lock;  // an action may queue another
    std::deque<std::function<void()>> queue;
};

class CoroutineRunner : public Component {
public:
    RoutineHandle Run(Routine routine) { return StartRoutine(std::move(routine)); }
    RoutineHandle Run(float realSeconds, std::function<void()> action);
    RoutineHandle RunInGameTime(float seconds, std::function<void()> action);
};

// A wait in real time that can be cut short.
class SkippableWait {
public:
    Routine For(float seconds);
    // Whoever is waiting goes on in its next step.
    void Skip() { ++skips; }

private:
    int skips = 0;
};

}  // namespace QuorvaleSDK
