#include "game/ui/screens/ui_service.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/timescale_service.h"
#include "game/levels/upgrades/character_characteristic_button.h"
#include "game/levels/upgrades/upgradable_value.h"
#include "game/ui/displays/money_display_screen.h"
#include "game/ui/menu/bottom_menu.h"
#include "game/ui/menu/main_menu_screen.h"
#include "game/ui/popups/rate_us_screen.h"
#include "game/ui/popups/revive_popup_screen.h"
#include "game/ui/popups/settings_screen.h"
#include "game/ui/result/level_complete_screen.h"
#include "game/ui/screens/fighting_screen.h"
#include "game/ui/screens/ui_helper_service.h"
#include "screens_test.h"

namespace {

using namespace GameMessages;
using Revive = PlayerReviveRequest::ReviveRequestStatus;
using Review = ReviewRequest::RequestStatus;

TEST_F(ScreensTest, TheScreensFollowTheLevelRoadThereAndBack) {
    EXPECT_TRUE(Shown(*ui->mainMenuScreen));
    EXPECT_TRUE(Shown(*ui->bottomMenuScreen));
    EXPECT_TRUE(Shown(*ui->moneyDisplayScreen));
    EXPECT_FALSE(Shown(*ui->fightScreen));
    EXPECT_FALSE(Shown(*ui->levelCompleteScreen));
    EXPECT_FALSE(Shown(*ui->settingsScreen));

    std::vector<StartLevelRequest> starts;
    // Listening has to begin before the click, since the request is collected only as it is
    // published. The size check then proves that one click sends one request, not two.
    Hear(starts);
    ui->mainMenuScreen->StartGameButton()->Click();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FALSE(starts[0].isBonusLevelRequested);

    // The same result feeds both messages: its level data starts the level and the whole of it
    // ends the level. Index 4 counts from zero, so the result screen has to read "LEVEL 5".
    const auto result = Result(4, true);
    GameLevel::Publish(LevelStartedNotification{.Data = result->levelData});
    RunSeconds(0.5);
    EXPECT_FALSE(Shown(*ui->mainMenuScreen));
    EXPECT_FALSE(Shown(*ui->bottomMenuScreen));
    EXPECT_TRUE(Shown(*ui->fightScreen));
    EXPECT_TRUE(Shown(*ui->moneyDisplayScreen));

    GameLevel::Publish(LevelProcessingFinished{.ProcessingData = result});
    RunFrames(1);
    EXPECT_FALSE(Shown(*ui->fightScreen));
    EXPECT_TRUE(Shown(*ui->levelCompleteScreen));
    EXPECT_EQ(ui->levelCompleteScreen->resultDisplay->text, "LEVEL 5\nCOMPLETED");

    GameLevel::Publish(ReturnToMenuIntention{});
    EXPECT_FALSE(Shown(*ui->levelCompleteScreen));
    EXPECT_TRUE(Shown(*ui->mainMenuScreen));
    EXPECT_TRUE(Shown(*ui->bottomMenuScreen));
}

TEST_F(ScreensTest, OnlyAnOfferedReviveAndAKnownReviewAnswerChangeAScreen) {
    // These statuses belong to other moments of a revive, so the popup has to stay closed through
    // each of them; only OFFERED, published next, opens it.
    for (const Revive status : {Revive::REQUESTED, Revive::CANCELED, Revive::APPROVED, Revive::FINISHED_SUCCESSFULLY})
        GameLevel::Publish(PlayerReviveRequest{.Status = status});
    EXPECT_FALSE(Shown(*ui->revivePopupScreen));
    GameLevel::Publish(PlayerReviveRequest{.Status = Revive::OFFERED, .IsFree = true});
    EXPECT_TRUE(Shown(*ui->revivePopupScreen));

    // The cast makes a status that is none of the two used below; it must leave the closed popup
    // closed.
    GameLevel::Publish(ReviewRequest{.Status = static_cast<Review>(7)});
    EXPECT_FALSE(Shown(*ui->rateUsScreen));
    GameLevel::Publish(ReviewRequest{.Status = Review::REQUESTED});
    EXPECT_TRUE(Shown(*ui->rateUsScreen));
    GameLevel::Publish(ReviewRequest{.Status = Review::DECLINED});
    EXPECT_FALSE(Shown(*ui->rateUsScreen));
}

TEST_F(ScreensTest, AFatalityRemovesTheFightScreenUntilTheNextLevel) {
    const auto result = Result(0, true);
    GameLevel::Publish(LevelStartedNotification{.Data = result->levelData});
    RunSeconds(0.5);
    GameLevel::Publish(RequestFatality{});
    EXPECT_FALSE(Shown(*ui->fightScreen));
    // A running fight alone must not bring the screen back once a fatality has removed it.
    GameLevel::Publish(FightingStateChange{.IsFighting = true});
    EXPECT_FALSE(Shown(*ui->fightScreen));
}

// Settings and the pause screen each hold the game at scale 0, and closing one must not release
// the other's hold. Here settings close first and the scale stays 0; it returns to 1 only after
// the continue button. A frame runs before each reading of the scale, so that the change has taken
// effect.
TEST_F(ScreensTest, SettingsStopPlayUntilBothTheyAndThePauseAreClosed) {
    ui->settingsButton->Click();
    EXPECT_TRUE(Shown(*ui->settingsScreen));
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 0);
    auto& pause = Find<LightPauseScreen>();
    pause.Show();
    ui->settingsScreen->closeButton->Click();
    RunFrames(1);
    EXPECT_FALSE(Shown(*ui->settingsScreen));
    EXPECT_EQ(Time::Scale(), 0);
    pause.continueButton->Click();
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
    // Hiding what is not shown removes nobody else's pause.
    pause.Show();
    ui->settingsScreen->Hide();
    RunFrames(1);
    EXPECT_EQ(Time::Scale(), 0);
}

