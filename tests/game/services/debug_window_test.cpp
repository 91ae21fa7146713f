/*
 * Checks the SDK's debug button and the window it opens. The tests boot the game, tap or drag by
 * control name, then look at the texts on screen, the recorded ad calls and the saved preferences.
 */
#include "drive/sight.h"
#include "engine/platform/prefs.h"
#include "engine/ui/label.h"
#include "game/services/integration.h"
#include "services_test.h"

class DebugWindowTest : public ServicesTest {
protected:
    // Set in the constructor so that it is in place before a test calls Boot.
    DebugWindowTest() { options.engine.development = true; }

    static bool Shows(std::string_view text) { return Sight::ShowsText(text); }
};

// Built on the base fixture, so the development option is not switched on here.
TEST_F(ServicesTest, ReleaseBuildsHaveNoSdkDebugWidget) {
    Boot();
    RunFrames(2);
    EXPECT_FALSE(Sight::ShowsButton("SdkDebugButton"));
}

TEST_F(DebugWindowTest, TheWindowShowsAdsLiveAndTheSettingsWithoutTheirSecrets) {
    Boot(R"({"rewarded": "watched"})");
    // A video must be ready before the window opens, both for the "available" text and for the
    // rewarded button tapped later.
    ASSERT_TRUE(RunUntil([] { return Integration::IsRvAvailable(); }, 10));
    Drive("tap SdkDebugButton\nwait 0.3");
    EXPECT_TRUE(Shows("SDK debug"));
    EXPECT_TRUE(Shows("Quorvale SDK"));
    EXPECT_TRUE(Shows("available"));

    // The window's own buttons go through the same facade as the game, with their own placement.
    Drive("tap DebugRewardedButton\nwait 2");
    const auto shows = CallsTo("Ads");
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.back().params["placement"].AsString(), "debug_panel_1");

    Drive("tap DebugSettingsTab\nwait 0.3");
    EXPECT_TRUE(Shows("Privacy window"));
    // Every panel's rows, on the screen or further down the page.
    std::string texts;
    for (const Label* label : Scenes::FindAll<Label>()) texts += label->text + "\n";
    EXPECT_NE(texts.find("AppMetrica"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("placeholder-key"), std::string::npos) << texts;
    // The mask must be there as well: without this, a settings page that left the key's row out
    // would also pass the check above.
    EXPECT_NE(texts.find("*************************"), std::string::npos) << texts;

    Drive("tap DebugConsoleTab\nwait 0.3\ntap CloseDebugButton\nwait 0.3");
    EXPECT_FALSE(Shows("SDK debug"));
}

TEST_F(DebugWindowTest, TheWidgetStaysWhereItWasDragged) {
    Boot();
    Drive("drag SdkDebugButton 400,600");
    ASSERT_TRUE(Prefs::HasKey("Quorvale.DebugWidgetPositionX"));
    const float x = Prefs::GetFloat("Quorvale.DebugWidgetPositionX");
    // A drag is no tap: the window stays shut.
    EXPECT_FALSE(Shows("SDK debug"));
    // A second boot stands for a restart: the saved position must survive it, and the button must
    // really be placed there, within 30 of the x it was dragged to.
    Boot();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Quorvale.DebugWidgetPositionX"), x);
    const auto button = Sight::Locate("SdkDebugButton");
    ASSERT_TRUE(button);
    EXPECT_NEAR(button->x, 400, 30);
}
