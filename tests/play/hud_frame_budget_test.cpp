// A fight frame with the whole HUD on screen stays within the budget of a fight: few enough triangles
// and draw calls, and drawn in time in software at 540 x 960.
#include <cstdlib>
#include <thread>

#include "engine/base/json.h"
#include "support/game_test.h"

namespace {

class HudFrameBudgetTest : public GameTest {};

TEST_F(HudFrameBudgetTest, AFightWithItsBarsButtonsAndMarkersFitsTheBudget) {
    Drive(R"(pref CurrentLv 2
services {"interstitial": "watched", "remoteConfig": {"FATALITY_CH": "0"}}
until object Services 10
wait 1
tap StartButton
play button AttackButton 60)");
    const std::string look = Drive("look");
    for (const char* shown : {"AttackButton", "BlockButton", "Level 3", "100"})
        ASSERT_NE(look.find(shown), std::string::npos) << shown << " is not on screen: " << look;

    const auto render = [this] {
        std::string output = Drive("render 120");
        output.erase(output.find_last_not_of('\n') + 1);
        return Json::Parse(output.substr(output.rfind('\n') + 1));
    };
    Json frames = render();
    EXPECT_LE(frames["triangles"].AsInt(), 20000);
    EXPECT_LE(frames["drawCalls"].AsInt(), 80);
    // The times are the machine's too: they count only while it has cores to spare, and a busy moment
    // gets two more tries.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "frames are timed in the plain build only";
#endif
    double load = 0;
    if (getloadavg(&load, 1) == 1 && load > std::thread::hardware_concurrency())
        GTEST_SKIP() << "the machine is too busy to time frames: load " << load;
    for (int retry = 0; retry < 2 && (frames["medianMs"].AsDouble() > 12 || frames["p99Ms"].AsDouble() > 25); ++retry)
        frames = render();
    EXPECT_LE(frames["medianMs"].AsDouble(), 12);
    EXPECT_LE(frames["p99Ms"].AsDouble(), 25);
}

}  // namespace
