// Random play from saves all along the road: taps, drags, holds, pauses, clock jumps and every kind of
// ad outcome. Nothing may log an error, and wherever the monkey stops, the bot can still finish the level.
// ANVILROAD_MONKEY_MINUTES sets each save's minutes of play; a soak sets hours of it.
#include <cstdlib>

#include "drive/sight.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "game/core/bot_switch.h"
#include "game/core/profile/profile.h"
#include "support/game_test.h"

namespace {

constexpr double kBoutSeconds = 300;
constexpr double kDefaultMinutes = 2;
// The buttons that close a screen or popup that the bot does not close itself.
constexpr std::string_view kWaysOut[] = {"SettingsCloseButton", "CloseWebPageButton", "ShopCloseButton", "BackButton",
                                         "ResumeButton",        "SkipAdButton",       "CloseAdButton"};

double MinutesOfPlay() {
    const char* minutes = std::getenv("ANVILROAD_MONKEY_MINUTES");
    return minutes ? std::atof(minutes) : kDefaultMinutes;
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    MonkeyTest() {
        options.engine.development = true;
        options.engine.seed = 7 + GetParam();
    }

    // The bot plays a new save up to the level; the game then starts again on it with the bot off.
    void MakeSave(int level) {
        Launch();
        if (level > 0) {
            Drive(fmt::format("until pref CurrentLv {} 14400", level));
            Launch();
        }
        // The popup grows in: a tap before it stands still misses, and the bot would then switch itself on.
        Drive("until button DisableBotButton 5\nwait 0.5\ntap DisableBotButton\nwait 0.5");
        ASSERT_FALSE(BotSwitch::IsOn()) << "the bot plays beside the monkey";
    }

    // Whatever the monkey left, a player closes what covers the game, and the bot takes over and wins the
    // level in hand.
    void FinishTheLevel() {
        const int level = Profile::CurrentLevelIndex;
        for (int tries = 0; tries < 10; ++tries) {
            Drive("wait 1");  // for what is still opening
            const std::vector<Sight::Thing> buttons = Sight::Buttons();
            const auto wayOut = std::ranges::find_if(buttons, [](const Sight::Thing& button) {
                return std::ranges::find(kWaysOut, button.name) != std::end(kWaysOut);
            });
            if (wayOut == buttons.end()) break;
            Drive("tap " + wayOut->name);
        }
        Drive(R"(services {"online":true,"rewarded":"interactive","interstitial":"interactive"})");
        Drive("option UseBot true");
        ASSERT_TRUE(RunUntil([&] { return Profile::CurrentLevelIndex > level; }, 1800))
            << "the bot could not finish level " << level + 1 << " after the monkey: " << Drive("look");
        Drive("option UseBot false");
    }
};

TEST_P(MonkeyTest, PlaysWithoutAnErrorAndLeavesNoLevelThatCannotBeFinished) {
    MakeSave(GetParam());
    const double seconds = MinutesOfPlay() * 60;
    for (int bout = 0; bout * kBoutSeconds < seconds; ++bout) {
        Drive(fmt::format("monkey {}", std::min(seconds - bout * kBoutSeconds, kBoutSeconds)));
        FinishTheLevel();
    }
}

TEST_F(GameTest, TheMonkeyStopsAtTheFirstErrorAndNamesItWithTheMovesThatLedThere) {
    BootAtLevel(3);
    Object saboteur;
    const int64_t when = Time::FrameCount() + 600;
    CurrentDriver().OnFrame.Add(&saboteur, [when] {
        if (Time::FrameCount() == when) Log::Error("The anvil fell off the cart");
    });
    try {
        Drive("monkey 60");
        ADD_FAILURE() << "the monkey played on";
    } catch (const ScriptFailure& failure) {
        const std::string said = failure.what();
        EXPECT_NE(said.find("The anvil fell off the cart"), std::string::npos) << said;
        EXPECT_NE(said.find("The last moves:\n  frame "), std::string::npos) << said;
    }
    EXPECT_LT(Time::FrameCount(), when + 600);
    EXPECT_EQ(TakeErrors("anvil"), 1);
}

INSTANTIATE_TEST_SUITE_P(Play, MonkeyTest, testing::Values(0, 6, 12, 19, 26),
                         [](const auto& test) { return "FromLevel" + std::to_string(test.param); });

}  // namespace
