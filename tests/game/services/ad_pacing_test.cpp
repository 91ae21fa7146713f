/*
 * Tests when full-screen ads and the banner may appear, by booting the game at a chosen level and
 * counting the calls that reach the ad services. Returning to the menu is the moment an
 * interstitial may show, and a rewarded video shares its countdown. The counts are exact, so they
 * rely on each boot starting with an empty record of calls.
 */
#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/services/integration.h"
#include "services_test.h"
#include "standins/local_ads.h"
#include "standins/standins.h"

class AdPacingTest : public ServicesTest {
protected:
    void BootAt(int levelIndex) {
        // The interval is set to 30 here, and the waits in the tests are chosen around it.
        Boot(R"({"interstitial": "watched", "rewarded": "watched", "remoteConfig": {"IS_INTERV": "30"}})",
             [=] { Profile::CurrentLevelIndex.Set(levelIndex); });
        // Waiting for the load request, and a second more, means that a missing interstitial later
        // comes from the pacing and not from an ad that had no time to load.
        ASSERT_TRUE(RunUntil([] { return WasCalled("AdMediation", "load_interstitial"); }, 5));
        RunSeconds(1);
    }

    static int Shown(std::string_view event) { return static_cast<int>(std::ranges::count(EventsTo("Ads"), event)); }

    void ReturnToMenu() {
        GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
        RunSeconds(2);
    }
};

TEST_F(AdPacingTest, NoInterstitialOnTheFirstLevels) {
    BootAt(2);
    ReturnToMenu();
    // Longer than the interval of 30, so only the level can be what holds the ad back.
    RunSeconds(40);
    ReturnToMenu();
    EXPECT_EQ(Shown("show_interstitial"), 0);
}

TEST_F(AdPacingTest, InterstitialsKeepTheirIntervalOfGameTime) {
    BootAt(3);
    ReturnToMenu();
    ASSERT_EQ(Shown("show_interstitial"), 1);
    EXPECT_EQ(CallsTo("Ads").back().params["placement"].AsString(), "after_level");
    ReturnToMenu();
    EXPECT_EQ(Shown("show_interstitial"), 1);

    // Paused play does not count.
    Drive("background\nwait 40\nforeground");
    ReturnToMenu();
    EXPECT_EQ(Shown("show_interstitial"), 1);

    // Each return to the menu runs 2 seconds, so about 6 seconds of play have passed since the ad;
    // 30 more make 36, past the interval.
    RunSeconds(30);
    ReturnToMenu();
    EXPECT_EQ(Shown("show_interstitial"), 2);

    // A video that paid restarts the countdown too.
    RunSeconds(31);
    // After 31 seconds an interstitial is due again, so only the video can explain why the next
    // return shows none.
    RequestVideo();
    RunSeconds(3);
    ReturnToMenu();
    EXPECT_EQ(Shown("show_interstitial"), 2);
}

TEST_F(AdPacingTest, TheBannerIsAskedForOnceFromLevelFiveAndGoesWithNoAds) {
    BootAt(4);
    RunSeconds(2);
    EXPECT_FALSE(Integration::IsBannerShown());
    EXPECT_EQ(Shown("show_banner"), 0);

    BootAt(5);
    ASSERT_TRUE(RunUntil([] { return Shown("show_banner") == 1; }, 5));
    EXPECT_TRUE(Integration::IsBannerShown());
    EXPECT_EQ(CallsTo("Ads").back().params["placement"].AsString(), "default_banner");
    RunSeconds(40);
    EXPECT_EQ(Shown("show_banner"), 1);

    Integration::SetNoAdsMode(true);
    RunFrames(2);
    EXPECT_FALSE(Integration::IsBannerShown());
    EXPECT_TRUE(WasCalled("AdMediation", "hide_banner"));
    ReturnToMenu();
    EXPECT_EQ(Shown("show_interstitial"), 0);
}

// The banner takes a strip of its own: the road and the board step up, and the lowest tiles stay in sight.
TEST_F(AdPacingTest, TheBannerCoversNoTile) {
    // Screen pixels count up from the bottom, where the banner sits.
    const auto lowestTile = [] {
        float lowest = std::numeric_limits<float>::max();
        // Tiles are numbered from 0 without a gap, and the first name not found ends the search.
        for (int tile = 0; const auto at = Sight::Locate(fmt::format("Tile{}", tile)); ++tile)
            lowest = std::min(lowest, at->y);
        return lowest;
    };
    BootAt(4);
    Drive("tap StartButton\nwait 2");
    const float withoutBanner = lowestTile();
    BootAt(5);
    ASSERT_TRUE(RunUntil([] { return Sight::Locate("BannerAd").has_value(); }, 5));
    Drive("tap StartButton\nwait 2");
    // The banner's height is in units of 1/160 inch: at 320 dpi, each unit covers two pixels.
    const float bannerTop = LocalBannerAd::kHeight * Screen::Dpi() / 160;
    const float tileHalf = 50;
    EXPECT_LT(withoutBanner - tileHalf, bannerTop) << "the test needs a board that reaches the strip";
    EXPECT_GT(lowestTile() - tileHalf, bannerTop);
}

// A full-screen ad makes way for itself by hiding the banner; one that fails to show must give it back.
TEST_F(AdPacingTest, TheBannerComesBackAfterAFullScreenAdClosesOrFails) {
    for (const char* rewarded : {R"({"rewarded": "watched"})", R"({"rewarded": "fails"})"}) {
        SCOPED_TRACE(rewarded);
        BootAt(5);
        // This has to follow BootAt, whose own settings make rewarded videos succeed.
        StandIns::Get().Merge(rewarded);
        ASSERT_TRUE(RunUntil([] { return Shown("show_banner") == 1; }, 5));
        ASSERT_TRUE(RunUntil(Integration::IsRvAvailable, 5));
        RequestVideo();
        RunSeconds(3);
        EXPECT_EQ(std::ranges::count(EventsTo("AdMediation"), "hide_banner"), 1);
        // One call from the start of the level and one after the video; the check below makes sure
        // that the banner's return comes last.
        EXPECT_EQ(Shown("show_banner"), 2);
        EXPECT_EQ(EventsTo("Ads").back(), "show_banner");
    }
}
