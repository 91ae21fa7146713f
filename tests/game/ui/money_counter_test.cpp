// The counters at the top: between levels each "+" opens the shop; in a fight there is none, and the
// finishing move's offer clears them away while it asks.
#include <fmt/format.h>

#include "drive/sight.h"
#include "game/core/profile/profile.h"
#include "game/levels/progress/gameplay_control_service.h"
#include "game/ui/displays/money_display_screen.h"
#include "game/ui/screens/ui_service.h"
#include "support/game_test.h"

namespace {

class MoneyCounterTest : public GameTest {};

TEST_F(MoneyCounterTest, EachPlusOpensTheShopBetweenLevelsAndHidesInAFight) {
    Boot([] {
        Profile::CurrentLevelIndex.Set(7);
        Profile::LootboxTutorialFinished.Set(true);
    });
    Drive("services {\"interstitial\": \"unavailable\"}");
    for (const char* plus : {"MoneyPlusButton", "GemsPlusButton"}) {
        SCOPED_TRACE(plus);
        Drive(fmt::format("until button {0} 5\ntap {0}\nuntil text \"BEST DEAL\" 2", plus));
        Drive("until button ShopCloseButton 2\ntap ShopCloseButton\nuntil not text \"BEST DEAL\" 2");
    }
    Drive("until button StartButton 2\ntap StartButton");
    ASSERT_TRUE(RunUntil([] { return GameplayControlService::IsLevelStarted(); }, 3));
    EXPECT_FALSE(Sight::Locate("MoneyPlusButton"));
    EXPECT_FALSE(Sight::Locate("GemsPlusButton"));

    // Started again in the same process during the level, as the driver's restart does, the game opens on the
    // menu, with its counters' "+" to tap.
    Boot();
    EXPECT_FALSE(GameplayControlService::IsLevelStarted());
    Drive("until button MoneyPlusButton 5");
}

// A new player's first level, won with three punches of the stone axe; the third offers the finishing move.
TEST_F(MoneyCounterTest, TheFinishingMovesOfferFadesTheCountersOutAndBackIn) {
    Boot();
    Drive(R"(services {"remoteConfig": {"FATALITY_TP": "3"}}
until object Services 20)");
    Drive(kFirstLevelThreeKills);
    Drive(R"(until button FatalitySkipButton 3
wait 1)");
    const ScreenBase& counters = *Find<UiService>().moneyDisplayScreen;
    EXPECT_FALSE(counters.IsShowed);
    Drive("tap FatalitySkipButton\nwait 1");
    EXPECT_TRUE(counters.IsShowed);
}

}  // namespace
