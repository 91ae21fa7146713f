#include <fstream>

#include "engine/base/assets.h"
#include "engine/platform/prefs.h"
#include "game/core/game_level.h"
#include "game/core/messages.h"
#include "game/core/profile/profile.h"
#include "game/services/integration.h"
#include "game/services/sdk/ads/quorvale_advertising.h"
#include "game/services/sdk/analytics/common_events.h"
#include "services_test.h"
#include "standins/standins.h"

namespace {

// The calls after the first one that matches, to the service, with events that start with the prefix.
std::vector<ServiceCall> Following(std::vector<ServiceCall> calls, std::string_view firstEvent,
                                   std::string_view prefix) {
    auto first = std::ranges::find(calls, firstEvent, &ServiceCall::event);
    std::vector<ServiceCall> picked;
    for (; first != calls.end(); ++first)
        if (first->event.starts_with(prefix)) picked.push_back(*first);
    return picked;
}

std::vector<std::string> Names(const std::vector<ServiceCall>& calls) {
    std::vector<std::string> names;
    for (const ServiceCall& call : calls) names.push_back(call.event);
    return names;
}

}  // namespace

class JournalTest : public ServicesTest {
protected:
    void WatchVideo(const std::string& placement) {
        ASSERT_TRUE(RunUntil(Integration::IsRvAvailable, 10));
        VideoRequest& request = RequestVideo(placement);
        ASSERT_TRUE(RunUntil([&] { return request.successes == 1; }, 5));
        RunSeconds(1);
    }
};

// Each vendor with counters numbers the shows of an ad type from 1, and every event of one show carries
// its number; the next show carries the next.
TEST_F(JournalTest, AWatchedVideoReportsEveryStepInOrderWithItsNumber) {
    Boot(R"({"rewarded": "watched"})", [] { Prefs::SetInt("Quorvale.RewardedVideoCount", 3); });
    for (const char* placement : {"CHEST", "OFFLINE_EARNINGS"}) WatchVideo(placement);

    for (const char* vendor : {"AppMetrica", "Mivrel"}) {
        SCOPED_TRACE(vendor);
        const auto events = Following(CallsTo(vendor), "ad_reward_try_show", "ad_reward_");
        const std::vector<std::string> oneShow = {"ad_reward_try_show", "ad_reward_show", "ad_reward_ilrd",
                                                  "ad_reward_full", "ad_reward_close"};
        std::vector<std::string> shown;
        for (const std::string& name : Names(events))
            if (std::ranges::count(oneShow, name)) shown.push_back(name);
        std::vector<std::string> twice = oneShow;
        twice.insert(twice.end(), oneShow.begin(), oneShow.end());
        EXPECT_EQ(shown, twice);

        const int first = events.front().params["num"].AsInt();
        for (const ServiceCall& call : events) {
            if (!std::ranges::count(oneShow, call.event)) continue;
            const bool isSecond = &call > &*std::ranges::find(events, "ad_reward_close", &ServiceCall::event);
            EXPECT_EQ(call.params["num"].AsInt(), first + isSecond) << call.event;
            EXPECT_EQ(call.params["med"].AsString(), "AppLovin") << call.event;
            if (call.event != "ad_reward_ilrd") {
                EXPECT_EQ(call.params["placement"].AsString(), isSecond ? "OFFLINE_EARNINGS" : "CHEST") << call.event;
            }
        }
    }

    // The lifetime count passed 5: both milestone vendors hear of it, once.
    EXPECT_EQ(Prefs::GetInt("Quorvale.RewardedVideoCount"), 5);
    EXPECT_EQ(std::ranges::count(EventsTo("AppsFlyer"), "af_ad_reward5"), 1);
    EXPECT_EQ(std::ranges::count(EventsTo("Firebase"), "af_ad_reward5"), 1);
    EXPECT_EQ(std::ranges::count(EventsTo("Firebase"), "ad_impression"), 2);
    // The ad itself, as the screen showed it.
    const auto shows = CallsTo("Ads");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].event, "show_rewarded");
    EXPECT_EQ(shows[0].params["placement"].AsString(), "CHEST");
}

