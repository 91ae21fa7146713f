#include "drive/sight.h"
#include "engine/platform/prefs.h"
#include "game/services/sdk/privacy/privacy_policy_service.h"
#include "game/services/sdk/quorvale.h"
#include "services_test.h"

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
