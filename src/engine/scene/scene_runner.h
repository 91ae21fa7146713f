// Calls the components' hooks and carries out destruction. Only the engine's own loop and scene
// model talk to it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class Scene;

class SceneRunner {
public:
    static SceneRunner& Get();

    static void Inject(const Container& container, GameObject& root);
    void WakeScene(const Scene& scene);

    // Puts a component that has just been enabled on the lists it belongs to.
    void Schedule(Component& component);
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    void DestroyLater(GameObject* object, Component* component, float delay);
    // Disables all of them, then tells all of them, and only then empties the Refs.
    void DestroyNow(std::vector<GameObject*> objects);
    void DestroyNow(Component& component);
    void RunDestruction();
    void FreeDestroyed();

    std::vector<GameObject*> roots;
    int objectCount = 0;
    bool building = false;

private:
    using ComponentList = std::vector<Ref<Component>>;

    struct Doomed {
        Ref<GameObject> object;
        Ref<Component> component;
        double due;
    };

    static void RunPhase(ComponentList& list, Component::Phase phase, void (Component::*hook)());
    static void End(const std::vector<Component*>& components);
    static void MarkEnding(GameObject& object);
    void Expire(GameObject& object);

    ComponentList starting, fixedUpdating, updating, lateUpdating;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> destroyed;
};