TEST_F(JournalTest, TheFileHoldsEveryCallInOrder) {
    Boot();
    RunSeconds(61);
    // The minute of play, through the vendor that the game binds for its own reports.
    ASSERT_TRUE(WasCalled("AppMetrica", "playtime"));
    const auto calls = CallsTo("AppMetrica");
    const auto minute = std::ranges::find(calls, "playtime", &ServiceCall::event);
    EXPECT_EQ(minute->params.Dump(), R"({"minutes":1})");

    std::ifstream file(directory.path + "/services.jsonl");
    std::vector<ServiceCall> written;
    double lastTime = 0;
    for (std::string line; std::getline(file, line);) {
        const Json entry = Json::Parse(line);
        EXPECT_GE(entry["time"].AsDouble(), lastTime);
        lastTime = entry["time"].AsDouble();
        written.push_back({entry["service"].AsString(), entry["event"].AsString(), entry["params"]});
    }
    const auto& recent = StandIns::Get().Journal().Recent();
    ASSERT_GE(written.size(), recent.size());
    for (size_t i = 0; i < recent.size(); ++i) {
        const ServiceCall& tail = written[written.size() - recent.size() + i];
        EXPECT_EQ(tail.service + " " + tail.event, recent[i].service + " " + recent[i].event);
    }
}

// Placeholders stand where a phone build keeps its keys; none may leave the SDK's settings.
TEST_F(JournalTest, NoKeyOrSecretIsWrittenAnywhere) {
    Boot(R"({"rewarded": "watched"})");
    WatchVideo("CHEST");
    std::string everything;
    for (const char* name : {"/services.jsonl", "/game.log"}) {
        std::ifstream file(directory.path + name);
        everything += std::string(std::istreambuf_iterator<char>(file), {});
    }
    ASSERT_FALSE(everything.empty());
    const Json settings = Json::Parse(ReadWholeFile(AssetPath("data/Quorvale/QuorvaleSDKSettings.json")));
    int keys = 0;
    const std::function<void(const Json&)> visit = [&](const Json& node) {
        if (node.IsString() && node.AsString().starts_with("placeholder-key")) {
            ++keys;
            EXPECT_EQ(everything.find(node.AsString()), std::string::npos) << node.AsString();
        }
        if (node.IsObject())
            for (const auto& [name, member] : node.AllMembers()) visit(member);
    };
    visit(settings);
    EXPECT_GE(keys, 7);
}

// AppMetrica, AppsFlyer and Mivrel in turn, then the three that only start; the publisher's plug-in is
// set up in the order it expects.
TEST_F(JournalTest, VendorsStartInTheirOrder) {
    Boot();
    std::vector<std::string> firsts;
    for (const ServiceCall& call : StandIns::Get().Journal().Recent()) {
        static const std::vector<std::string> kVendors = {"AppMetrica", "AppsFlyer", "Mivrel",
                                                          "Facebook",   "Firebase",  "GameAnalytics"};
        if (std::ranges::count(kVendors, call.service) && !std::ranges::count(firsts, call.service))
            firsts.push_back(call.service);
    }
    EXPECT_EQ(firsts,
              (std::vector<std::string>{"AppMetrica", "AppsFlyer", "Mivrel", "Facebook", "Firebase", "GameAnalytics"}));
    std::vector<std::string> plugin = EventsTo("Mivrel");
    plugin.resize(std::min<size_t>(plugin.size(), 7));
    EXPECT_EQ(plugin, (std::vector<std::string>{"setLibraryName", "setServer", "setDebug", "disableCoppaControl",
                                                "getLibraryVersion", "init", "enableForegroundTracking"}));
    TakeErrors();
}

// The experiment that the remote configuration put the player in goes to the game's own reports.
TEST_F(JournalTest, TheExperimentIsReportedThroughTheBoundClient) {
    Boot(R"({"abTest": {"id": "exp", "variant": "b"}})");
    const auto calls = CallsTo("AppMetrica");
    const auto report = std::ranges::find(calls, "game_analytics_ab", &ServiceCall::event);
    ASSERT_NE(report, calls.end());
    EXPECT_EQ(report->params.Dump(), R"({"exp":"b"})");
}

