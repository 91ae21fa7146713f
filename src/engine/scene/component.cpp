/*
 * Turns changes in a component's flags and its object's activity into Wake, OnEnable and OnDisable
 * calls. SyncLifeCycle compares the state wanted with the state reached, so a call that finds no
 * difference runs no hook. Destruction is passed on to the SceneRunner.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scene_runner.h"

void Component::SetEnabled(bool isEnabled) {
    if (lifeCycle.enabled == isEnabled) return;
    lifeCycle.enabled = isEnabled;
    // Before waking, the flag is only recorded; the sync that wakes the component reads it then.
    if (lifeCycle.woken) SyncLifeCycle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) {
        Log::Warning("{} cannot start a routine while {} is inactive", TypeName(typeid(*this)), object->name);
        return {};
    }
    lifeCycle.hasRoutines = true;
    return Routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(lifeCycle.hasRoutines, false)) Routines::StopAll(this);
}

void Component::SyncLifeCycle() {
    if (object->IsActiveInHierarchy() && !lifeCycle.woken && !lifeCycle.ending) {
        // Set before the hook runs, so that a sync from inside Wake cannot wake it twice.
        lifeCycle.woken = true;
        CallHook(&Component::Wake);
    }
    if (!object->IsActiveInHierarchy()) StopAllRoutines();

    // Worked out after Wake, which may itself have disabled the component or deactivated its
    // object.
    const bool shouldRun = lifeCycle.enabled && !lifeCycle.ending && object->IsActiveInHierarchy();
    if (shouldRun == lifeCycle.running) return;
    lifeCycle.running = shouldRun;
    if (shouldRun) SceneRunner::Get().Schedule(*this);
    CallHook(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::CallHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& exception) {
        Log::Exception(exception, fmt::format("{} of {}", TypeName(typeid(*this)), object->name));
    }
}

void Destroy(Component* component, float delay) {
    if (component) SceneRunner::Get().DestroyLater(nullptr, component, delay);
}

void DestroyImmediately(Component* component) {
    if (component) SceneRunner::Get().DestroyNow(*component);
}
