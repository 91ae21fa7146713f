/*
 * Holds the scene definitions and the loaded scene, and carries out the change between scenes.
 * Load only records a request; ActivatePendingLoad then takes one preparation step per call until
 * the scene may open, and hands over to LoadNow. That finishes the preparation, unloads, builds,
 * injects and wakes, in this order. Kept objects stay among the roots but are left out of
 * unloading and injection.
 */
#include "engine/scene/scene.h"

#include <optional>

#include "engine/base/per_run.h"
#include "engine/scene/scene_runner.h"

namespace {

struct PendingLoad {
    int index;
    std::function<bool()> mayActivate;
};

struct SceneState {
    std::vector<SceneDefinition> definitions;
    // Not reset by a load, so a scene opened a second time does not repeat its preparation.
    std::vector<size_t> stepsTaken;  // of each definition's preparation
    std::unique_ptr<Scene> current = std::make_unique<Scene>();
    std::optional<PendingLoad> pending;
    std::vector<Ref<GameObject>> kept;
};

SceneState& State() { return PerRun<SceneState>(); }

// False once every step has been taken. A step that throws is not taken again.
bool TakePreparationStep(int index) {
    SceneState& state = State();
    const auto& steps = state.definitions.at(index).preparation;
    size_t& taken = state.stepsTaken.at(index);
    if (taken == steps.size()) return false;
    steps[taken++]();
    return true;
}

std::vector<GameObject*> RootsOfCurrentScene() {
    std::vector<GameObject*> roots = Scenes::Roots();
    for (GameObject* kept : State().kept) std::erase(roots, kept);
    return roots;
}

void Unload() {
    SceneRunner& runner = SceneRunner::Get();
    // Again and again, because a destroy handler may leave new objects behind.
    for (auto roots = RootsOfCurrentScene(); !roots.empty(); roots = RootsOfCurrentScene()) runner.DestroyNow(roots);
    runner.FreeDestroyed();
    // The old scene goes last, so the services its container owns outlive the scene objects that
    // may use them.
    State().current = std::make_unique<Scene>();
}

GameObject* FindAmong(const std::vector<GameObject*>& objects, std::string_view name, Search search) {
    for (GameObject* object : objects) {
        if (!object->IsActive() && search == Search::ActiveOnly) continue;
        if (object->name == name) return object;
        if (GameObject* found = FindAmong(object->Children(), name, search)) return found;
    }
    return nullptr;
}

}  // namespace

namespace Scenes {

void Define(std::vector<SceneDefinition> definitions) {
    State().stepsTaken.assign(definitions.size(), 0);
    State().definitions = std::move(definitions);
}

Scene& Current() { return *State().current; }

void LoadNow(int index) {
    while (TakePreparationStep(index)) {
    }
    const SceneDefinition definition = State().definitions.at(index);
    Unload();
    Scene& scene = Current();
    scene.name = definition.name;
    scene.index = index;

    SceneRunner& runner = SceneRunner::Get();
    // While this is set, new top objects count as inactive and so does everything below them,
    // which keeps components asleep until they have been injected.
    runner.building = true;
    definition.build(scene);
    for (GameObject* root : RootsOfCurrentScene()) scene.container.InjectInto(*root);
    runner.building = false;
    runner.WakeScene(scene);
}

void Load(int index, std::function<bool()> mayActivate) { State().pending = {index, std::move(mayActivate)}; }

bool IsLoading() { return State().pending.has_value(); }

void ActivatePendingLoad() {
    auto& pending = State().pending;
    if (!pending) return;
    if (pending->mayActivate && !pending->mayActivate()) {
        TakePreparationStep(pending->index);
        return;
    }
    // The request is cleared before the load runs, so a Load called by the new scene as it wakes
    // is kept for a later call.
    LoadNow(std::exchange(pending, std::nullopt)->index);
}

void KeepAcrossLoads(GameObject& object) {
    // Has to be a root, because only roots are compared with the kept list.
    object.SetParent(nullptr);
    std::erase(State().kept, nullptr);
    State().kept.emplace_back(&object);
}

void UnloadAll() {
    // The kept objects outlast the scene's own; once the list is cleared they are ordinary roots,
    // and the second pass destroys them.
    Unload();
    State().kept.clear();
    Unload();
}

const std::vector<GameObject*>& Roots() { return SceneRunner::Get().roots; }

GameObject* FindObject(std::string_view name, Search search) { return FindAmong(Roots(), name, search); }

std::vector<Component*> AllComponents(Search search) {
    std::vector<Component*> all;
    for (const GameObject* root : Roots()) {
        // ComponentsInChildren does not test the object it is called on, so a root's own switch is
        // checked here.
        if (!root->IsActive() && search == Search::ActiveOnly) continue;
        const std::vector<Component*> found = root->ComponentsInChildren(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

int ObjectCount() { return SceneRunner::Get().objectCount; }

}  // namespace Scenes
