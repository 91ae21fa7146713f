/*
 * Fails the interstitial's first three loads and checks the retries from two sides. The journal's
 * file gives the time of each load, and the calls sent to the two analytics vendors give the retry
 * number and outcome.
 */
#include <fstream>

#include "services_test.h"

namespace {

// When each call to the service was made, from the journal's file.
std::vector<double> TimesOf(const std::string& path, std::string_view service, std::string_view event) {
    std::vector<double> times;
    std::ifstream file(path);
    // The journal holds one JSON object on each line, so every line is parsed on its own.
    for (std::string line; std::getline(file, line);) {
        const Json entry = Json::Parse(line);
        if (entry["service"].AsString() == service && entry["event"].AsString() == event)
            times.push_back(entry["time"].AsDouble());
    }
    return times;
}

}  // namespace

// A failed load is retried after 2, 4, 8 ... seconds, and a success starts the count again.
TEST_F(ServicesTest, FailedLoadsAreRetriedLaterAndLaterUntilOneSucceeds) {
    Boot(R"({"interstitial": "watched", "failures": {"interstitialLoad": 3}})");
    // The waits of 2, 4 and 8 seconds add up to 14, which leaves room for the fourth load.
    RunSeconds(16);
    const std::vector<double> loads = TimesOf(directory.path + "/services.jsonl", "AdMediation", "load_interstitial");
    ASSERT_EQ(loads.size(), 4u);
    for (size_t i = 1; i < loads.size(); ++i) EXPECT_NEAR(loads[i] - loads[i - 1], 1 << i, 0.1) << i;

    for (const char* vendor : {"AppMetrica", "Mivrel"}) {
        SCOPED_TRACE(vendor);
        std::vector<int> retries;
        for (const ServiceCall& call : CallsTo(vendor))
            if (call.event == "ad_inter_request") retries.push_back(call.params["retry"].AsInt());
        // The count starts at 0 with the first attempt, so three failures end at retry 3.
        EXPECT_EQ(retries, (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(std::ranges::count(EventsTo(vendor), "ad_inter_response_error"), 3);
        EXPECT_EQ(std::ranges::count(EventsTo(vendor), "ad_inter_response"), 1);
    }
    TakeErrors();
}
