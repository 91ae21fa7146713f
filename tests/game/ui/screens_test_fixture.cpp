/*
 * Builds the real screens on an empty scene with a message bus, a time scale service and an
 * inventory, and makes the level results that tests hand to them.
 */
#include "content/gameplay_scene.h"
#include "content/screens/screens.h"
#include "engine/scene/container.h"
#include "game/core/timescale_service.h"
#include "game/ui/screens/ui_service.h"
#include "screens_test.h"

ScreensTest::ScreensTest() {
    GameObject::Create("Bus").Add<GameLevel>();
    GameObject& services = GameObject::Create("Services");
    // Kept off while the screens are built and the services receive their dependencies, so that
    // none starts without them. Switching it on and running two frames then starts everything.
    services.SetActive(false);
    timescale = &services.Add<TimescaleService>();
    content::GameplayScene gameplay{Scenes::Current(), services};
    content::BuildScreens(gameplay);
    ui = &Find<UiService>();
    container.Bind(timescale);
    container.Bind(&inventory);
    container.InjectInto(services);
    services.SetActive(true);
    RunFrames(2);
}

std::shared_ptr<LevelProcessingData> ScreensTest::Result(int levelIndex, bool success, LevelData::LevelTypes type) {
    auto level = std::make_shared<LevelData>();
    level->LevelIndex = levelIndex;
    level->LevelType = type;
    auto result = std::make_shared<LevelProcessingData>();
    result->levelData = level;
    result->IsCompletedSuccessfully = success;
    result->EarnedMoney = 120;
    return result;
}
