#include "engine/platform/prefs.h"
#include "game/core/app.h"
#include "game/services/sdk/privacy/privacy_policy_service.h"
#include "services_test.h"

// Boot has no time-outs of its own: the game must open whatever the outside services do.
class StartupTest : public ServicesTest, public testing::WithParamInterface<const char*> {};

TEST_P(StartupTest, TheGameOpensWhateverTheServicesDo) {
    // A player who has answered every question before, so that only the services stand in the way.
    Boot(GetParam(), [] { Prefs::SetInt(QuorvaleSDK::PrivacyPolicyConstants::TcfGdprKey, 1); });
    EXPECT_TRUE(App::IsIntegrationsInited());
    RunSeconds(10);
    EXPECT_TRUE(IsPlaying());
    // Failures are logged, as they should be; that is all they do.
    TakeErrors();
}

INSTANTIATE_TEST_SUITE_P(
    Services, StartupTest,
    testing::Values(R"({"online": false})", R"({"online": false, "consent": "required"})",
                    R"({"failures": {"consentUpdate": "always", "consentLoad": "always", "consentShow": "always",
                         "adsStart": "always", "rewardedLoad": "always", "interstitialLoad": "always",
                         "bannerLoad": "always", "firebase": "always", "facebook": "always",
                         "remoteConfig": "always", "cloudStart": "always", "cloudSignIn": "always",
                         "cloudFetch": "always", "notification": "always"}})",
                    R"({"delays": {"consentUpdate": 3, "consentLoad": 3, "adsStart": 4, "firebase": 3, "facebook": 3,
                       "remoteConfig": 5, "cloudStart": 3, "cloudSignIn": 3, "cloudFetch": 3}})",
                    R"({"remoteConfig": null, "cloudStartThrows": true, "consent": "required",
            "failures": {"consentShow": 1}, "rewarded": "unavailable", "interstitial": "fails"})",
                    R"({"conversion": "{not json", "notifications": "denied"})"));

// An answer that comes on a later frame is there for whoever waits a frame for it, so each service that must
// answer before the next may start costs a frame: privacy, analytics (whose last answer the SDK's dispatcher passes
// on) and advertising, then the frame that opens the game.
TEST_F(ServicesTest, AReturningPlayersGameOpensInTheFifthFrame) {
    Launch({}, [] { Prefs::SetInt(QuorvaleSDK::PrivacyPolicyConstants::TcfGdprKey, 1); });
    int frames = 0;
    while (!IsPlaying() && frames < 60) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
}