// A first launch, as the vendors hear it: the device once analytics is up, then the mediation and its
// first loads, then how long the start took, and only then the first level.
TEST_F(JournalTest, AFirstLaunchIsReportedInTheOrderOfItsStart) {
    acceptPrivacy = false;
    Launch();
    RunSeconds(1);
    Drive("tap AcceptButton");
    ASSERT_TRUE(RunUntil(IsPlaying));
    RunSeconds(1);

    const std::vector<std::string> ordered = {"application_start", "med_sdk_init",     "med_sdk_init_success",
                                              "ad_reward_request", "ad_inter_request", "qv_sdk_init",
                                              "game_start_level"};
    for (const char* vendor : {"Mivrel", "AppMetrica"}) {
        SCOPED_TRACE(vendor);
        // The device and the start's timing go to the publisher's own analytics only.
        std::vector<std::string> expected = ordered;
        if (std::string_view(vendor) != "Mivrel")
            std::erase_if(expected,
                          [](const std::string& name) { return name == "application_start" || name == "qv_sdk_init"; });
        std::vector<std::string> seen;
        for (const ServiceCall& call : CallsTo(vendor))
            if (std::ranges::count(ordered, call.event) && !std::ranges::count(seen, call.event))
                seen.push_back(call.event);
        EXPECT_EQ(seen, expected);

        const auto calls = CallsTo(vendor);
        const auto params = [&](std::string_view event) {
            const auto found = std::ranges::find(calls, event, &ServiceCall::event);
            return found == calls.end() ? std::string() : found->params.Dump();
        };
        EXPECT_EQ(params("med_sdk_init_success"), R"({"med":"AppLovin"})");
        EXPECT_EQ(params("ad_reward_request"), R"({"med":"AppLovin","num":1,"retry":0})");
        EXPECT_EQ(params("ad_inter_request"), R"({"med":"AppLovin","num":1,"retry":0})");
        EXPECT_EQ(params("game_start_level"), R"({"level_number":1,"level_id":"1"})");
    }

    // The start's timing, module by module, with the player's own time at the window set apart.
    const auto mivrel = CallsTo("Mivrel");
    const Json& init = std::ranges::find(mivrel, "qv_sdk_init", &ServiceCall::event)->params;
    const Json& modules = init["modules_info"];
    for (const char* module : {"PrivacyPolicyModule", "AnalyticsModule", "AdvertisingModule", "WebPresenterModule"})
        EXPECT_TRUE(modules[module]["init_time"].IsNumber()) << module;
    const float atWindow = modules["PrivacyPolicyModule"]["user_gdpr_time"].AsFloat();
    EXPECT_GT(atWindow, 0.9f);
    EXPECT_NEAR(init["sdk_init_time"].AsFloat() - init["sdk_init_time_no_user"].AsFloat(), atWindow, 1e-3);
    // Nothing of a level reaches the milestone vendors before one is won.
    for (const char* vendor : {"Firebase", "AppsFlyer"})
        for (const std::string& event : EventsTo(vendor)) EXPECT_FALSE(event.starts_with("af_level")) << vendor;
}

// The banner tells when it shows and when it goes; an impression reported before its banner has loaded
// waits for the load, so that it carries the banner's number.
TEST_F(JournalTest, TheBannerReportsWhenItShowsAndGoes) {
    Boot(R"({"bannerImpressionFirst": true})", [] { Profile::CurrentLevelIndex.Set(5); });
    ASSERT_TRUE(RunUntil([] { return WasCalled("Ads", "show_banner"); }, 5));
    RunSeconds(1);
    Integration::SetNoAdsMode(true);
    RunFrames(2);
    Integration::SetNoAdsMode(false);
    RunSeconds(1);

    for (const char* vendor : {"Mivrel", "AppMetrica"}) {
        SCOPED_TRACE(vendor);
        std::vector<std::string> banner;
        for (const ServiceCall& call : CallsTo(vendor))
            if (call.event.starts_with("ad_banner_") && call.event != "ad_banner_ilrd")
                banner.push_back(call.event + " " + call.params.Dump());
        const std::string on = R"(ad_banner_visible {"med":"AppLovin","visible":"on","placement":"default_banner"})";
        const std::string off = R"(ad_banner_visible {"med":"AppLovin","visible":"off","placement":"default_banner"})";
        EXPECT_EQ(banner, (std::vector<std::string>{
                              R"(ad_banner_request {"med":"AppLovin"})",
                              R"(ad_banner_response {"med":"AppLovin","num":1,"retry":0,"ad_network":"TestNetwork"})",
                              on, off, on}));

        // A load counts as the banner's show: its impression comes after it, with the next number.
        const auto calls = CallsTo(vendor);
        const auto loaded = std::ranges::find(calls, "ad_banner_response", &ServiceCall::event);
        const auto impression = std::ranges::find(calls, "ad_banner_ilrd", &ServiceCall::event);
        ASSERT_NE(impression, calls.end());
        EXPECT_GT(impression - loaded, 0);
        EXPECT_EQ(impression->params["num"].AsInt(), 2);
        EXPECT_EQ(impression->params["placement"].AsString(), "default_banner");
    }
}

