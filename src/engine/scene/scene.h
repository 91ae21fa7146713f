// Scenes and the change from one to the next. One scene is loaded at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/container.h"

// The owner of whatever must outlive its starter but not the scene.
class Scene : public Object {
public:
    std::string name;
    int index = -1;
    Container container;

    // Filled while the scene is built. Everything else wakes and starts in hierarchy order.
    std::vector<Ref<Component>> wakeFirst;
    std::vector<Ref<Component>> startFirst;
    std::vector<Ref<Component>> startLast;
};

struct SceneDefinition {
    std::string name;
    // Creates the objects and binds the services. Nothing wakes until all of it has been injected.
    std::function<void(Scene&)> build;
    // What the build needs done first, in steps. A load that waits to open takes one step a frame meanwhile, so
    // that the frame that opens it has only what is left.
    std::vector<std::function<void()>> preparation;
};

namespace Scenes {

void Define(std::vector<SceneDefinition> definitions);

// Before the first load this is an empty scene.
Scene& Current();

// Destroys the current scene, then builds, injects and wakes the new one. Not from inside a frame.
void LoadNow(int index);
// The same at the start of the next frame in which `mayActivate`, if given, says yes. Until then, each frame
// takes one step of the scene's preparation.
void Load(int index, std::function<bool()> mayActivate = {});
bool IsLoading();

// Moves the object to the top of the hierarchy and spares it when scenes change.
void KeepAcrossLoads(GameObject& object);

const std::vector<GameObject*>& Roots();
// The first object of that name, depth first.
GameObject* FindObject(std::string_view name, Search search = Search::ActiveOnly);
std::vector<Component*> AllComponents(Search search);
int ObjectCount();

// These walk the whole scene: for start-up, tools and tests, not for every frame.
template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> all;
    for (Component* component : AllComponents(search))
        if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    return all;
}

template <class T>
T* Find(Search search = Search::ActiveOnly) {
    for (Component* component : AllComponents(search))
        if (T* found = dynamic_cast<T*>(component)) return found;
    return nullptr;
}

// For the frame loop.
void ActivatePendingLoad();
// Destroys every object, the kept ones too.
void UnloadAll();

}  // namespace Scenes
