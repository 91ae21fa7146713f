#include <fstream>

#include "game/services/cloud_services_manager.h"
#include "services_test.h"
#include "standins/standins.h"

namespace {

// Reads one JSON object per line and keeps file order. A file that cannot be opened gives an empty
// list.
std::vector<double> TimesOf(const std::string& path, std::string_view event) {
    std::vector<double> times;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const Json entry = Json::Parse(line);
        if (entry["service"].AsString() == "Cloud" && entry["event"].AsString() == event)
            times.push_back(entry["time"].AsDouble());
    }
    return times;
}

}  // namespace

TEST_F(ServicesTest, OfflineTheCloudWaitsAndSignsInSoonAfterTheNetworkReturns) {
    Boot(R"({"online": false})");
    RunSeconds(10);
    EXPECT_FALSE(WasCalled("Cloud", "initialize"));
    EXPECT_FALSE(CloudServicesManager::Instance().IsSignedIn());

    StandIns::Get().Merge(R"({"online": true})");
    EXPECT_TRUE(RunUntil([] { return CloudServicesManager::Instance().IsSignedIn(); }, 3.5));
    // The cloud configuration has waited for exactly that.
    RunFrames(3);
    EXPECT_TRUE(WasCalled("Cloud", "fetch"));
}

TEST_F(ServicesTest, AFailedSignInIsTriedAgainSixSecondsLater) {
    // Two failures mean three attempts with two gaps of 6 seconds, about 12 seconds in all, which
    // fits the limit of 20 below.
    Boot(R"({"failures": {"cloudSignIn": 2}})");
    ASSERT_TRUE(RunUntil([] { return CloudServicesManager::Instance().IsSignedIn(); }, 20));
    const std::vector<double> attempts = TimesOf(directory.path + "/services.jsonl", "sign_in");
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_NEAR(attempts[1] - attempts[0], 6, 0.1);
    EXPECT_NEAR(attempts[2] - attempts[1], 6, 0.1);
    EXPECT_EQ(TakeErrors("cloudSignIn failed"), 2);
}
