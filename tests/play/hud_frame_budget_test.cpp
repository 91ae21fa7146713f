// A fight frame with the whole HUD on screen stays within the budget of a fight: few enough triangles
// and draw calls. How long it takes to draw depends on the machine and its load, so the frame times
// belong to the benchmarks, not here.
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

    std::string output = Drive("render 120");
    output.erase(output.find_last_not_of('\n') + 1);
    const Json frames = Json::Parse(output.substr(output.rfind('\n') + 1));
    EXPECT_LE(frames["triangles"].AsInt(), 20000);
    EXPECT_LE(frames["drawCalls"].AsInt(), 80);
}

}  // namespace
