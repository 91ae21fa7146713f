#include "drive/sight.h"
#include "engine/platform/prefs.h"
#include "game/services/sdk/privacy/privacy_policy_service.h"
#include "game/services/sdk/privacy/quorvale_privacy_policy.h"
#include "game/services/sdk/quorvale.h"
#include "services_test.h"
#include "standins/standins.h"

namespace PrivacyPolicyConstants = QuorvaleSDK::PrivacyPolicyConstants;

namespace {

// The vendors that must hear nothing until the player has accepted.
constexpr const char* kVendorFirstCalls[][2] = {
    {"AdMediation", "initialize"},      {"AppMetrica", "activate"}, {"AppsFlyer", "start"},
    {"Firebase", "check_dependencies"}, {"Facebook", "init"},       {"GameAnalytics", "initialize"},
};

}  // namespace

class PrivacyTest : public ServicesTest {
protected:
    PrivacyTest() { acceptPrivacy = false; }

    void ExpectNoVendorStarted() {
        for (const auto& [service, event] : kVendorFirstCalls)
            EXPECT_FALSE(WasCalled(service, event)) << service << " started before the privacy window was accepted";
    }
};

TEST_F(PrivacyTest, FirstLaunchWaitsAtTheWindowAndNoVendorStartsBeforeItIsAccepted) {
    Launch();
    RunSeconds(5);
    EXPECT_FALSE(IsPlaying());
    EXPECT_FALSE(QuorvaleSDK::Quorvale::IsInitialized());
    EXPECT_TRUE(Sight::ShowsText("Thanks for choosing this game"));
    EXPECT_TRUE(Sight::ShowsText("By tapping the “Continue” button, you confirm"));
    ExpectNoVendorStarted();

    Drive("tap AcceptButton");
    ASSERT_TRUE(RunUntil(IsPlaying));
    EXPECT_EQ(Prefs::GetInt(PrivacyPolicyConstants::GdprKey), 1);
    EXPECT_EQ(Prefs::GetInt(PrivacyPolicyConstants::TcfGdprKey), 0);
    for (const auto& [service, event] : kVendorFirstCalls) EXPECT_TRUE(WasCalled(service, event)) << service;
    EXPECT_FALSE(Sight::ShowsText("Thanks for choosing this game"));

    // Accepted once is accepted for good.
    Launch();
    ASSERT_TRUE(RunUntil(IsPlaying));
}

TEST_F(PrivacyTest, ARequiredConsentFormIsShownAnsweredAndStored) {
    Launch(R"({"consent": "required"})");
    ASSERT_TRUE(RunUntil([] { return Sight::ShowsText("select your privacy choices"); }, 5));
    ExpectNoVendorStarted();
    Drive("tap AcceptButton");

    // The consent platform's own form comes after the window, still before any vendor.
    ASSERT_TRUE(RunUntil([] { return Sight::ShowsText("Your privacy choices"); }, 5));
    EXPECT_EQ(Prefs::GetInt(PrivacyPolicyConstants::GdprKey), 1);
    EXPECT_EQ(Prefs::GetInt(PrivacyPolicyConstants::TcfGdprKey), 1);
    ExpectNoVendorStarted();
    EXPECT_FALSE(IsPlaying());

    Drive("tap \"Do not consent\"");
    ASSERT_TRUE(RunUntil(IsPlaying));
    EXPECT_EQ(Prefs::GetString("IABTCF_TCString"), "local-no-purposes");
    EXPECT_EQ(Prefs::GetInt("IABTCF_gdprApplies"), 1);
    EXPECT_EQ(Prefs::GetInt("Quorvale.Cmp.FormNum"), 2);
    // Reported once analytics is up, with the number of the form that was answered.
    const auto choices = CallsTo("Mivrel");
    const auto choice = std::ranges::find(choices, "cmp_choice", &ServiceCall::event);
    ASSERT_NE(choice, choices.end());
    EXPECT_EQ(choice->params["num"].AsInt(), 1);

    // The answer is kept: the next start asks nothing.
    Launch(R"({"consent": "required"})");
    ASSERT_TRUE(RunUntil(IsPlaying));
    EXPECT_FALSE(WasCalled("Consent", "show_form"));
}

TEST_F(PrivacyTest, ThePolicyAndTermsPagesOpenFromTheWindowAndClose) {
    Launch();
    RunFrames(10);
    for (const auto& [button, url] : {std::pair{"PrivacyPolicyButton", "https://anvilroad.example/privacy"},
                                      std::pair{"TermsOfUseButton", "https://anvilroad.example/terms"}}) {
        Drive(fmt::format("tap {}\nwait 0.5", button));
        const auto loads = CallsTo("Web");
        ASSERT_FALSE(loads.empty());
        EXPECT_EQ(loads.back().event, "load_page");
        EXPECT_EQ(loads.back().params["url"].AsString(), url);
        EXPECT_TRUE(Sight::ShowsButton("CloseWebPageButton"));
        // The window under the page takes no taps while it is up.
        EXPECT_FALSE(Sight::ShowsButton("AcceptButton"));
        Drive("tap CloseWebPageButton\nwait 0.2");
        EXPECT_FALSE(Sight::ShowsButton("CloseWebPageButton"));
    }
    EXPECT_FALSE(IsPlaying());
    Drive("tap AcceptButton");
    ASSERT_TRUE(RunUntil(IsPlaying));
}

