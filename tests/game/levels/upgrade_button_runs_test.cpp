// The menu's upgrade buttons share their video offers for one run of the game; the next run, in the same process
// as in the tests and the driver's replays, begins with them whole.
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "support/game_test.h"

namespace {

constexpr double kLevelSeconds = 900;

class UpgradeButtonRunsTest : public GameTest {
protected:
    UpgradeButtonRunsTest() { options.engine.development = true; }

    bool OffersAVideo() {
        return Drive("look").find(R"("name":"HealthUpgradeButton","text":"FREE")") != std::string::npos;
    }
};

TEST_F(UpgradeButtonRunsTest, ANewRunOffersTheVideosAgainWhateverTheLastOneLeft) {
    Boot([] { Profile::CurrentLevelIndex.Set(5); });
    Drive("option UseBot false");
    Object listener;
    bool isBack = false;
    GameLevel::Subscribe<GameMessages::ReturnToMenuIntention>(&listener, [&] { isBack = true; });
    Drive("option UseBot true");
    ASSERT_TRUE(RunUntil([&] { return isBack; }, kLevelSeconds)) << "the bot never came back to the menu";
    Drive("option UseBot false");

    Boot([] { Profile::Money.Set(0); });
    Drive("option UseBot false");
    EXPECT_TRUE(RunUntil([&] { return OffersAVideo(); }, 5)) << Drive("look");
}

}  // namespace
