/*
 * Calls component hooks from lists and takes objects apart in stages. Schedule fills the lists,
 * RunStarts gives each component its Start, and the phase passes call only components that have
 * started. Destruction disables, then calls OnDestroy, then expires, and parks the memory in
 * destroyed until FreeDestroyed. Hooks may enable or destroy more while a list is walked, so the
 * loops work on batches, copies or indices.
 */
#include "engine/scene/scene_runner.h"

#include "engine/base/per_run.h"
#include "engine/scene/scene.h"

SceneRunner& SceneRunner::Get() { return PerRun<SceneRunner>(); }

void SceneRunner::Inject(const Container& container, GameObject& root) {
    for (Component* component : root.ComponentsInChildren(Search::IncludeInactive)) component->Inject(container);
}

void SceneRunner::WakeScene(const Scene& scene) {
    // Ranks run below zero for startFirst and above zero for startLast: two of each give -2, -1
    // and then 1, 2, with 0 left out between them.
    int rank = -static_cast<int>(scene.startFirst.size());
    for (const auto& component : scene.startFirst) component->lifeCycle.startRank = rank++;
    for (const auto& component : scene.startLast) component->lifeCycle.startRank = ++rank;

    // The scene's wakeFirst lead the list. Each Ref is tested at its turn, because waking one
    // component may destroy another.
    ComponentList waking = scene.wakeFirst;
    for (GameObject* root : roots) root->SpreadActivity(waking);
    for (const auto& component : waking)
        if (component) component->SyncLifeCycle();
}

void SceneRunner::Schedule(Component& component) {
    auto& state = component.lifeCycle;
    if (!state.started) starting.emplace_back(&component);
    const auto enlist = [&](ComponentList& list, Component::Phase phase) {
        // A component switched off and on again between passes is still listed; its bit keeps it
        // from being called twice per pass.
        if ((state.listedPhases | state.unusedPhases) & phase) return;
        state.listedPhases |= phase;
        list.emplace_back(&component);
    };
    enlist(fixedUpdating, Component::kFixedPhase);
    enlist(updating, Component::kUpdatePhase);
    enlist(lateUpdating, Component::kLatePhase);
}

void SceneRunner::RunStarts() {
    // Components enabled by a Start land in the emptied list and start in a further batch of the
    // same call, so ranks order only within a batch.
    while (!starting.empty()) {
        ComponentList batch = std::exchange(starting, {});
        // The sort reads through each Ref, so empty ones must go first.
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& each) { return each->lifeCycle.startRank; });
        for (const auto& component : batch) {
            // One that is off by now is dropped; Schedule lists it again, since started is still
            // false.
            if (!component || !component->lifeCycle.running || component->lifeCycle.started) continue;
            component->lifeCycle.started = true;
            component->CallHook(&Component::Start);
        }
    }
}

void SceneRunner::RunFixedUpdates() { RunPhase(fixedUpdating, Component::kFixedPhase, &Component::FixedUpdate); }

void SceneRunner::RunUpdates() { RunPhase(updating, Component::kUpdatePhase, &Component::Update); }

void SceneRunner::RunLateUpdates() { RunPhase(lateUpdating, Component::kLatePhase, &Component::LateUpdate); }

void SceneRunner::RunPhase(ComponentList& list, Component::Phase phase, void (Component::*hook)()) {
    // The count is taken up front, so what a hook enlists waits for the next pass; an index stays
    // good when the list grows.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->lifeCycle.running && component->lifeCycle.started) component->CallHook(hook);
    }
    std::erase_if(list, [phase](const Ref<Component>& component) {
        if (!component) return true;
        auto& state = component->lifeCycle;
        if (state.running && !(state.unusedPhases & phase)) return false;
        state.listedPhases &= ~phase;
        return true;
    });
}

void SceneRunner::DestroyLater(GameObject* object, Component* component, float delay) {
    doomed.push_back({object, component, Time::Now() + delay});
}

void SceneRunner::End(const std::vector<Component*>& components) {
    std::vector<Component*> ending;
    // Marking all of them before the first hook drops duplicates and keeps OnDestroy to one call
    // per component.
    for (Component* component : components)
        if (!std::exchange(component->lifeCycle.ending, true)) ending.push_back(component);
    for (Component* component : ending) component->SyncLifeCycle();
    for (Component* component : ending)
        if (component->lifeCycle.woken) component->CallHook(&Component::OnDestroy);
}

void SceneRunner::MarkEnding(GameObject& object) {
    object.ending = true;
    for (GameObject* child : object.children) MarkEnding(*child);
}

void SceneRunner::Expire(GameObject& object) {
    --objectCount;
    object.activeInHierarchy = false;
    object.held = true;
    object.Expire();
    for (Component* component : object.components) component->Expire();
    for (GameObject* child : object.children) Expire(*child);
}

void SceneRunner::DestroyNow(std::vector<GameObject*> objects) {
    std::erase_if(objects, [](const GameObject* object) { return object->ending; });
    for (GameObject* object : objects) MarkEnding(*object);

    // A handler may hang new things on a dying object; those get their turn in the next round.
    for (bool anyLeft = true; anyLeft;) {
        std::vector<Component*> components;
        for (const GameObject* object : objects) object->Collect(Search::IncludeInactive, components);
        std::erase_if(components, [](const Component* component) { return component->lifeCycle.ending; });
        End(components);
        anyLeft = !components.empty();
    }

    for (GameObject* object : objects) {
        if (!object->Id().IsAlive()) continue;  // a handler destroyed its parent
        object->Unlink();
        Expire(*object);
        // destroyed takes ownership here, so the memory outlives the handlers and callers still on
        // the stack.
        destroyed.emplace_back(object);
    }
}

void SceneRunner::DestroyNow(Component& component) {
    if (component.lifeCycle.ending) return;
    End({&component});
    std::erase(component.object->components, &component);
    component.Expire();
    destroyed.emplace_back(&component);
}

void SceneRunner::RunDestruction() {
    // Handlers may add to the list while it is walked.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // A copy, because handlers run by DestroyNow can grow doomed and move its entries.
        const Doomed entry = doomed[i];
        if (entry.due > Time::Now()) continue;
        if (entry.object) DestroyNow({entry.object.Get()});
        else if (entry.component) DestroyNow(*entry.component);
    }
    // Refs are empty for what was destroyed above or died some other way; the other entries wait
    // for their time.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object && !entry.component; });
    FreeDestroyed();
}

// A destructor may add to destroyed; it then fills a fresh list, which the loop takes next.
void SceneRunner::FreeDestroyed() {
    // In the order of destruction, so that a lone component goes before the object it was on.
    while (!destroyed.empty())
        for (auto& object : std::exchange(destroyed, {})) object.reset();
}
