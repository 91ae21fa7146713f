/*
 * Checks how a screen fades in and out, and how a popup stops the game while it is offline. The
 * first fixture builds one bare object with a screen and an alpha group and moves time on by hand;
 * the second runs a whole game and feeds it the connection state and the remote settings as script
 * text. Many waits end just short of a limit or just past it, so it is their sum within a test
 * that counts.
 */
#include "game/core/screens/screen_base.h"

#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/screens/no_internet_popup.h"
#include "game/core/settings/global_settings.h"
#include "game/services/integration.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

class ScreenBaseTest : public EngineTest {
protected:
    // Declared first because members are initialised in order of declaration and the two below use
    // it.
    GameObject& root = GameObject::Create("Screen");
    ScreenBase& screen = root.Add<ScreenBase>();
    AlphaGroup& group = AlphaGroup::Of(root);
};

TEST_F(ScreenBaseTest, AnInstantChangeSwitchesTheObjectAndLeavesTheAlpha) {
    group.alpha = 0.4f;
    screen.Hide();
    EXPECT_FALSE(root.IsActive());
    EXPECT_FALSE(screen.IsShowed);
    screen.Show();
    EXPECT_TRUE(root.IsActive());
    EXPECT_TRUE(screen.IsShowed);
    EXPECT_FLOAT_EQ(group.alpha, 0.4f);
}

TEST_F(ScreenBaseTest, AFadeOutUnderWayEndsBeforeTheFadeInStarts) {
    screen.Hide(0.5f);
    EXPECT_FALSE(screen.IsShowed);
    RunSeconds(0.25);
    // IsShowed turns false at once, but the object stays active until the fade is over; 0.25 s
    // into a 0.5 s fade the alpha is about half.
    EXPECT_TRUE(root.IsActive());
    EXPECT_GT(group.alpha, 0.1f);
    EXPECT_LT(group.alpha, 0.9f);

    screen.Show(0.5f);
    EXPECT_TRUE(screen.IsShowed);
    EXPECT_TRUE(root.IsActive());
    // The fade in starts from 0 and not from the half-faded value it interrupts.
    EXPECT_FLOAT_EQ(group.alpha, 0);
    RunSeconds(0.25);
    EXPECT_GT(group.alpha, 0.1f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST_F(ScreenBaseTest, ADelayedFadeHoldsTheAlphaAndAFadedOutScreenIsSwitchedOff) {
    screen.Hide(0.2f);
    RunSeconds(0.3);
    EXPECT_FALSE(root.IsActive());
    EXPECT_FLOAT_EQ(group.alpha, 0);

    screen.Show(0.25f, 1);
    EXPECT_TRUE(screen.IsShowed);
    RunSeconds(0.95);
    // The second argument is a delay: after 0.95 s the alpha is still 0, and after 1.3 s both the
    // 1 s delay and the 0.25 s fade have passed.
    EXPECT_FLOAT_EQ(group.alpha, 0);
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

class NoInternetPopupTest : public GameTest {
protected:
    // The remote settings ask for a connection.
    void RequireInternet() {
        Drive(R"(services {"remoteConfig": {"INT_REQ": "1"}})");
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return GlobalSettings::InternetRequired.Get(); }, 1));
    }

    NoInternetPopup& Popup() { return Find<NoInternetPopup>(); }
};

TEST_F(NoInternetPopupTest, TenSecondsOfflineStopsTheGameAndFiveOnlineLetItGoOn) {
    Boot();
    RequireInternet();
    Drive(R"(services {"online": false})");
    RunSeconds(9.8);
    EXPECT_FALSE(Popup().IsOpen());
    // Online for a moment starts the count again.
    Drive(R"(services {"online": true})");
    RunFrames(2);
    Drive(R"(services {"online": false})");
    // Offline time now adds up to 19.6 s, but just 9.8 s of it without a break; the next 0.4 s
    // passes ten.
    RunSeconds(9.8);
    EXPECT_FALSE(Popup().IsOpen());
    RunSeconds(0.4);
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Popup().buttonContentDefault->IsActiveInHierarchy());

    // The button only looks busy for a while: twice pressed is one check.
    Popup().checkConnectionButton->Click();
    RunSeconds(1);
    Popup().checkConnectionButton->Click();
    EXPECT_TRUE(Popup().buttonContentChecking->IsActiveInHierarchy());
    // That is 2.1 s after the first press and 1.1 s after the second, so the second press did not
    // prolong the busy look. The time scale is 0 here, so this wait can't depend on scaled time.
    RunSeconds(1.1);
    EXPECT_TRUE(Popup().buttonContentDefault->IsActiveInHierarchy());
    EXPECT_FALSE(Popup().buttonContentChecking->IsActiveInHierarchy());
    EXPECT_TRUE(Popup().IsOpen());

    Drive(R"(services {"online": true})");
    RunSeconds(4.9);
    EXPECT_TRUE(Popup().IsOpen());
    RunSeconds(0.2);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(NoInternetPopupTest, ItStaysClosedUnlessAConnectionIsRequiredAndNoAdsCloseIt) {
    Boot();
    Drive(R"(services {"online": false})");
    RunSeconds(12);
    EXPECT_FALSE(Popup().IsOpen());

    RequireInternet();
    Popup().Show();
    Popup().Show();
    ASSERT_TRUE(Popup().IsOpen());
    Integration::SetNoAdsMode(true);
    EXPECT_FALSE(Popup().IsOpen());
    RunFrames();
    EXPECT_EQ(Time::Scale(), 1);  // one share was added, and it is gone
    // Still offline and still required to be online, yet past ten seconds the popup stays away in
    // no-ads mode.
    RunSeconds(12);
    EXPECT_FALSE(Popup().IsOpen());
}

}  // namespace
