#include "app/scene_order.h"

#include "engine/scene/scene.h"

namespace {

template <class T>
void Add(std::vector<Ref<Component>>& list) {
    for (T* component : Scenes::FindAll<T>(Search::IncludeInactive)) list.emplace_back(component);
}

}  // namespace

// Whatever is not named here goes in hierarchy order, after the first and before the last.
void ApplySceneOrder(Scene& scene) {
    [[maybe_unused]] auto& wakeFirst = scene.wakeFirst;

    [[maybe_unused]] auto& startFirst = scene.startFirst;

    [[maybe_unused]] auto& startLast = scene.startLast;
}
