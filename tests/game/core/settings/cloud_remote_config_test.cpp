/*
 * Boots a game against a services file written by the test, then checks that the config blocks can
 * be read as compact JSON text and that a single component holds them.
 */
#include "game/core/settings/cloud_remote_config.h"

#include <fstream>

#include "game/core/settings/global_settings.h"
#include "support/game_test.h"

namespace {

class CloudRemoteConfigTest : public GameTest {
protected:
    // Call it before Boot, so the game starts with the path in its options. The temporary stream
    // closes at the end of its statement, which leaves the file complete on return.
    void UseServices(const std::string& json) {
        options.servicesFile = directory.path + "/services.json";
        std::ofstream(options.servicesFile) << json;
    }
};

TEST_F(CloudRemoteConfigTest, TheBlocksArriveOnceSignedInFromOneComponentForTheWholeRun) {
    UseServices(R"({"remoteConfig": {"UNT_REM": "1"}, "cloudConfig": {"balance": {"UpgradeEnemyLevelIndex": 4}}})");
    Boot();
    CloudRemoteConfig& config = CloudRemoteConfig::Instance();
    ASSERT_TRUE(RunUntil([&] { return config.RemoteConfigReady(); }, 5));
    EXPECT_EQ(CloudRemoteConfig::Block("balance"), R"({"UpgradeEnemyLevelIndex":4})");
    // A block that was not delivered reads as an empty string, not as an error.
    EXPECT_EQ(CloudRemoteConfig::Block("enemies"), "");
    EXPECT_TRUE(GlobalSettings::UseCloudRemoteConfig.Get());

    EXPECT_EQ(&CloudRemoteConfig::Instance(), &config);
    EXPECT_EQ(Scenes::FindAll<CloudRemoteConfig>(Search::IncludeInactive).size(), 1u);
}

}  // namespace
