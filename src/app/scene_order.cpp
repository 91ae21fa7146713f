#include "app/scene_order.h"

#include "engine/scene/scene.h"
#include "game/core/game_level.h"
#include "game/core/sound/sound_play_service.h"
#include "game/core/timescale_service.h"
#include "game/core/utilities/device_screen_tracker.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/rewards/money/money_spawner.h"
#include "game/ui/screens/ui_service.h"

namespace {

template <class T>
void Add(std::vector<Ref<Component>>& list) {
    for (T* component : Scenes::FindAll<T>(Search::IncludeInactive)) list.emplace_back(component);
}

}  // namespace

// Whatever is not named here goes in hierarchy order, after the first and before the last.
void ApplySceneOrder(Scene& scene) {
    [[maybe_unused]] auto& wakeFirst = scene.wakeFirst;
    Add<GameLevel>(wakeFirst);            // others subscribe to its bus as they wake
    Add<SoundPlayService>(wakeFirst);     // and may play a sound
    Add<DeviceScreenTracker>(wakeFirst);  // the cameras ask for the screen's shape as they wake
    Add<MoneySpawner>(wakeFirst);         // it pays the level's last coins before the result window shows them

    [[maybe_unused]] auto& startFirst = scene.startFirst;
    Add<TimescaleService>(startFirst);  // it hears its stacks only from its start
    Add<UiService>(startFirst);         // it shows the menu before a new player's first level starts by itself

    [[maybe_unused]] auto& startLast = scene.startLast;
    Add<GameplayControlService>(startLast);  // a new player's first level starts on its first frame
}