// An interstitial, from the return to the menu to its reload; the device's fifteenth is a milestone.
TEST_F(JournalTest, AnInterstitialReportsEveryStepAndItsMilestone) {
    Boot(R"({"interstitial": "watched"})", [] {
        Profile::CurrentLevelIndex.Set(3);
        Prefs::SetInt("Quorvale.InterstitialVideoCount", 14);
    });
    ASSERT_TRUE(RunUntil([] { return WasCalled("Mivrel", "ad_inter_response"); }, 5));
    GameLevel::Publish(GameMessages::ReturnToMenuIntention{});
    RunSeconds(3);

    for (const char* vendor : {"Mivrel", "AppMetrica"}) {
        SCOPED_TRACE(vendor);
        std::vector<std::string> shown;
        for (const ServiceCall& call : Following(CallsTo(vendor), "ad_inter_try_show", "ad_inter_"))
            if (call.event != "ad_inter_ilrd") shown.push_back(call.event + " " + call.params.Dump());
        EXPECT_EQ(shown, (std::vector<std::string>{
                             R"(ad_inter_try_show {"med":"AppLovin","num":1,"placement":"after_level"})",
                             R"(ad_inter_show {"med":"AppLovin","num":1,"placement":"after_level"})",
                             R"(ad_inter_close {"med":"AppLovin","num":1,"placement":"after_level"})",
                             R"(ad_inter_request {"med":"AppLovin","num":2,"retry":0})",
                             R"(ad_inter_response {"med":"AppLovin","num":2,"retry":0,"ad_network":"TestNetwork"})",
                         }));
    }
    EXPECT_EQ(Prefs::GetInt("Quorvale.InterstitialVideoCount"), 15);
    for (const char* vendor : {"Firebase", "AppsFlyer"})
        EXPECT_EQ(std::ranges::count(EventsTo(vendor), "af_ad_interstitial15"), 1) << vendor;
    EXPECT_EQ(std::ranges::count(EventsTo("Ads"), "show_interstitial"), 1);
}

// Asking whether a video is ready says that one is needed, but a minute of the same answer says it once,
// unless a level has started or ended since.
TEST_F(JournalTest, ANeedForAVideoIsReportedOnceAMinute) {
    using QuorvaleSDK::AdType;
    using QuorvaleSDK::QuorvaleAdvertising;
    Boot({}, [] { Profile::CurrentLevelIndex.Set(3); });
    ASSERT_TRUE(RunUntil(Integration::IsRvAvailable, 5));
    const auto needs = [] {
        EXPECT_TRUE(QuorvaleAdvertising::IsAdAvailable(AdType::RewardedVideo, "CHEST"));
        int count = 0;
        for (const ServiceCall& call : CallsTo("Mivrel"))
            if (call.event == "ad_reward_needed" && call.params["placement"].AsString() == "CHEST") {
                EXPECT_EQ(call.params["ad_in_cache"].AsInt(), 1);
                ++count;
            }
        return count;
    };
    EXPECT_EQ(needs(), 1);
    RunSeconds(30);
    EXPECT_EQ(needs(), 1);
    QuorvaleSDK::CommonEvents::NotifyLevelStart(4);
    EXPECT_EQ(needs(), 2);
    RunSeconds(61);
    EXPECT_EQ(needs(), 3);
}

// A video that cannot be displayed reports why, and its show keeps its number: only a close ends a show.
TEST_F(JournalTest, AVideoThatFailsToShowReportsTheErrorAndKeepsItsNumber) {
    Boot(R"({"rewarded": "fails"})");
    ASSERT_TRUE(RunUntil(Integration::IsRvAvailable, 5));
    RequestVideo("CHEST");
    RunSeconds(2);
    for (const char* vendor : {"Mivrel", "AppMetrica"}) {
        SCOPED_TRACE(vendor);
        std::vector<std::string> shown;
        for (const ServiceCall& call : Following(CallsTo(vendor), "ad_reward_try_show", "ad_reward_"))
            if (call.event != "ad_reward_needed") shown.push_back(call.event + " " + call.params.Dump());
        EXPECT_EQ(shown, (std::vector<std::string>{
                             R"(ad_reward_try_show {"med":"AppLovin","num":1,"placement":"CHEST"})",
                             R"(ad_reward_show_error {"med":"AppLovin","num":1,"placement":"CHEST","errcode":4,)"
                             R"("errtext":"The ad could not be displayed"})",
                             R"(ad_reward_request {"med":"AppLovin","num":1,"retry":0})",
                             R"(ad_reward_response {"med":"AppLovin","num":1,"retry":0,"ad_network":"TestNetwork"})",
                         }));
    }
    EXPECT_FALSE(WasCalled("Ads", "show_rewarded"));
}
