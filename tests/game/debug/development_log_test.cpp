// A development build writes the yes and no of its log lines as "True" and "False", as the game's other
// lines do.
#include "game/fights/character/player_controller.h"
#include "game/ui/popups/revive_popup_screen.h"
#include "game/ui/screens/ui_service.h"
#include "support/game_test.h"

namespace {

class DevelopmentLogTest : public GameTest {
protected:
    DevelopmentLogTest() { options.engine.development = true; }
};

TEST_F(DevelopmentLogTest, WritesYesAndNoAsTrueAndFalse) {
    BootAtLevel(25);
    Drive("option UseBot false");
    // The first lootbox level drops its box whatever the chance.
    StartFight();
    EXPECT_TRUE(Logged("isFirst: True, canBeDropped by level step True"));

    // A revival refused ends the level a failure.
    PlayerController::player->Kill();
    ASSERT_TRUE(RunUntil([] { return Find<UiService>().revivePopupScreen->IsShowed; }, 10));
    Drive("wait 1\ntap ReviveCancelButton");
    ASSERT_TRUE(RunUntil([] { return Logged("NotifyLevelCompleted: 26, "); }, 20));
    EXPECT_TRUE(Logged("NotifyLevelCompleted: 26, False"));

    Find<UiService>().revivePopupScreen->Revive(true, false);
    EXPECT_TRUE(Logged("Revive invoked in RevivePopupScreen (True, False)"));
}

}  // namespace
