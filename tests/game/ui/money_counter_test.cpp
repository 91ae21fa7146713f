// The counters at the top: between levels each "+" opens the shop; in a fight there is none.
#include "drive/sight.h"
#include "game/core/profile/profile.h"
#include "support/game_test.h"

namespace {

class MoneyCounterTest : public GameTest {};

TEST_F(MoneyCounterTest, EachPlusOpensTheShopBetweenLevelsAndHidesInAFight) {
    Boot([] {
        Profile::CurrentLevelIndex.Set(7);
        Profile::LootboxTutorialFinished.Set(true);
    });
    Drive("services {\"interstitial\": \"unavailable\"}\nwait 1");
    for (const char* plus : {"MoneyPlusButton", "GemsPlusButton"}) {
        SCOPED_TRACE(plus);
        Drive(fmt::format("tap {}\nwait 0.5", plus));
        EXPECT_TRUE(Sight::ShowsText("BEST DEAL"));
        Drive("tap ShopCloseButton\nwait 0.5");
        EXPECT_FALSE(Sight::ShowsText("BEST DEAL"));
    }
    Drive("tap StartButton\nwait 2");
    EXPECT_FALSE(Sight::Locate("MoneyPlusButton"));
    EXPECT_FALSE(Sight::Locate("GemsPlusButton"));
}

}  // namespace
