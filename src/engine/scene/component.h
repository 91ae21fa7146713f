// A piece of behaviour on a GameObject.
#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/scene/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

class Container;

// Made by GameObject::Add. It takes direct calls from then on, woken or not. What a hook throws is
// logged and play goes on. The hooks do nothing here, so an override never calls Component's own.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Set right after construction, and good for as long as the component is.
    GameObject* object = nullptr;

    bool IsEnabled() const { return lifeCycle.enabled; }
    void SetEnabled(bool isEnabled);
    // Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return lifeCycle.running; }
    bool HasWoken() const { return lifeCycle.woken; }

    // The routine ends with this component or when its object is deactivated, but not when the
    // component is merely disabled. On an inactive object it is refused with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class SceneRunner;

    // Before any waking, for everything in a scene as it loads, active or not. See Container.
    virtual void Inject(const Container&) {}
    // Once, when the object is first active in the hierarchy, even if the component is disabled.
    virtual void Wake() {}
    virtual void OnEnable() {}
    // Once, before the first update; never inside the call that activates the object.
    virtual void Start() {}
    virtual void FixedUpdate() { lifeCycle.unusedPhases |= kFixedPhase; }
    virtual void Update() { lifeCycle.unusedPhases |= kUpdatePhase; }
    virtual void LateUpdate() { lifeCycle.unusedPhases |= kLatePhase; }
    virtual void OnDisable() {}
    // Only if it has woken. Refs to everything that is destroyed with it still hold.
    virtual void OnDestroy() {}
    // After its own object has been given another parent, woken or not.
    virtual void OnReparented(Keep) {}

    // Brings Wake, OnEnable and OnDisable in line with the flags.
    void SyncLifeCycle();
    void CallHook(void (Component::*hook)());

    enum Phase : uint8_t { kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4 };

    struct {
        bool enabled = true;
        bool woken = false;
        bool running = false;
        bool started = false;
        bool ending = false;
        bool hasRoutines = false;
        uint8_t listedPhases = 0;
        uint8_t unusedPhases = 0;  // a hook that is not overridden takes itself off the list
        int startRank = 0;
    } lifeCycle;
};

// Removes only the component, at the end of the frame in which the delay (game time) runs out.
void Destroy(Component* component, float delay = 0);
void DestroyImmediately(Component* component);