// The focus callback is invoked directly, in place of the platform. The first loss comes with no
// fight on and shows nothing; the same call after the fighting state turns on shows the pause.
TEST_F(ScreensTest, LosingFocusPausesAFightButNotTheMenu) {
    auto& pause = Find<LightPauseScreen>();
    Application::OnFocus()(false);
    EXPECT_FALSE(Shown(pause));
    GameLevel::Publish(FightingStateChange{.IsFighting = true});
    Application::OnFocus()(false);
    EXPECT_TRUE(Shown(pause));
    // Regaining focus must not resume play: the pause stays up at scale 0, so the player isn't
    // thrown back into the fight unprepared.
    Application::OnFocus()(true);
    RunFrames(2);
    EXPECT_TRUE(Shown(pause));
    EXPECT_EQ(Time::Scale(), 0);
}

// The shop's tab and its sections, without the shop itself.
class OpenShopTest : public ScreensTest {
protected:
    // Only the tab is wired into the helper and no section is given, which is what makes every
    // section unknown to it. The listener on the tab turns each click into a count, and the frame
    // at the end runs after the wiring is complete.
    OpenShopTest() {
        GameObject& object = GameObject::Create("Helper");
        helper = &object.Add<UiHelperService>();
        shopTab = ui->bottomMenuScreen->tabs.front();
        shopTab->notImplemented = false;
        shopTab->screen = &GameObject::Create("Shop").Add<ScreenBase>();
        shopTab->OnClicked.Add(&listener, [this] { ++clicks; });
        helper->ShopTabButton = shopTab;
        RunFrames(1);
    }
    UiHelperService* helper = nullptr;
    BottomMenuTab* shopTab = nullptr;
    int clicks = 0;
};

TEST_F(OpenShopTest, ARequestOpensTheClosedShopEvenForAnUnknownSectionAndNeverClosesAnOpenOne) {
    GameLevel::Publish(OpenShop{.Position = ShopPosition::GEMS});
    EXPECT_EQ(clicks, 1);
    // Selecting the tab by hand stands for an open shop. The count staying at 1 shows that the
    // second request did not click the tab again.
    shopTab->SetSelected(true);
    GameLevel::Publish(OpenShop{.Position = ShopPosition::CASH});
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// The buttons show the next level and its cost, not the current one: attack is at 2, its next
// value is level 3 for 80, so the button reads "ATTACK Lv.3" and "80". The three costs differ, so
// values landing on the wrong button would fail the test. Earnings appear under the label INCOME.
TEST_F(ScreensTest, TheMenuShowsEachCharacteristicOnItsOwnButton) {
    const auto value = [](int level, float amount, float cost, const char* name) {
        return std::make_shared<UpgradableValue>(level, amount, cost, 1, name);
    };
    GameLevel::Publish(PlayerCharacteristicsUpdate{.CurrentAttack = value(2, 14, 0, "attack"),
                                                   .CurrentHealth = value(0, 100, 0, "health"),
                                                   .CurrentEarnings = value(4, 3, 0, "earnings"),
                                                   .NextAttack = value(3, 16, 80, "attack"),
                                                   .NextHealth = value(1, 112, 65, "health"),
                                                   .NextEarnings = value(5, 4, 120, "earnings")});
    MainMenuScreen& menu = *ui->mainMenuScreen;
    EXPECT_EQ(menu.healthUpgradeButton->ShownLevel(), "HEALTH Lv.1");
    EXPECT_EQ(menu.healthUpgradeButton->ShownCost(), "65");
    EXPECT_EQ(menu.attackUpgradeButton->ShownLevel(), "ATTACK Lv.3");
    EXPECT_EQ(menu.attackUpgradeButton->ShownCost(), "80");
    EXPECT_EQ(menu.earningsUpgradeButton->ShownLevel(), "INCOME Lv.5");
    EXPECT_EQ(menu.earningsUpgradeButton->ShownCost(), "120");
}

}  // namespace
