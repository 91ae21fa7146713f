#include "support/game_test.h"

#include "engine/platform/prefs.h"
#include "game/core/app.h"
#include "game/core/profile/profile.h"
#include "game/services/sdk/privacy/privacy_policy_service.h"

GameTest::GameTest() {
    options.engine = {.dataDirectory = directory.path, .seed = 1, .pinnedClock = 1'800'000'000};
    options.beforeBoot = [this] {
        WatchLog();
        if (acceptPrivacy) Prefs::SetInt(QuorvaleSDK::PrivacyPolicyConstants::GdprKey, 1);
        if (prepareNextBoot) std::exchange(prepareNextBoot, nullptr)();
    };
}

Driver& GameTest::CurrentDriver() {
    if (!driver) driver = std::make_unique<Driver>(options, output);
    return *driver;
}

void GameTest::Launch(const std::function<void()>& prepare) {
    if (driver) driver->Restart();
    prepareNextBoot = prepare;
    CurrentDriver().CurrentGame();
}

void GameTest::Boot(const std::function<void()>& prepare) {
    Launch(prepare);
    if (!RunUntil([] { return Scenes::Current().index == App::kGameplayScene; }))
        throw ScriptFailure("The gameplay scene did not open");
}

void GameTest::BootAtLevel(int levelIndex) {
    Boot([=] { Profile::CurrentLevelIndex.Set(levelIndex); });
}

std::string GameTest::Drive(const std::string& script) {
    output.str("");
    std::istringstream lines(script);
    CurrentDriver().RunScript(lines);
    return output.str();
}
