/*
 * Builds the boot scene's objects: the App, the services' root, the save-problem notice and the
 * debug tools.
 */
#include "content/boot_scene.h"

#include "content/core/core_services.h"
#include "content/debug/debug_tools.h"
#include "content/services/services_scene.h"
#include "engine/scene/scene.h"
#include "game/core/app.h"

namespace content {

void BuildBootScene() {
    GameObject::Create("App").Add<App>();
    BuildServicesRoot();
    BuildSaveProblemNotice();

    // The bot's popup.
    BuildBootDebugTools();
}

}  // namespace content
