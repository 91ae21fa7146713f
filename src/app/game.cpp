#include "app/game.h"

#include "app/game_data.h"
#include "app/installers.h"
#include "app/scene_order.h"
#include "content/boot_scene.h"
#include "content/gameplay_scene.h"
#include "content/showcase/showcase_scene.h"
#include "game/core/settings/cloud_remote_config.h"
#include "game/services/sdk/quorvale.h"
#include "standins/standins.h"

namespace {

void ComposeBootScene(Scene&) { content::BuildBootScene(); }

// The order matters: installers search the scene for built services, the second resolves the
// Inventory that the first binds, and ApplySceneOrder looks for the TimescaleService that the
// second creates.
void ComposeGameplayScene(Scene& scene) {
    content::BuildGameplayScene(scene);
    PresetsInstaller::InstallBindings(scene.container);
    GameLevelInstaller::InstallBindings(scene.container);
    ApplySceneOrder(scene);
}

}  // namespace

Game::Game(const GameOptions& options) : engine(options.engine) {
    const std::string& directory = options.engine.dataDirectory;
    StandIns::Install(options.servicesFile, directory.empty() ? "" : directory + "/services.jsonl");
    if (options.beforeBoot) options.beforeBoot();
    if (options.showcase) {  // it needs none of the game's data
        Scenes::Define({{"Showcase", content::BuildShowcaseScene}});
        Scenes::LoadNow(0);
        return;
    }
    // The gameplay scene needs the data; the boot scene, which shows only the services' windows, does not.
    Scenes::Define({{"Boot", ComposeBootScene}, {"Gameplay", ComposeGameplayScene, GameDataSteps()}});

    QuorvaleSDK::ConfigureBeforeFirstScene();
    CloudRemoteConfig::AutoInitialization();
    Scenes::LoadNow(0);
    QuorvaleSDK::ConfigureAfterFirstScene();
}
