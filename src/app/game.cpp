#include "app/game.h"

#include "app/game_data.h"
#include "app/installers.h"
#include "app/scene_order.h"
#include "content/boot_scene.h"
#include "content/gameplay_scene.h"

namespace {

void ComposeBootScene(Scene&) {
    content::BuildBootScene();
    Scenes::Load(1);
}

void ComposeGameplayScene(Scene& scene) {
    content::BuildGameplayScene(scene);
    PresetsInstaller::InstallBindings(scene.container);
    GameLevelInstaller::InstallBindings(scene.container);
    ApplySceneOrder(scene);
}

}  // namespace

Game::Game(const GameOptions& options) : engine(options.engine) {
    // The stand-ins.

    if (options.beforeBoot) options.beforeBoot();
    LoadGameData();
    Scenes::Define({{"Boot", ComposeBootScene}, {"Gameplay", ComposeGameplayScene}});

    // Before the first scene.

    Scenes::LoadNow(0);

    // After the first scene has woken.
}
