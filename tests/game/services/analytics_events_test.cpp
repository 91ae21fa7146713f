#include "engine/platform/prefs.h"
#include "game/core/profile/profile.h"
#include "game/services/sdk/analytics/common_events.h"
#include "services_test.h"
#include "standins/standins.h"

namespace CommonEvents = QuorvaleSDK::CommonEvents;

class AnalyticsEventsTest : public ServicesTest {
protected:
    // In the menu: a new player's first level would start by itself and be reported too.
    void SetUp() override {
        Boot({}, [] { Profile::CurrentLevelIndex.Set(3); });
        RunSeconds(1);
    }

    static int Count(std::string_view service, std::string_view event) {
        return static_cast<int>(std::ranges::count(EventsTo(service), event));
    }
};

TEST_F(AnalyticsEventsTest, LevelsReachEachVendorUnderItsOwnRules) {
    CommonEvents::NotifyLevelStart(5);
    CommonEvents::NotifyLevelCompleted(5, "", true);
    // The same win again: it adds to the completions of Mivrel and AppMetrica (5, 5 and 25 make 3)
    // but must not repeat the milestone for Firebase and AppsFlyer.
    CommonEvents::NotifyLevelCompleted(5, "", true);
    CommonEvents::NotifyLevelCompleted(10, "", false);
    CommonEvents::NotifyLevelCompleted(25, "", true);

    for (const char* vendor : {"Mivrel", "AppMetrica"}) {
        SCOPED_TRACE(vendor);
        EXPECT_EQ(Count(vendor, "game_start_level"), 1);
        EXPECT_EQ(Count(vendor, "game_complete_level"), 3);
        EXPECT_EQ(Count(vendor, "game_fail_level"), 1);
        const auto calls = CallsTo(vendor);
        const auto start = std::ranges::find(calls, "game_start_level", &ServiceCall::event);
        // The start was given no id, so level_id is the level number as text.
        EXPECT_EQ(start->params.Dump(), R"({"level_number":5,"level_id":"5"})");
    }
    // The milestones: once each, never for a failure, and none past 20.
    for (const char* vendor : {"Firebase", "AppsFlyer"}) {
        SCOPED_TRACE(vendor);
        EXPECT_EQ(Count(vendor, "af_level_achieved5"), 1);
        EXPECT_EQ(Count(vendor, "af_level_achieved10"), 0);
        EXPECT_EQ(Count(vendor, "af_level_achieved25"), 0);
    }
    // The stored level moves on to 25 although that win sent no milestone.
    EXPECT_EQ(Prefs::GetInt("CurrentNotifiedLevelCompleteKey"), 25);
}

TEST_F(AnalyticsEventsTest, TimeAwayIsReportedOnlyAfterAWayOut) {
    // Focus lost during start-up: no way out was seen, so there is nothing to measure.
    Drive("foreground\nwait 0.5");
    EXPECT_EQ(Count("Mivrel", "app_fg"), 0);

    Drive("background\nclock 42\nforeground\nwait 0.5");
    // An assertion that stops the test, because the iterator found below is dereferenced without
    // another check.
    ASSERT_EQ(Count("Mivrel", "app_fg"), 1);
    const auto calls = CallsTo("Mivrel");
    const auto back = std::ranges::find(calls, "app_fg", &ServiceCall::event);
    EXPECT_NEAR(back->params["time_in_bg"].AsDouble(), 42, 1);
}

TEST_F(AnalyticsEventsTest, AHeartbeatComesEveryIntervalOfPlay) {
    // With the second from SetUp this makes 32 seconds of play, enough for at least one heartbeat.
    RunSeconds(31);
    ASSERT_GE(Count("Mivrel", "heartbeat"), 1);
    const auto calls = CallsTo("Mivrel");
    const Json& beat = std::ranges::find(calls, "heartbeat", &ServiceCall::event)->params;
    EXPECT_EQ(beat["tc"].AsInt(), 0);
    EXPECT_EQ(beat["d"].AsDouble(), 0);
    EXPECT_EQ(beat["so"].AsString(), "Portrait");
    // These keys must be missing altogether, not sent as zero like tc and d.
    for (const char* absent : {"vc", "vg", "vs", "va"}) EXPECT_EQ(beat.Find(absent), nullptr) << absent;
    // The start-up itself was reported, with its modules.
    const auto init = std::ranges::find(calls, "qv_sdk_init", &ServiceCall::event);
    ASSERT_NE(init, calls.end());
    EXPECT_NE(init->params["modules_info"].Find("AnalyticsModule"), nullptr) << init->params.Dump();
}

// The install's attribution goes out once for each payload that says something new.
TEST_F(AnalyticsEventsTest, ConversionsAreReportedOnlyWhenTheyChange) {
    const auto merge = [this](const char* conversion) {
        StandIns::Get().Merge(fmt::format(R"({{"conversion": {}}})", conversion));
        RunFrames(3);
        return Count("Mivrel", "conversion_info");
    };
    EXPECT_EQ(merge(R"({"media_source": "organic", "is_first_launch": true, "advertising_id": "x"})"), 1);
    const auto calls = CallsTo("Mivrel");
    const auto info = std::ranges::find(calls, "conversion_info", &ServiceCall::event);
    // The report gains _service and loses advertising_id. The comparison is on text, so the order
    // of the keys counts too.
    EXPECT_EQ(info->params.Dump(), R"({"_service":"AppsFlyer","is_first_launch":true,"media_source":"organic"})");

    EXPECT_EQ(merge(R"({"media_source": "organic", "is_first_launch": false})"), 1) << "only the first launch changed";
    EXPECT_EQ(merge(R"({"media_source": "friends"})"), 2);
    // Advertising ids alone are nothing to report, so the total stays at 2.
    EXPECT_EQ(merge(R"({"idfa": "x", "advertising_id": "y"})"), 2);
    // The inner quotes make this a valid JSON string for the merge, so it is its content that
    // fails to parse, as the conversion is read. That gives one logged error and no report.
    EXPECT_EQ(merge(R"("{not json")"), 2);
    EXPECT_EQ(TakeErrors("Error while parsing AppsFlyer conversion!"), 1);
}