// After the first start the same two pages open from the settings, over the game.
TEST_F(ServicesTest, TheSettingsKeepThePolicyAndTermsATapAway) {
    Boot();
    Drive("tap SettingsButton\nwait 0.5");
    for (const auto& [button, url] : {std::pair{"PrivacyPolicyLinkButton", "https://anvilroad.example/privacy"},
                                      std::pair{"TermsOfUseLinkButton", "https://anvilroad.example/terms"}}) {
        Drive(fmt::format("tap {}\nwait 0.5", button));
        const auto loads = CallsTo("Web");
        ASSERT_FALSE(loads.empty()) << button;
        EXPECT_EQ(loads.back().params["url"].AsString(), url);
        EXPECT_FALSE(Sight::ShowsButton("SettingsCloseButton"));
        Drive("tap CloseWebPageButton\nwait 0.2");
        EXPECT_TRUE(Sight::ShowsButton("SettingsCloseButton"));
    }
}

// From the settings screen: a form that fails to load must not keep the next request from showing one.
TEST_F(ServicesTest, TheConsentFormCanBeReopenedAfterItFailedToLoad) {
    Boot(R"({"consent": "required"})", [] {
        Prefs::SetInt(PrivacyPolicyConstants::TcfGdprKey, 1);
        Prefs::SetString("IABTCF_TCString", "local-all-purposes");
    });
    StandIns::Get().Merge(R"({"failures": {"consentLoad": 1}})");
    QuorvaleSDK::QuorvalePrivacyPolicy::ShowUpdateConsentForm();
    RunSeconds(1);
    EXPECT_FALSE(WasCalled("Consent", "show_form"));

    QuorvaleSDK::QuorvalePrivacyPolicy::ShowUpdateConsentForm();
    RunSeconds(1);
    EXPECT_TRUE(WasCalled("Consent", "show_form"));
    EXPECT_TRUE(WasCalled("Mivrel", "cmp_update_try_show"));
}

// The player may close a page before it has loaded; the next link opens a fresh one.
TEST_F(ServicesTest, APageClosedWhileLoadingOpensAgain) {
    Boot(R"({"delays": {"webPage": 2}})");
    QuorvaleSDK::QuorvalePrivacyPolicy::ShowTermsOfUse();
    RunSeconds(0.5);
    Drive("tap CloseWebPageButton\nwait 0.5");
    QuorvaleSDK::QuorvalePrivacyPolicy::ShowPrivacyPolicy();
    RunSeconds(3);
    EXPECT_EQ(std::ranges::count(EventsTo("Web"), "create_view"), 2);
    EXPECT_TRUE(Sight::ShowsText("Nothing leaves your computer"));
}

// The window is measured in points, as on a phone: a 540-pixel screen is a narrow one.
TEST_F(PrivacyTest, APortraitScreenGetsTheUprightWindow) {
    Launch();
    RunFrames(5);
    EXPECT_TRUE(Scenes::FindObject("Portrait"));
    EXPECT_FALSE(Scenes::FindObject("Landscape"));
}

struct WindowCase {
    const char* name;
    bool gdprAccepted, tcfAccepted, hasConsentString;
    const char* consent;
    const char* shows;  // the start of the description, or nullptr for no window
};

class PrivacyWindowTest : public PrivacyTest, public testing::WithParamInterface<WindowCase> {};

// Which window a start opens with, from what was accepted before and what the consent platform says.
TEST_P(PrivacyWindowTest, TheWindowSaysWhatIsStillToBeAccepted) {
    const WindowCase& given = GetParam();
    Launch(fmt::format(R"({{"consent": "{}"}})", given.consent), [&given] {
        Prefs::SetInt(PrivacyPolicyConstants::GdprKey, given.gdprAccepted);
        Prefs::SetInt(PrivacyPolicyConstants::TcfGdprKey, given.tcfAccepted);
        if (given.hasConsentString) Prefs::SetString("IABTCF_TCString", "local-all-purposes");
    });
    RunSeconds(2);
    if (!given.shows) {
        EXPECT_TRUE(RunUntil(IsPlaying, 3));
        return;
    }
    EXPECT_TRUE(Sight::ShowsText(given.shows));
    EXPECT_FALSE(IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Privacy, PrivacyWindowTest,
                         testing::Values(WindowCase{"FirstLaunch", false, false, false, "not_required",
                                                    "Please read our Terms"},
                                         WindowCase{"AcceptedBefore", true, false, false, "not_required", nullptr},
                                         WindowCase{"FirstLaunchWhereConsentIsAsked", false, false, false, "required",
                                                    "Tap the “Continue” button to select your privacy choices"},
                                         WindowCase{"AcceptedBeforeConsentWasAsked", true, false, true, "required",
                                                    "To be consistent with data protection laws in the EU"},
                                         WindowCase{"AcceptedBoth", true, true, true, "required", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });
