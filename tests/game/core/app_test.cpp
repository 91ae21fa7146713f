#include "game/core/app.h"

#include <fmt/format.h>

#include <climits>

#include "engine/platform/application.h"
#include "engine/scene/clock.h"
#include "game/core/bot_switch.h"
#include "game/core/profile/profile.h"
#include "game/core/settings/global_settings.h"
#include "game/services/sdk/quorvale.h"
#include "game/services/vendors/analytics_vendors.h"
#include "standins/service_journal.h"
#include "standins/standins.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace {

// An analytics service that hands out a test group, in a run where the services have bound no client to report it to.
struct TestGroupSource : IGameAnalytics {
    void Initialize(bool) override {}
    void SubscribeToImpressions(const std::string&) override {}
    std::string RemoteConfigText() const override { return R"({"DIFFICULTY":"50,-20"})"; }
    std::string RemoteConfigValue(const std::string& key, const std::string& fallback) const override {
        // Any other key gets the caller's fallback, so only the difficulty can change a setting
        // through this source.
        return key == "DIFFICULTY" ? "50,-20" : fallback;
    }
    std::string AbTestingId() const override { return "exp"; }
    std::string AbTestingVariantId() const override { return "b"; }
};

// Applies the remote configuration whenever one arrives, as the balance does.
struct ConfigConsumer : Component {
    void Wake() override {
        // The component itself is the listener, which ties the subscription to its life: once its
        // scene is gone it must not be called again.
        App::OnRemoteConfigLoaded().Add(this, [this] { ++heard; });
    }
    int heard = 0;
};

class AppTest : public EngineTest {
protected:
    AppTest() {
        InstallVendor<IGameAnalytics>(analytics);
        // The order gives the scene indices: Boot is 0, and Gameplay must stand at
        // App::kGameplayScene.
        Scenes::Define({{"Boot", [](Scene&) { GameObject::Create("App").Add<App>(); }},
                        {"Gameplay", [](Scene&) { GameObject::Create("Road").Add<ConfigConsumer>(); }}});
        // App is created by the boot scene, so it exists before the body of each test runs.
        Scenes::LoadNow(0);
    }

    TestGroupSource analytics;
};

TEST_F(AppTest, TheGameplaySceneWaitsForTheServicesAndAppOutlivesTheBootScene) {
    // Without the signal from the services, time alone must not move the game on.
    RunSeconds(1);
    EXPECT_EQ(Scenes::Current().index, 0);
    EXPECT_FALSE(App::IsIntegrationsInited());

    QuorvaleSDK::Quorvale::OnInitialized();
    ASSERT_TRUE(RunUntil([] { return Scenes::Current().index == App::kGameplayScene; }, 1));
    EXPECT_TRUE(App::IsIntegrationsInited());
    ASSERT_NE(App::Instance(), nullptr);
    EXPECT_TRUE(App::Instance()->IsActiveAndEnabled());
}

TEST_F(AppTest, AReloadedSceneHearsTheNextConfigurationAndTheOldOneIsNotCalled) {
    RunFrames();
    QuorvaleSDK::Quorvale::OnInitialized();
    ASSERT_TRUE(RunUntil([] { return Scenes::Current().index == App::kGameplayScene; }, 1));
    // A Ref turns false once its object is destroyed, which is how the test can ask about the old
    // consumer after the reload.
    const Ref<ConfigConsumer> first = Scenes::Find<ConfigConsumer>();
    analytics.OnRemoteConfigUpdated();
    EXPECT_EQ(first->heard, 1);

    Scenes::LoadNow(App::kGameplayScene);
    RunFrames();
    EXPECT_FALSE(first);
    analytics.OnRemoteConfigUpdated();
    // The new consumer starts from 0 and has heard just the second update.
    EXPECT_EQ(Scenes::Find<ConfigConsumer>()->heard, 1);
}

TEST_F(AppTest, InADevelopmentBuildTheBotPopupHoldsTheSceneAsWell) {
    Application::Device().isDevelopmentBuild = true;
    // The accessor returns a reference, so the test can set the flag directly. In a development
    // build it is a second condition beside the services.
    BotSwitch::BotPopupFinished() = false;
    RunFrames();
    QuorvaleSDK::Quorvale::OnInitialized();
    RunSeconds(1);
    EXPECT_EQ(Scenes::Current().index, 0);

    // The services are ready by now, so this flag alone lets the scene load.
    BotSwitch::BotPopupFinished() = true;
    EXPECT_TRUE(RunUntil([] { return Scenes::Current().index == App::kGameplayScene; }, 1));
}

TEST_F(AppTest, ATestGroupWithNoClientToHearItStillLetsEveryKeyApply) {
    int raised = 0;
    // A bare Object is enough to own a subscription; it has to stay alive while the event may be
    // raised.
    Object listener;
    App::OnRemoteConfigLoaded().Add(&listener, [&] { ++raised; });
    RunFrames();

    analytics.OnRemoteConfigUpdated();
    EXPECT_TRUE(App::IsRemoteConfigLoaded());
    EXPECT_EQ(raised, 1);
    // The two numbers are changes in percent: 1 + 50/100 = 1.5 for health and 1 - 20/100 = 0.8 for
    // strength.
    EXPECT_FLOAT_EQ(GlobalSettings::EnemiesHealthFactor.Get(), 1.5f);
    EXPECT_FLOAT_EQ(GlobalSettings::EnemiesStrengthFactor.Get(), 0.8f);
    // The configuration has no key for this one, so the value is the one the setting has without
    // it.
    EXPECT_EQ(GlobalSettings::InterstitialInterval.Get(), 180);
}

class AppPlayTest : public GameTest {};

// What the stand-in analytics heard, for one event.
std::vector<Json> Reported(std::string_view event) {
    std::vector<Json> params;
    // The calls come oldest first, so index 0 is the first report of the event and back() the
    // latest.
    for (const ServiceCall& call : StandIns::Get().Journal().Recent())
        if (call.service == "AppMetrica" && call.event == event) params.push_back(call.params);
    return params;
}

TEST_F(AppPlayTest, AMinuteIsCountedFromTheCarryReportedAndItsRemainderKept) {
    // The function given to Boot plants the saved values that the new run will start from.
    Boot([] {
        Profile::SavedIncompleteMinute.Set(50);
        Profile::SavedPlaytimeMinutes.Set(4);
    });
    // A carry of 50 s needs 10 more to make a minute; the limit of 11 leaves one second to spare.
    ASSERT_TRUE(RunUntil([] { return Profile::SavedPlaytimeMinutes.Get() == 5; }, 11));
    // The carry starts again near 0 once its minute is counted; up to one second may already have
    // been added.
    EXPECT_LE(Profile::SavedIncompleteMinute.Get(), 1);
    const std::vector<Json> playtime = Reported("playtime");
    ASSERT_EQ(playtime.size(), 1u);
    EXPECT_EQ(playtime[0].Dump(), R"({"minutes":5})");

    // The seconds since that minute are lost with the run; the next one starts from the carry.
    RunSeconds(30);
    Boot();
    EXPECT_LE(Profile::SavedIncompleteMinute.Get(), 1);
    // The 30 seconds had not made a minute, so the saved total is still 5.
    EXPECT_EQ(Profile::SavedPlaytimeMinutes.Get(), 5);
}

// A frame 130 s late leaves a carry of 70 s: the next start counts a minute at its first second and the next
// one when the carry's remaining 10 s have grown to 60.
TEST_F(AppPlayTest, ACarryOfAMinuteOrMoreCountsAMinuteAtOnceAndTheRestAfterwards) {
    Boot([] {
        Profile::SavedIncompleteMinute.Set(70);
        Profile::SavedPlaytimeMinutes.Set(4);
    });
    // 70 s already hold a full minute, so it must be counted almost at once, leaving 10 s.
    ASSERT_TRUE(RunUntil([] { return Profile::SavedPlaytimeMinutes.Get() == 5; }, 2));
    const double fifth = Time::UnscaledNow();
    // From 10 s the next minute is 50 s away, and 55 allows for some delay.
    ASSERT_TRUE(RunUntil([] { return Profile::SavedPlaytimeMinutes.Get() == 6; }, 55));
    EXPECT_NEAR(Time::UnscaledNow() - fifth, 50, 1.5);
    const std::vector<Json> playtime = Reported("playtime");
    ASSERT_EQ(playtime.size(), 2u);
    EXPECT_EQ(playtime[1].Dump(), R"({"minutes":6})");
}

// A carry that no late frame leaves is refused: the count starts afresh.
TEST_F(AppPlayTest, ANegativeOrAbsurdCarryCountsAsNothing) {
    // The values are one below zero, one a second over a day (86401), and the largest int, to
    // which not even one second could be added without overflow.
    for (const int carried : {-5, 24 * 60 * 60 + 1, INT_MAX}) {
        // Names the carry in the message of a failure inside the loop.
        SCOPED_TRACE(carried);
        Boot([carried] {
            Profile::SavedIncompleteMinute.Set(carried);
            Profile::SavedPlaytimeMinutes.Set(4);
        });
        EXPECT_TRUE(Logged(fmt::format("is {} seconds; it counts as 0", carried)));
        // Two seconds are enough for an accepted large carry to show itself, as the carry of 70 s
        // does in the test above.
        RunSeconds(2);
        EXPECT_EQ(Profile::SavedPlaytimeMinutes.Get(), 4);
    }
}

TEST_F(AppPlayTest, TheRemoteConfigurationReportsTheTestGroupAndTunesTheGame) {
    Boot();
    Drive(R"(services {"abTest": {"id": "exp", "variant": "b"}, "remoteConfig": {"DIFFICULTY": "50,-20"}})");
    ASSERT_TRUE(RunUntil([] { return !Reported("game_analytics_ab").empty(); }, 2));
    // The group is reported with the experiment's id as the key and the variant as its value.
    EXPECT_EQ(Reported("game_analytics_ab").back().Dump(), R"({"exp":"b"})");
    EXPECT_FLOAT_EQ(GlobalSettings::EnemiesHealthFactor.Get(), 1.5f);
    EXPECT_TRUE(Logged("Remote config updated. Content: "));
}

}  // namespace
