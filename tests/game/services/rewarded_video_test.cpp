#include "content/theme/widgets.h"
#include "drive/sight.h"
#include "engine/platform/prefs.h"
#include "game/core/app.h"
#include "game/services/integration.h"
#include "game/services/sdk/ads/quorvale_advertising.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/sdk/settings/settings.h"
#include "services_test.h"
#include "standins/standins.h"

class RewardedVideoTest : public ServicesTest {
protected:
    // Boots, and waits until a video could be offered, as the game's buttons do.
    void BootWithVideo(const std::string& services = {}) {
        Boot(services);
        ASSERT_TRUE(RunUntil(Integration::IsRvAvailable, 10));
    }
};

struct VideoCase {
    const char* name;
    const char* services;
    int successes;
    int closes;
};

class RewardedVideoAnswerTest : public RewardedVideoTest, public testing::WithParamInterface<VideoCase> {};

// Each request hears exactly one answer, and a refusal is answered too, so no popup is left waiting.
TEST_P(RewardedVideoAnswerTest, TheRequesterHearsWhatBecameOfTheVideo) {
    const VideoCase& given = GetParam();
    Boot(given.services);
    // Some never are.
    (void)RunUntil(Integration::IsRvAvailable, 3);
    VideoRequest& request = RequestVideo();
    RunSeconds(3);
    EXPECT_EQ(request, (VideoRequest{given.successes, given.closes}));
    EXPECT_EQ(QuorvaleSDK::Quorvale::IsInitialized(), true);
    // Play is back at full speed, whatever happened.
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ads, RewardedVideoAnswerTest,
    testing::Values(VideoCase{"Watched", R"({"rewarded": "watched"})", 1, 0},
                    VideoCase{"Skipped", R"({"rewarded": "skipped"})", 0, 1},
                    VideoCase{"FailsOnDisplay", R"({"rewarded": "fails"})", 0, 1},
                    VideoCase{"Unavailable", R"({"rewarded": "unavailable"})", 0, 1},
                    VideoCase{"NeverLoads", R"({"failures": {"rewardedLoad": "always"}})", 0, 1},
                    VideoCase{"Offline", R"({"online": false})", 0, 1},
                    // A reward soon after the close wins over it; a late one comes after the close.
                    VideoCase{"RewardJustAfterClose", R"({"rewarded": "watched", "rewardAfterClose": 0.2})", 1, 0},
                    VideoCase{"RewardLongAfterClose", R"({"rewarded": "watched", "rewardAfterClose": 1.5})", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// With ads switched off there is nothing to show, and still the requester hears so.
TEST_F(RewardedVideoTest, WithoutAdsARequestIsStillAnswered) {
    Boot({}, [] { QuorvaleSDK::Settings::Instance().core.IsAdvertisingEnabled.Set(false); });
    ASSERT_FALSE(QuorvaleSDK::QuorvaleAdvertising::HasManager());
    EXPECT_FALSE(Integration::IsRvAvailable());
    VideoRequest& request = RequestVideo();
    RunSeconds(1);
    EXPECT_EQ(request, (VideoRequest{0, 1}));
    EXPECT_EQ(TakeErrors("Advertising not initialised."), 1);
}

TEST_F(RewardedVideoTest, AWatchedVideoPaysOnlyAfterItsCloseButton) {
    BootWithVideo();
    VideoRequest& request = RequestVideo();
    ASSERT_TRUE(RunUntil([] { return Sight::ShowsButton("SkipAdButton"); }, 2));
    // Play crawls while the ad is up.
    EXPECT_NEAR(Time::Scale(), 0.1, 1e-6);
    RunSeconds(6);
    EXPECT_EQ(request, (VideoRequest{0, 0}));
    Drive("tap CloseAdButton\nwait 1");
    EXPECT_EQ(request, (VideoRequest{1, 0}));
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(RewardedVideoTest, ASkippedVideoClosesWithoutPaying) {
    BootWithVideo();
    VideoRequest& request = RequestVideo();
    ASSERT_TRUE(RunUntil([] { return Sight::ShowsButton("SkipAdButton"); }, 2));
    Drive("wait 1\ntap SkipAdButton");
    // The SDK waits half a second for a late reward, and the glue another 0.3 s: only then is it a skip.
    RunSeconds(0.7);
    EXPECT_EQ(request, (VideoRequest{0, 0}));
    RunSeconds(0.2);
    EXPECT_EQ(request, (VideoRequest{0, 1}));
    RunSeconds(1);
    EXPECT_EQ(request, (VideoRequest{0, 1}));
}

// A second request while a video is up is refused, and must not take the first one's reward.
TEST_F(RewardedVideoTest, ARequestRefusedWhileAVideoIsUpTakesNothingFromIt) {
    BootWithVideo(R"({"rewarded": "watched"})");
    VideoRequest& first = RequestVideo("first");
    RunFrames(3);
    VideoRequest& second = RequestVideo("second");
    RunSeconds(3);
    EXPECT_EQ(first, (VideoRequest{1, 0}));
    EXPECT_EQ(second, (VideoRequest{0, 1}));
}

// The closed answer of a skipped video is due 0.3 s after its close; a video asked for in between is
// another requester's, and neither may hear the other's answer.
TEST_F(RewardedVideoTest, AnAnswerStillDueGoesToItsOwnRequester) {
    BootWithVideo(R"({"rewarded": "skipped"})");
    VideoRequest& skipped = RequestVideo("first");
    Drive("until log \"RV closed.\" 5");
    StandIns::Get().Merge(R"({"rewarded": "watched"})");
    ASSERT_TRUE(RunUntil(Integration::IsRvAvailable, 0.25));
    VideoRequest& watched = RequestVideo("second");
    RunSeconds(0.35);
    EXPECT_EQ(skipped, (VideoRequest{0, 1}));
    EXPECT_EQ(watched, (VideoRequest{0, 0}));
    ASSERT_TRUE(RunUntil([&] { return watched.successes == 1; }, 5));
    RunSeconds(1);
    EXPECT_EQ(skipped, (VideoRequest{0, 1}));
    EXPECT_EQ(watched, (VideoRequest{1, 0}));
}

TEST_F(RewardedVideoTest, ATestAdBlocksInputUnderIt) {
    BootWithVideo();
    int taps = 0;
    Canvas& canvas = content::AddCanvas("Under", 0);
    content::AddButton(canvas, "UnderButton", "Under", content::Stretch()).button.OnClicked.Add(&canvas, [&] {
        ++taps;
    });
    Drive("tap UnderButton");
    ASSERT_EQ(taps, 1);

    RequestVideo();
    ASSERT_TRUE(RunUntil([] { return Sight::ShowsButton("SkipAdButton"); }, 2));
    EXPECT_FALSE(Sight::ShowsButton("UnderButton"));
    Drive("tap 270,480\ntap 20,940");
    EXPECT_EQ(taps, 1);

    Drive("tap SkipAdButton\nwait 1\ntap UnderButton");
    EXPECT_EQ(taps, 2);
}

// The level reloads the gameplay scene; the glue of the old one must hear nothing more.
TEST_F(RewardedVideoTest, AReloadedSceneAnswersEachRequestOnce) {
    BootWithVideo(R"({"rewarded": "watched"})");
    Scenes::Load(App::kGameplayScene);
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoading() && Scenes::Find<Integration>(); }));
    RunFrames(2);
    ASSERT_TRUE(RunUntil(Integration::IsRvAvailable, 10));
    VideoRequest& request = RequestVideo();
    RunSeconds(3);
    EXPECT_EQ(request, (VideoRequest{1, 0}));
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}
