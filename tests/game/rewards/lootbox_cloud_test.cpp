// The cloud's "lootboxes" block in the running game: a good one sets what new drops carry; a bad one
// is logged and the designer's boxes go on dropping.
#include <fstream>

#include "game/core/profile/profile.h"
#include "game/core/settings/cloud_remote_config.h"
#include "game/rewards/lootboxes/lootbox_data_service.h"
#include "support/game_test.h"

namespace {

class LootboxCloudTest : public GameTest {
protected:
    // Boots with the cloud configuration on and this block, and waits for it to arrive.
    void BootWithBlock(const std::string& block) {
        options.servicesFile = directory.path + "/services.json";
        std::ofstream(options.servicesFile)
            << R"({"remoteConfig": {"UNT_REM": "1"}, "cloudConfig": {"lootboxes": )" << block << "}}";
        Boot([] { Profile::CurrentLevelIndex.Set(3); });
        ASSERT_TRUE(RunUntil([] { return CloudRemoteConfig::Instance().RemoteConfigReady(); }, 5));
        RunFrames(2);
    }

    int OpenTimeOfANewDrop(int id) { return Find<LootboxDataService>().Create(id)->config->openTime; }
};

TEST_F(LootboxCloudTest, AGoodBlockSetsWhatNewDropsCarry) {
    BootWithBlock(R"({"Configs": [{"lootboxID": 101, "lootboxName": "WOODEN BOX", "openTime": 60,
                       "gemsOpenCost": 5, "canOpenForRV": true, "itemsCount": [{"count": 1, "chance": 1}]}]})");
    EXPECT_EQ(OpenTimeOfANewDrop(101), 60);
    EXPECT_EQ(OpenTimeOfANewDrop(102), 10800) << "a kind the block leaves out keeps its own";
}

TEST_F(LootboxCloudTest, ABadBlockIsLoggedAndTheDesignersBoxesGoOn) {
    BootWithBlock(R"({"Configs": [{"lootboxID": "wooden", "openTime": [60]}]})");
    EXPECT_GE(TakeErrors("remote lootboxes"), 1);
    EXPECT_EQ(OpenTimeOfANewDrop(101), 900);
    Drive("wait 1\ntap StartButton\nuntil object Tile0 10");  // and play goes on
    EXPECT_EQ(TakeErrors(), 0);
}

}  // namespace
