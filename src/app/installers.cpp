#include "app/installers.h"

#include "engine/base/format.h"
#include "engine/scene/scene.h"

namespace {

template <class Service>
void BindFromScene(Container& container) {
    const std::vector<Service*> found = Scenes::FindAll<Service>(Search::IncludeInactive);
    if (found.size() != 1)
        throw std::logic_error(fmt::format("The scene has {} of {}", found.size(), TypeName(typeid(Service))));
    container.Bind(found.front());
}

}  // namespace

void PresetsInstaller::InstallBindings([[maybe_unused]] Container& container) {}

void GameLevelInstaller::InstallBindings([[maybe_unused]] Container& container) {
    // Core.

    // Items.

    // Fights.

    // Levels.

    // Perks and skills.

    // Rewards.

    // Screens.
}
